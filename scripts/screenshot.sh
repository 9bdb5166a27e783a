#!/usr/bin/env bash
# Takes the README's picture of the real window: the program on an X server
# with a window manager, cropped to its frame.
# Usage: scripts/screenshot.sh [program] [out.png]
set -euo pipefail
program=${1:-build/window/huevane} out=${2:-docs/screenshot.png}
program=$(realpath "$program"); out=$(realpath -m "$out")

if [ -z "${HUEVANE_IN_XVFB:-}" ]; then
  export HUEVANE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$out"
fi

openbox >/dev/null 2>&1 & wm=$!
trap 'kill $app $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
unset QT_QPA_PLATFORM
"$program" & app=$!
for _ in $(seq 100); do
  frame=$(xdotool search --sync --onlyvisible --classname huevane 2>/dev/null | head -n 1) || true
  [ -n "$frame" ] && break
  sleep 0.1
done
sleep 0.5
# the frame is the top-level child of the root that holds the client
geometry=$(xwininfo -root -tree | awk '/"Huevane": \("huevane"/ { print $0 }' | head -n 1)
client=$(awk '{ print $1 }' <<<"$geometry")
read -r x y < <(xwininfo -id "$client" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 } END { print x, y }')
read -r rx ry < <(xwininfo -id "$client" | awk -F: '/Relative upper-left X/ { x = $2 } /Relative upper-left Y/ { y = $2 } END { print x, y }')
fx=$((x - rx)) fy=$((y - ry)) fw=$((324 + 2 * rx)) fh=$((153 + ry + rx))
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$out"
echo "wrote $out (${fw}x${fh})"
