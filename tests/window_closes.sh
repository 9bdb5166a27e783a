#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Starts the program on the X display in DISPLAY, where a window manager
# runs, waits for its window, closes it with Alt+F4 as a user would and
# checks that it ends with exit code 0.
#   tests/window_closes.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/lib/x11.sh"

"$program" & app=$!
trap 'kill $app 2>/dev/null || true' EXIT
win=$(wait_window Huevane) || { echo "no window"; exit 1; }
echo "window $win is on screen"
close_window "$win" $app || exit 1
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
echo "closed with Alt+F4, exit code 0"
