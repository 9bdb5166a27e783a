#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program on X servers of several sizes and densities, with a
# window manager, and checks that the whole window, frame included, opens on
# the screen: at its stored place where it fits there, else moved the least
# distance that makes it fit.
#   tests/xvfb_placement.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/lib/x11.sh"
enter_session -- "$@"

xserver= wm= app=
stop() { kill $app $wm $xserver 2>/dev/null || true; wait $app $wm $xserver 2>/dev/null || true; app= wm= xserver=; }
trap stop EXIT
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

# Along one axis: the frame at `at`, `size` long, on a screen `screen` long,
# stored at `stored`; the window's own pixels are `grain` device pixels.
axis() {
  local name=$1 at=$2 size=$3 screen=$4 stored=$5 grain=$6
  (( at >= 0 && at + size <= screen )) || { echo "  $name: frame $at..$((at + size)) is off the screen 0..$screen"; return 1; }
  if (( stored + size <= screen )); then
    (( at == stored )) || { echo "  $name: moved to $at though it fits at $stored"; return 1; }
  else
    (( at + size > screen - grain )) || { echo "  $name: moved to $at, more than it takes to fit"; return 1; }
  fi
}

failed=0
# case: screen size, dots per inch, and whether the window manager tells the
# frame before mapping (openbox does; "late" hides that it can)
run_case() {
  local size=$1 dpi=$2 early=$3
  start_x_server "$size"
  start_window_manager
  if [ "$early" = late ]; then
    local list
    list=$(xprop -root -notype _NET_SUPPORTED | sed 's/^[^=]*= //; s/_NET_REQUEST_FRAME_EXTENTS, //; s/, _NET_REQUEST_FRAME_EXTENTS//')
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "$list"
  fi
  [ "$dpi" = 96 ] || printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge
  "$program" & app=$!
  local win
  win=$(wait_window Huevane) || { echo "$size at $dpi dpi: no window"; failed=1; stop; return; }
  local x y w h
  read -r x y w h < <(frame_geometry "$win") || { echo "$size at $dpi dpi: the frame did not settle"; failed=1; stop; return; }
  local sw=${size%x*} sh=${size#*x} scale=$((dpi / 96)) grain=$(((dpi + 95) / 96))
  echo "$size at $dpi dpi ($early frame): frame ${w}x${h} at $x,$y"
  axis x "$x" "$w" "$sw" $((153 * scale)) "$grain" || failed=1
  axis y "$y" "$h" "$sh" $((447 * scale)) "$grain" || failed=1
  stop
}

run_case 1024x768 96 early   # fits: the stored place, exactly
run_case 640x480 96 early    # only the title bar would show
run_case 1280x1024 192 early # the lower rows would be off the bottom
run_case 1920x1080 192 early
run_case 640x480 96 late     # moved once the frame is drawn

home_stays_empty || failed=1
[ "$failed" = 0 ] && echo "the window opened whole on every screen, at its place where it fits"
exit "$failed"
