#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program natively on Wayland, in weston's headless compositor
# with no X server and no platform chosen: the protocol log shows a toplevel
# titled "Huevane" with a fixed 324 x 153 size, the program stays up, and
# when the compositor closes the window it exits with 0. The home stays empty.
#   tests/wayland_native.sh PROGRAM WESTON_CLOSER_MODULE
set -euo pipefail
program=$1 closer=$2
source "$(dirname "$0")/lib/wayland.sh"
enter_session -- "$@"

logs=$XDG_RUNTIME_DIR/logs weston= app=
mkdir "$logs"
trap 'kill $app $weston 2>/dev/null || true' EXIT
start_weston "$closer" "$logs/weston.log"

unset QT_QPA_PLATFORM
WAYLAND_DEBUG=1 "$program" 2>"$logs/wayland.log" & app=$!

toplevel=$(wait_first_frame "$logs/wayland.log" $app) || exit 1
requests=$(grep -- "-> xdg_toplevel$id_mark$toplevel\." "$logs/wayland.log")
echo "$requests"
grep -q "set_title(\"Huevane\")" <<<"$requests" || { echo "caption is not Huevane"; exit 1; }
grep -q "set_min_size(324, 153)" <<<"$requests" && grep -q "set_max_size(324, 153)" <<<"$requests" \
  || { echo "the window's size is not fixed at 324 x 153"; exit 1; }

sleep 1
kill -0 $app 2>/dev/null || { echo "the program did not stay up"; exit 1; }

# The compositor closes the window, as the desktop does for the user.
close_and_wait $app || exit 1
app=
grep -q "xdg_toplevel$id_mark$toplevel\.close()" "$logs/wayland.log" || { echo "the program ended without a close"; exit 1; }
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }

home_stays_empty || exit 1
echo "native Wayland: fixed 324 x 153 toplevel \"Huevane\", stayed up, closed by the compositor with 0, home left empty"
