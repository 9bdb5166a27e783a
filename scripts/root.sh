#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a command of this tree inside a Debian root of another release, made
# the way a new user's machine is: debootstrap's minbase, then nothing but
# the project's own set-up. The root is kept (in HUEVANE_ROOTS, outside the
# tree, so that a fresh clone reuses it) and made from nothing where none is
# there. The tree is copied in as it stands, uncommitted changes included;
# whatever the command leaves in dist/ is copied back. Every mount is undone
# on the way out, whatever the command's exit. Needs root and debootstrap.
#   scripts/root.sh RELEASE [COMMAND [ARGS...]]     (default: ./test)
#   scripts/root.sh RELEASE --path                  prints the root's folder
#   scripts/root.sh RELEASE --work                  and the tree's folder in it
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
release=${1:?which release: bookworm or trixie}
shift
roots=${HUEVANE_ROOTS:-/var/cache/huevane/roots}
root=$roots/$release
# The tree's folder in the root is named for the tree's whole path, so two
# clones of one name keep their builds apart.
work=/work/$(basename "$src")-$(printf '%s' "$src" | sha256sum | cut -c1-8)
case ${1:-} in
  --path) echo "$root"; exit 0 ;;
  --work) echo "$root$work"; exit 0 ;;
esac
[ $# -gt 0 ] || set -- ./test
[ "$(id -u)" -eq 0 ] || { echo "scripts/root.sh needs root (debootstrap, chroot, mounts)" >&2; exit 1; }

# The machine's own mirror and apt settings (a proxy, say) serve the root too;
# only the settings no package owns, the root's packages bring their own.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 2>/dev/null | grep -v security | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian/}
security=$(apt-get indextargets --format '$(REPO_URI)' 2>/dev/null | grep security | head -n 1)

# A root is complete once it holds the stamp; a half-made one is made again.
if [ ! -e "$root/.huevane-root" ]; then
  command -v debootstrap >/dev/null || { echo "scripts/root.sh needs debootstrap" >&2; exit 1; }
  rm -rf "$root.new"
  mkdir -p "$roots"
  echo "Making a $release root in $root (debootstrap, minbase)"
  debootstrap --variant=minbase "$release" "$root.new" "$mirror" >"$roots/$release-debootstrap.log" 2>&1 \
    || { tail -n 20 "$roots/$release-debootstrap.log"; exit 1; }
  cat >"$root.new/etc/apt/sources.list" <<LIST
deb $mirror $release main
deb $mirror $release-updates main
LIST
  [ -z "$security" ] || echo "deb $security $release-security main" >>"$root.new/etc/apt/sources.list"
  echo "$release" >"$root.new/.huevane-root"
  rm -rf "$root"
  mv "$root.new" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
for conf in /etc/apt/apt.conf.d/*; do
  dpkg-query -S "$conf" >/dev/null 2>&1 || cp "$conf" "$root/etc/apt/apt.conf.d/"
done

# The mounts are made in a mount namespace of this run's own: two runs in one
# root (two clones, say) do not see each other's /tmp, and the kernel undoes
# them when the run's last process ends, however it ends.
if [ -z "${HUEVANE_ROOT_NAMESPACE:-}" ]; then
  HUEVANE_ROOT_NAMESPACE=1 exec unshare --mount --propagation private -- bash "$src/scripts/root.sh" "$release" "$@"
fi

mounted=()
undo() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
  done
  mounted=()
}
trap undo EXIT
trap 'exit 130' INT TERM
mount_in() { # mount_in TARGET MOUNT-ARGS...
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounted+=("$root$1")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs
mount_in /tmp -t tmpfs tmpfs
mount_in /run -t tmpfs tmpfs

# The tree as it stands, into its folder in the root; its build folders
# there are kept from run to run (only the sources are replaced), tagged as
# such: the copy is no git checkout, whose .gitignore would say so.
mkdir -p "$root$work"
find "$root$work" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
source "$src/tests/lib/tree.sh"
for kept in "$root$work"/build*/; do
  [ -d "$kept" ] && mark_build_folder "$kept"
done
# Files deleted but not committed are left out, not an error.
(cd "$src" && git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done) \
  | tar -C "$src" --null -cf - -T - | tar -C "$root$work" -xf -
# The copy is no git checkout: the commit's time goes in with it, so that
# what the build stamps with it (the Windows files) is the same from a
# build here and one in the root.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
fi
status=0
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  ${CI:+CI="$CI"} ${JOBS:+JOBS="$JOBS"} ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} bash -c 'cd "$0" && exec "$@"' "$work" "$@" || status=$?
if [ -d "$root$work/dist" ]; then
  mkdir -p "$src/dist"
  cp -r "$root$work/dist/." "$src/dist/"
fi
exit $status
