#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT
# What the package build and the licence check take for the source tree
# (tests/lib/tree.sh): its own files and nothing a build left in it, both in
# a git checkout and in a plain copy (as scripts/root.sh gives a root). The
# build folders of the fixture: a CMake one under a name .gitignore does not
# know, and a Windows one as scripts/win.sh lays it out, whose top holds the
# staged program beside a CMake build and a link to the Qt it was built with.
#   tests/harness/source_tree.sh
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
enter_session -- "$@"
source "$(dirname "$0")/../lib/tree.sh"

fixture() { # fixture DIR: the tree, with the leftovers of builds
  local d=$1
  mkdir -p "$d/utility" "$d/out/utility" "$d/dist"
  printf '/build*/\n/dist/\n' >"$d/.gitignore"
  echo source >"$d/utility/a.cpp"
  echo source >"$d/README.md"
  echo cache >"$d/out/CMakeCache.txt"
  echo object >"$d/out/utility/a.o"
  echo installer >"$d/dist/setup.exe"
  mkdir -p "$d/build-win/huevane" "$d/build-win/stage/Huevane"
  mark_build_folder "$d/build-win"
  echo cache >"$d/build-win/huevane/CMakeCache.txt"
  echo program >"$d/build-win/stage/Huevane/huevane.exe"
  ln -s /nonexistent/qt "$d/build-win/qt"
}

listed() { source_files "$1" | tr '\0' '\n' | sort | paste -sd ' '; }

failed=0
check() { # check CASE DIR EXPECTED
  local got
  got=$(listed "$2")
  if [ "$got" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: listed [$got], expected [$3]"
    failed=1
  fi
}

plain=$XDG_RUNTIME_DIR/plain
fixture "$plain"
check "plain copy: its files, no build folder nor dist/" "$plain" ".gitignore README.md utility/a.cpp"

checkout=$XDG_RUNTIME_DIR/checkout
fixture "$checkout"
git -C "$checkout" init -q
git -C "$checkout" add .gitignore README.md utility/a.cpp
echo new >"$checkout/utility/new.cpp"
rm "$checkout/README.md"
check "git checkout: tracked and new files, not a deleted one nor builds" "$checkout" \
  ".gitignore utility/a.cpp utility/new.cpp"

# The copy holds the same files as the listing.
copy=$XDG_RUNTIME_DIR/copy
mkdir "$copy"
copy_source_tree "$plain" "$copy"
check "copy of the plain tree" "$copy" ".gitignore README.md utility/a.cpp"
exit $failed
