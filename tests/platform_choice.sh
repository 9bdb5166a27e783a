#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The window's platform in a Wayland session that offers an X server too
# (XWayland): by default the program goes through X11, so the window opens
# on the X server at its stored place; a platform the user chose, by
# QT_QPA_PLATFORM or by Qt's -platform argument, wins, and then the window
# is on Wayland and not on X.
#   tests/platform_choice.sh PROGRAM WESTON_CLOSER_MODULE
set -euo pipefail
program=$1 closer=$2
source "$(dirname "$0")/lib/x11.sh"
source "$(dirname "$0")/lib/wayland.sh"
enter_session -- "$@"

logs=$XDG_RUNTIME_DIR/logs weston= xserver= wm= app=
mkdir "$logs"
trap 'kill $app $wm $weston $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager
start_weston "$closer" "$logs/weston.log"
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

# Default: on the X server, frame at 153, 447, and no Wayland window at all.
WAYLAND_DEBUG=1 "$program" 2>"$logs/default.log" & app=$!
win=$(wait_window Huevane) || { echo "no window on the X server"; exit 1; }
at_stored_place() { [ "$1,$2" = 153,447 ]; }
frame=$(wait_frame "$win" at_stored_place) || { echo "frame is not at 153,447: $frame"; exit 1; }
read -r fx fy _ <<<"$frame"
echo "default: on the X server, frame at $fx,$fy"
! grep -q xdg_toplevel "$logs/default.log" || { echo "a Wayland window was made too"; exit 1; }
kill $app; wait $app || true; app=

# A chosen platform wins: the window is a Wayland toplevel and never on X.
run_on_wayland() {
  local log=$1; shift
  WAYLAND_DEBUG=1 "$@" 2>"$log" & app=$!
  wait_first_frame "$log" $app >/dev/null || { echo "$*: no Wayland window"; exit 1; }
  grep -q 'set_title("Huevane")' "$log" || { echo "$*: the Wayland window is not titled Huevane"; exit 1; }
  # Qt's platform is chosen before any window is made: on Wayland the
  # program has no connection to the X server at all.
  [ -z "$(window_id Huevane)" ] || { echo "$*: the window is on the X server"; exit 1; }
  ! connected_to_x "$app" || { echo "$*: the program is connected to the X server"; exit 1; }
  close_and_wait $app || exit 1
  app=
  [ "$rc" = 0 ] || { echo "$*: exit code $rc"; exit 1; }
  echo "$*: on Wayland only, closed with 0"
}
QT_QPA_PLATFORM=wayland run_on_wayland "$logs/env.log" "$program"
run_on_wayland "$logs/argument.log" "$program" -platform wayland

home_stays_empty || exit 1
echo "X11 by default in a Wayland session with an X server; a chosen platform wins"
