#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program on an X server with a window manager, as a user
# would: the window opens at its place and size, cannot be maximised, closes
# on Alt+F4 with exit code 0, scales on a denser screen, and leaves an empty
# home empty, colour dialog included. It runs in a session of its own
# (tests/session.sh), so a bus of the developer's desktop, or none, changes
# nothing.
set -euo pipefail
program=$1

if [ -z "${HUEVANE_IN_XVFB:-}" ]; then
  export HUEVANE_IN_XVFB=1
  exec "$(dirname "$0")/session.sh" xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

source "$(dirname "$0")/../scripts/x11.sh"
home=$(mktemp -d) wm=
trap 'rm -rf "$home"; kill $wm 2>/dev/null || true' EXIT
start_window_manager

unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
HOME=$home "$program" & app=$!
win=$(wait_window Huevane) || { echo "no window"; exit 1; }
sleep 0.3 # let the window manager settle the frame

info=$(xwininfo -id "$win")
field() { echo "$info" | awk -F: -v k="$1" '$1 ~ k { gsub(/ /, "", $2); print $2 }'; }
absx=$(field 'Absolute upper-left X') absy=$(field 'Absolute upper-left Y')
relx=$(field 'Relative upper-left X') rely=$(field 'Relative upper-left Y')
w=$(field 'Width') h=$(field 'Height')
echo "client ${w}x${h} at $absx,$absy; frame at $((absx - relx)),$((absy - rely))"
[ "$w" = 324 ] && [ "$h" = 153 ] || { echo "client area is not 324 x 153"; exit 1; }
[ $((absx - relx)) = 153 ] && [ $((absy - rely)) = 447 ] || { echo "frame is not at 153, 447"; exit 1; }

# Fixed size and no maximise button, as the window manager is told.
hints=$(xprop -id "$win" WM_NORMAL_HINTS _MOTIF_WM_HINTS)
echo "$hints" | grep -q 'minimum size: 324 by 153' && echo "$hints" | grep -q 'maximum size: 324 by 153' \
  || { echo "window is resizable: $hints"; exit 1; }
decorations=$(echo "$hints" | awk -F'= ' '/_MOTIF_WM_HINTS/ { split($2, v, ", "); print v[3] }')
(( (decorations & 0x40) == 0 && (decorations & 0x20) != 0 )) || { echo "decorations $decorations"; exit 1; }

# The colour dialog, confirmed with a new custom colour: Qt's own dialog
# would now write QtProject.conf into the home.
xdotool mousemove --window "$win" 276 108 click 3
dialog=$(wait_window Colour) || { echo "the swatch opened no dialog"; exit 1; }
xdotool windowactivate --sync "$dialog" key --clearmodifiers alt+a
sleep 0.3
xdotool key --clearmodifiers Return
for _ in $(seq 50); do xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done

xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then echo "still running after Alt+F4"; kill $app; exit 1; fi
wait $app && rc=0 || rc=$?
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }

# On a denser screen the whole window scales: 192 dpi doubles it.
printf 'Xft.dpi:\t192\n' | xrdb -nocpp -merge
HOME=$home "$program" & app=$!
size=
for _ in $(seq 100); do
  win=$(window_id Huevane) || true
  [ -n "$win" ] && size=$(xwininfo -id "$win" | awk -F: '/Width/ { w = $2 } /Height/ { h = $2 } END { gsub(/ /, "", w); gsub(/ /, "", h); print w "x" h }')
  [ "$size" = 648x306 ] && break
  sleep 0.1
done
kill $app; wait $app || true
[ "$size" = 648x306 ] || { echo "at 192 dpi the client area is $size, not 648x306"; exit 1; }

left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "left behind in home:"; echo "$left"; exit 1; }
echo "opened at its place and size, colour dialog confirmed, closed with 0, scaled at 192 dpi, home left empty"
