#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window: the program on an X server
# with a window manager, cropped to its frame. With a dialog title, the
# picture is of the colour dialog the swatch opens, titled so in the
# session's language:
#   HUEVANE_SESSION_LOCALE=ru_RU.UTF-8 scripts/screenshot.sh build/window/huevane ru.png Цвет
# (a locale the system lacks is found through LOCPATH, as the tests make
# them in build/tests/locales).
# Usage: scripts/screenshot.sh [program] [out.png] [dialog title]
set -euo pipefail
program=${1:-build/window/huevane} out=${2:-docs/screenshot.png} dialog=${3:-}
program=$(realpath "$program"); out=$(realpath -m "$out")
source "$(dirname "$0")/../tests/lib/x11.sh"
enter_session -- "$program" "$out" "$dialog"

app= wm= xserver=
trap 'kill $app $wm $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager
unset QT_QPA_PLATFORM
"$program" & app=$!
client=$(wait_window Huevane) || { echo "no window"; exit 1; }
sleep 0.5 # the first paint
if [ -n "$dialog" ]; then
  # a press in the middle of the swatch (at 244,76, 65 pixels square)
  read -r cx cy < <(xwininfo -id "$client" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 } END { print x + 0, y + 0 }')
  xdotool mousemove $((cx + 276)) $((cy + 108)) click 1
  client=$(wait_window "$dialog") || { echo "no dialog \"$dialog\""; exit 1; }
  sleep 0.5
fi
read -r fx fy fw fh < <(frame_geometry "$client") || exit 1
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$out"
echo "wrote $out (${fw}x${fh})"
