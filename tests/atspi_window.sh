#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the real program on a display of its own with the desktop's
# accessibility bus, turned on the way a screen reader turns it on, and
# checks it through that bus with atspi_window.py; then checks that the
# program left its empty home empty.
#   tests/atspi_window.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/x11.sh"
# the accessibility bus starts on demand, as in a desktop session
enter_session --service org.a11y.Bus -- "$@"

xserver= app=
trap 'kill $app $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768 # a display of its own

unset QT_QPA_PLATFORM
client() { /usr/bin/python3 "$here/atspi_window.py" "$@"; }

status() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<$1>" >/dev/null
}

# The accessibility bus is there, but no tool has asked for it: the program
# must not load Qt's bridge of its own accord.
status false
"$program" & app=$!
wait_window Huevane >/dev/null || { echo "no window"; exit 1; }
sleep 0.5
client --not-yet
kill $app; wait $app 2>/dev/null || true

# What a screen reader does when it starts: tell the desktop one is running.
# Qt reads this when the program starts and then loads its bridge.
status true
"$program" & app=$!
client && rc=0 || rc=$?
kill $app; wait $app 2>/dev/null || true
app=

home_stays_empty || exit 1
exit $rc
