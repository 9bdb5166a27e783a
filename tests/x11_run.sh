#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a Qt program on an X server of its own with the openbox window
# manager, in a session of its own with an empty home that must still be
# empty afterwards. With --atspi, the accessibility bus runs too and Qt
# speaks to it, as when a screen reader listens. With --no-wm, no window
# manager runs (HUEVANE_NO_WM=1 tells the command so): it may play one.
# With --slow-wm, the window manager is SLOW_WM (tests/slow_wm.c), which
# tells each window's frame MS milliseconds late.
# The screen is 1280x1024, or X11_RUN_SCREEN; X11_RUN_DPI sets Xft.dpi, as a
# desktop does for a dense screen.
#   tests/x11_run.sh [--atspi|--no-wm|--slow-wm SLOW_WM MS] COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x11.sh"
atspi= nowm= slow=()
if [ "${1:-}" = --atspi ]; then
  enter_session --service org.a11y.Bus -- "$@"
  atspi=1
  shift
elif [ "${1:-}" = --no-wm ]; then
  enter_session -- "$@"
  nowm=1
  shift
elif [ "${1:-}" = --slow-wm ]; then
  enter_session -- "$@"
  slow=("$2" "$3")
  shift 3
else
  enter_session -- "$@"
fi

xserver= wm=
trap 'kill $wm $xserver 2>/dev/null || true' EXIT
# (the server keeps its resources when its last client leaves: -noreset)
start_x_server "${X11_RUN_SCREEN:-1280x1024}"
[ -z "${X11_RUN_DPI:-}" ] || printf 'Xft.dpi:\t%s\n' "$X11_RUN_DPI" | xrdb -nocpp -merge
if [ -n "$nowm" ]; then
  export HUEVANE_NO_WM=1
else
  start_window_manager "${slow[@]}"
fi

if [ -n "$atspi" ]; then
  # the bus launcher starts on demand; asking for its address starts it
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
QT_QPA_PLATFORM=xcb "$@"
