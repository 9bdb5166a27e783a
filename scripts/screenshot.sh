#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window: the program on an X server
# with a window manager, cropped to its frame.
# Usage: scripts/screenshot.sh [program] [out.png]
set -euo pipefail
program=${1:-build/window/huevane} out=${2:-docs/screenshot.png}
program=$(realpath "$program"); out=$(realpath -m "$out")

if [ -z "${HUEVANE_IN_XVFB:-}" ]; then
  export HUEVANE_IN_XVFB=1
  exec "$(dirname "$0")/../tests/session.sh" xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$out"
fi

source "$(dirname "$0")/x11.sh"
app= wm= home=$(mktemp -d)
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$home"' EXIT
start_window_manager
unset QT_QPA_PLATFORM
HOME=$home "$program" & app=$!
client=$(wait_window Huevane) || { echo "no window"; exit 1; }
sleep 0.5
# the frame: the client's position less its offset inside the frame
read -r x y < <(xwininfo -id "$client" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 } END { print x, y }')
read -r rx ry < <(xwininfo -id "$client" | awk -F: '/Relative upper-left X/ { x = $2 } /Relative upper-left Y/ { y = $2 } END { print x, y }')
fx=$((x - rx)) fy=$((y - ry)) fw=$((324 + 2 * rx)) fh=$((153 + ry + rx))
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$out"
echo "wrote $out (${fw}x${fh})"
