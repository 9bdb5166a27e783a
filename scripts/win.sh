#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows build, cross-compiled on Debian: Qt for Windows from Debian's
# own qt6-base source (built once into BUILDDIR/qt, reused while its
# configuration stays the same), then Huevane against it, then the installer
# and the portable zip in OUTDIR, with their sums:
#   huevane-VERSION-win64-setup.exe, huevane-VERSION-win64.zip, SHA256SUMS
# The set-up installs the cross tools first (scripts/setup.sh win).
#   scripts/win.sh [BUILDDIR [OUTDIR]]     JOBS=N sets the build's jobs
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build-win}")
out=$(realpath -m "${2:-$src/dist}")
jobs=${JOBS:-$(nproc)}
source "$src/windows/cross.sh"

mkdir -p "$build"
build_qt_for_windows "$build" "$jobs"
# Qt's own catalogues are Debian's (qt6-translations-l10n, the same Qt).
mkdir -p "$build/qt/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$build/qt/translations/"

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

bash "$src/windows/package.sh" "$build" "$out"
