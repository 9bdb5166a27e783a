# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that work on a copy of the source tree (the package
# build and the licence check).
#   source_files DIR          the tree's files, NUL-separated, relative to DIR
#   copy_source_tree DIR TO   copies them into the folder TO
#   mark_build_folder DIR     tags DIR as a build folder, for a build whose
#                             top is no CMake build folder (the Windows one)

# Prints, NUL-separated and relative to DIR, the files of the source tree in
# DIR: what git tracks plus new files it does not ignore (all files without
# git), never a build folder, whatever its name, nor dist/. A build folder
# holds CMake's CMakeCache.txt or the cache directory tag (CACHEDIR.TAG);
# the first is no help outside git for a folder with a CMake build inside
# it, beside files of its own.
source_files() {
  local dir=$1 f b all=() builds=()
  if [ "$(git -C "$dir" rev-parse --show-toplevel 2>/dev/null)" = "$dir" ]; then
    mapfile -d '' all < <(git -C "$dir" ls-files -z --cached --others --exclude-standard)
  else
    mapfile -d '' all < <(cd "$dir" && find . -path ./.git -prune -o \( -type f -o -type l \) -printf '%P\0')
  fi
  for f in "${all[@]}"; do
    [[ $f == */CMakeCache.txt ]] && builds+=("${f%CMakeCache.txt}")
    [[ $f == */CACHEDIR.TAG ]] && builds+=("${f%CACHEDIR.TAG}")
  done
  for f in "${all[@]}"; do
    [[ $f == dist/* ]] && continue
    for b in "${builds[@]}"; do [[ $f == "$b"* ]] && continue 2; done
    # git still lists tracked files deleted in the work tree
    if [ -e "$dir/$f" ] || [ -L "$dir/$f" ]; then printf '%s\0' "$f"; fi
  done
}

# Copies those files of DIR into the folder TO.
copy_source_tree() {
  source_files "$1" | tar -C "$1" --null -T - -cf - | tar -C "$2" -xf -
}

# Tags the folder DIR as a build folder (bford.info/cachedir: tar's
# --exclude-caches and backup tools leave it out too).
mark_build_folder() {
  mkdir -p "$1"
  printf '%s\n' 'Signature: 8a477f597d28d172789f06886806bc55' \
    '# A Huevane build folder: no part of the source tree.' >"$1/CACHEDIR.TAG"
}
