#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The source build as on a machine with the program's own build
# dependencies only: no test tool on PATH and no weston development files.
# CMake configures, leaves out the tests that need what is missing and names
# it in one line; with HUEVANE_REQUIRE_ALL_TESTS, as make test asks, the
# same is an error.
#   tests/harness/configure_without_test_tools.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
enter_session -- "$@"
src=$(cd "$1" && pwd)
work=$XDG_RUNTIME_DIR/configure
mkdir -p "$work/bin" "$work/pkgconfig"

# On PATH: the build's own tools, the basic commands every system has, and
# the private bus every test's session runs
for tool in cmake ctest make c++ g++ gcc cc as ld ar ranlib nm objdump strip pkg-config \
            sh bash env uname sed grep awk cat cp mv rm mkdir ln tr sort dirname basename \
            dbus-run-session dbus-daemon; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# pkg-config's files, weston's left out
for dir in $(pkg-config --variable pc_path pkg-config | tr : ' '); do
  for pc in "$dir"/*.pc; do
    case ${pc##*/} in libweston-*|weston.pc) ;; *) [ -e "$pc" ] && ln -sf "$pc" "$work/pkgconfig/" ;; esac
  done
done
bare() { env -i HOME="$HOME" PATH="$work/bin" PKG_CONFIG_LIBDIR="$work/pkgconfig" "$@"; }

rc=0
bare cmake -S "$src" -B "$work/build" >"$work/log" 2>&1 || rc=$?
[ "$rc" = 0 ] || { cat "$work/log"; echo "configuring without the test tools failed"; exit 1; }
summary=$(grep 'tests left out' "$work/log") || { cat "$work/log"; echo "no line says what was left out"; exit 1; }
echo "$summary"
[ "$(grep -c 'tests left out' "$work/log")" = 1 ] || { echo "more than one such line"; exit 1; }
for missing in Xvfb openbox weston "libweston (development files)" lintian reuse; do
  grep -qF "$missing" <<<"$summary" || { echo "the line does not name $missing"; exit 1; }
done
listed=$(cd "$work/build" && bare ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
for left in xvfb_window wayland_native atspi_window deb_build reuse_lint; do
  ! grep -qx "$left" <<<"$listed" || { echo "$left is still listed"; exit 1; }
done
grep -qx tst_hextoint <<<"$listed" || { echo "the plain C++ tests are left out too"; exit 1; }
echo "configured; $(wc -l <<<"$listed") tests listed, those lacking a tool left out"

rc=0
bare cmake -S "$src" -B "$work/build" -DHUEVANE_REQUIRE_ALL_TESTS=ON >"$work/log" 2>&1 || rc=$?
[ "$rc" != 0 ] && grep -q 'tests left out' "$work/log" \
  || { cat "$work/log"; echo "HUEVANE_REQUIRE_ALL_TESTS let tests be left out"; exit 1; }
echo "with HUEVANE_REQUIRE_ALL_TESTS the same configure fails"
