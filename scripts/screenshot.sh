#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window: the program on an X server
# with a window manager, cropped to its frame.
# Usage: scripts/screenshot.sh [program] [out.png]
set -euo pipefail
program=${1:-build/window/huevane} out=${2:-docs/screenshot.png}
program=$(realpath "$program"); out=$(realpath -m "$out")
source "$(dirname "$0")/../tests/lib/x11.sh"
enter_session -- "$program" "$out"

app= wm= xserver=
trap 'kill $app $wm $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager
unset QT_QPA_PLATFORM
"$program" & app=$!
client=$(wait_window Huevane) || { echo "no window"; exit 1; }
sleep 0.5 # the first paint
read -r fx fy fw fh < <(frame_geometry "$client") || exit 1
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$out"
echo "wrote $out (${fw}x${fh})"
