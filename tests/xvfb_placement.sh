#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program on X servers of several sizes and densities, with a
# window manager, and checks that the whole window, frame included, opens on
# the screen: at its stored place where it fits there, else moved the least
# distance that makes it fit. A window manager that tells the frame late
# (tests/slow_wm.c, after 100 ms and after 2 s, the frame openbox draws)
# ends it in the same place as openbox does, and does not hold up its first
# paint (timed with bench/startup_timer).
#   tests/xvfb_placement.sh PROGRAM SLOW_WM STARTUP_TIMER
set -euo pipefail
program=$1 slow_wm=$2 timer=$3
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

# The frame where it should be: both axes hold, quietly.
placed() { axis x "$1" "$3" "$sw" "$sx" "$grain" >/dev/null && axis y "$2" "$4" "$sh" "$sy" "$grain" >/dev/null; }

failed=0 frame= extents=
# case: screen size, dots per inch, and the window manager: openbox, which
# tells the frame before mapping ("early"), or hides that it can ("late");
# or slow_wm telling openbox's frame after so many ms ("slow MS")
run_case() {
  local size=$1 dpi=$2 kind=$3 ms=${4:-}
  start_x_server "$size"
  if [ "$kind" = slow ]; then
    # shellcheck disable=SC2086 # the four borders
    start_window_manager "$slow_wm" "$ms" $extents
    kind="told after $ms ms"
  else
    start_window_manager
  fi
  if [ "$kind" = late ]; then
    local list
    list=$(xprop -root -notype _NET_SUPPORTED | sed 's/^[^=]*= //; s/_NET_REQUEST_FRAME_EXTENTS, //; s/, _NET_REQUEST_FRAME_EXTENTS//')
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "$list"
  fi
  [ "$dpi" = 96 ] || printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge
  "$program" & app=$!
  local win x y w h
  win=$(wait_window Huevane) || { echo "$size at $dpi dpi: no window"; failed=1; stop; return; }
  sw=${size%x*} sh=${size#*x} scale=$((dpi / 96)) grain=$(((dpi + 95) / 96))
  sx=$((153 * scale)) sy=$((447 * scale))
  # the window manager or the program may still move it: wait for the place
  frame=$(wait_frame "$win" placed) || true
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | awk -F' = ' '/=/ { gsub(/,/, "", $2); print $2 }')
  read -r x y w h <<<"$frame"
  echo "$size at $dpi dpi ($kind frame): frame ${w:-?}x${h:-?} at ${x:-?},${y:-?}"
  if [ -z "$h" ]; then
    echo "  the window was never framed"
    failed=1
  else
    axis x "$x" "$w" "$sw" "$sx" "$grain" || failed=1
    axis y "$y" "$h" "$sh" "$sy" "$grain" || failed=1
  fi
  stop
}

# The slow window manager's frame ends where openbox's did.
same_as_openbox() { # openbox's frame
  [ "$frame" = "$1" ] || { echo "  openbox put the frame at $1 (x y width height), here it is at $frame"; failed=1; }
}

run_case 1920x1080 192 early
run_case 640x480 96 late     # moved once the frame is drawn
for screen in "1024x768 96" "640x480 96" "1280x1024 192"; do
  # shellcheck disable=SC2086 # size and dpi
  run_case $screen early     # 1024x768 fits: the stored place, exactly;
  prompt=$frame              # 640x480: only the title bar would show;
  for ms in 100 2000; do     # 1280x1024: the lower rows would be off the bottom
    # shellcheck disable=SC2086
    run_case $screen slow "$ms"
    same_as_openbox "$prompt"
  done
done

# First paint, on a screen where the frame decides the place (so it is asked
# for): with a frame told after 2 s, not later than with no window manager
# by more than half that. Waiting for the answer would cost the 2 s; the
# least of three runs each leaves the machine's other work out.
first_paint() { # window manager command, or none
  local best= t
  start_x_server 640x480 -br
  [ $# = 0 ] || start_window_manager "$@"
  for _ in 1 2 3; do
    t=$("$timer" Huevane "$program" | cut -d' ' -f1) || { echo "no painted window"; return 1; }
    best=$(echo "$t" "$best" | awk '{ print ($2 == "" || $1 < $2) ? $1 : $2 }')
  done
  stop
  echo "$best"
}
alone=$(first_paint) slow=$(first_paint "$slow_wm" 2000) || { echo "$slow"; failed=1; }
echo "first paint: $alone ms with no window manager, $slow ms with the frame told after 2 s"
awk -v a="$alone" -v s="$slow" 'BEGIN { exit !(s - a < 1000) }' || { echo "  held up by the late frame"; failed=1; }

home_stays_empty || failed=1
[ "$failed" = 0 ] && echo "the window opened whole on every screen, at its place where it fits, also when told its frame late"
exit "$failed"
