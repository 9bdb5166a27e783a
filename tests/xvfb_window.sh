#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program on an X server with a window manager, as a user
# would: the window opens at its place and size, cannot be maximised, closes
# on Alt+F4 with exit code 0, scales on a denser screen, and leaves an empty
# home empty, colour dialog included. It runs in a session of its own, so a
# bus of the developer's desktop, or none, changes nothing.
#   tests/xvfb_window.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/lib/x11.sh"
enter_session -- "$@"

xserver= wm= app=
trap 'kill $app $wm $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager

unset QT_QPA_PLATFORM
"$program" & app=$!
win=$(wait_window Huevane) || { echo "no window"; exit 1; }
at_stored_place() { [ "$1,$2" = 153,447 ]; }
frame=$(wait_frame "$win" at_stored_place) || { echo "frame is not at 153, 447: $frame"; exit 1; }
size=$(client_size "$win")
read -r fx fy _ <<<"$frame"
echo "client $size, frame at $fx,$fy"
[ "$size" = 324x153 ] || { echo "client area is not 324 x 153"; exit 1; }

# Fixed size and no maximise button, as the window manager is told.
hints=$(xprop -id "$win" WM_NORMAL_HINTS _MOTIF_WM_HINTS)
grep -q 'minimum size: 324 by 153' <<<"$hints" && grep -q 'maximum size: 324 by 153' <<<"$hints" \
  || { echo "window is resizable: $hints"; exit 1; }
decorations=$(echo "$hints" | awk -F'= ' '/_MOTIF_WM_HINTS/ { split($2, v, ", "); print v[3] }')
(( (decorations & 0x40) == 0 && (decorations & 0x20) != 0 )) || { echo "decorations $decorations"; exit 1; }

# The colour dialog, confirmed with a new custom colour: Qt's own dialog
# would now write QtProject.conf into the home.
xdotool mousemove --window "$win" 276 108 click 3
dialog=$(wait_window Colour) || { echo "the swatch opened no dialog"; exit 1; }
# One xdotool call: the dialog takes its keys in the order they were sent.
xdotool windowactivate --sync "$dialog" key --clearmodifiers alt+a Return
unmapped() { [[ $(xwininfo -id "$dialog" 2>/dev/null) != *IsViewable* ]]; }
wait_until unmapped || { echo "the dialog stayed open after Return"; exit 1; }

close_window "$win" $app || exit 1
app=
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }

# On a denser screen the whole window scales: 192 dpi doubles it.
printf 'Xft.dpi:\t192\n' | xrdb -nocpp -merge
"$program" & app=$!
size=
doubled() {
  win=$(window_id Huevane) || true
  [ -n "$win" ] && size=$(client_size "$win")
  [ "$size" = 648x306 ]
}
wait_until doubled || true
kill $app; wait $app || true
app=
[ "$size" = 648x306 ] || { echo "at 192 dpi the client area is $size, not 648x306"; exit 1; }

home_stays_empty || exit 1
echo "opened at its place and size, colour dialog confirmed, closed with 0, scaled at 192 dpi, home left empty"
