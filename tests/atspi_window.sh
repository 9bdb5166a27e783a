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

if [ -z "${HUEVANE_IN_SESSION:-}" ]; then
  export HUEVANE_IN_SESSION=1
  exec "$here/session.sh" "$0" "$@"
fi

source "$here/../scripts/x11.sh"
home=$(mktemp -d) work=$(mktemp -d) xserver= app=
trap 'kill $app $xserver 2>/dev/null || true; rm -rf "$home" "$work"' EXIT
start_x_server 1024x768 # a display of its own

unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY WAYLAND_DISPLAY
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export PYTHONDONTWRITEBYTECODE=1
client() { /usr/bin/python3 "$here/atspi_window.py" "$@"; }

# The bus launcher is started on demand by the session bus; it would keep
# desktop settings in dconf, under the home, so it keeps them in memory.
dbus-update-activation-environment GSETTINGS_BACKEND=memory
status() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<$1>" >/dev/null
}

# The accessibility bus is there, but no tool has asked for it: the program
# must not load Qt's bridge of its own accord.
status false
HOME=$home "$program" & app=$!
wait_window Huevane >/dev/null || { echo "no window"; exit 1; }
sleep 0.5
client --not-yet
kill $app; wait $app 2>/dev/null || true

# What a screen reader does when it starts: tell the desktop one is running.
# Qt reads this when the program starts and then loads its bridge.
status true
HOME=$home "$program" & app=$!
client && rc=0 || rc=$?
kill $app; wait $app 2>/dev/null || true
app=

left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "left behind in home:"; echo "$left"; exit 1; }
exit $rc
