#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows build, cross-compiled on Debian: Qt for Windows from the source
# of the machine's own Qt (Debian's qt6-base, built once per stamp into a
# cache outside the tree and linked as BUILDDIR/qt), then Huevane against
# it, then the installer and the portable zip in OUTDIR, with their sums:
#   huevane-VERSION-win64-setup.exe, huevane-VERSION-win64.zip, SHA256SUMS
# With --test, then the Windows build's tests under Wine (ctest, with
# CTEST-ARGS).
# Qt for Windows is to be Qt 6.8 (LTS) or later, and is built with the
# machine's own Qt host tools: on a machine whose apt has an older Qt
# (Debian 12), the whole of it runs in a root of HUEVANE_WIN_RELEASE
# (scripts/root.sh), and OUTDIR comes back from there.
#   scripts/win.sh [BUILDDIR [OUTDIR]]     JOBS=N sets the build's jobs
#   scripts/win.sh --test BUILDDIR OUTDIR [CTEST-ARGS...]
#   scripts/win.sh --soak BUILDDIR OUTDIR RUNS [CTEST-ARGS...]
#       those tests RUNS times under load (scripts/soak.sh)
#   --here: says nothing, and succeeds where the build runs on this machine
set -euo pipefail
shopt -s inherit_errexit
src=$(cd "$(dirname "$0")/.." && pwd)
release=${HUEVANE_WIN_RELEASE:-trixie}
mode=
case ${1:-} in --here | --test | --soak) mode=$1; shift ;; esac

# The Qt version apt has: the installed one, else the one it would install;
# where apt has read no package lists yet, the release answers.
builds_here() {
  local v
  v=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' qt6-base-dev 2>/dev/null | awk '$1 == "ii" { print $2 }' || true)
  [ -n "$v" ] || v=$(apt-cache policy qt6-base-dev 2>/dev/null | awk '$1 == "Candidate:" && $2 != "(none)" { print $2 }')
  if [ -n "$v" ]; then
    dpkg --compare-versions "$v" ge 6.8~
  else
    (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID%%.*}" -ge 13 ])
  fi
}
if [ "$mode" = --here ]; then
  builds_here
  exit
fi

build=${1:-build-win} out=${2:-dist}
shift $(( $# < 2 ? $# : 2 ))
if ! builds_here; then
  echo "Qt for Windows is Qt 6.8 or later, and this machine's Qt is older: building in the $release root"
  bash "$src/scripts/setup.sh" root
  # The root has the tree at another path: folders inside the tree are
  # passed as they are, and dist/ is what comes back.
  case $(realpath -m "$build") in "$src"/*) ;; *) echo "BUILDDIR must be inside the tree here" >&2; exit 1 ;; esac
  rel=$(realpath -m --relative-to="$src" "$build")
  bash "$src/scripts/root.sh" "$release" bash scripts/win.sh $mode "$rel" dist "$@"
  [ "$(realpath -m "$out")" = "$src/dist" ] ||
    { mkdir -p "$out" && cp "$src"/dist/huevane-*-win64* "$src/dist/SHA256SUMS" "$out/"; }
  exit
fi

build=$(realpath -m "$build") out=$(realpath -m "$out")
jobs=${JOBS:-$(nproc)}
bash "$src/scripts/setup.sh" win
source "$src/windows/cross.sh"
source "$src/tests/lib/tree.sh"

# Its top holds the staged program and a link to Qt beside the CMake build:
# tagged, so that what takes the tree's files leaves it out even outside git.
mark_build_folder "$build"
qt=$(build_qt_for_windows "$jobs")
ln -sfn "$qt" "$build/qt"
# Another Qt: the program is built against it from nothing.
[ "$(cat "$build/huevane/qt-stamp" 2>/dev/null)" = "$(cat "$qt/huevane-qt.stamp")" ] || rm -rf "$build/huevane"

# The same commit builds the same program: the linker and rcc stamp this
# time, not the clock's.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(huevane_source_date)}

# The program and its tests; ctest runs these under Wine.
cmake -S "$src" -B "$build/huevane" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$build/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$src/tests/lib/session.sh;$src/tests/windows/wine.sh" \
  -DHUEVANE_WINDOWS_RUNTIME="$build/qt/bin;$(mingw_runtime_dirs)" \
  -DHUEVANE_WINDOWS_INSTALLER="$(windows_installer "$out")"
cmake --build "$build/huevane" -j "$jobs"
cp "$qt/huevane-qt.stamp" "$build/huevane/qt-stamp"

bash "$src/windows/package.sh" "$build" "$out"

if [ "$mode" = --test ]; then
  cd "$build/huevane"
  ctest --output-on-failure -j "$jobs" "$@"
elif [ "$mode" = --soak ]; then
  JOBS=$jobs bash "$src/scripts/soak.sh" "$build/huevane" "$@"
fi
