#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a Qt program on an X server of its own with the openbox window
# manager, in a session of its own (tests/session.sh) and an empty home
# that must still be empty afterwards. With --atspi, the accessibility bus
# runs too and Qt speaks to it, as when a screen reader listens.
#   tests/x11_run.sh [--atspi] COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${HUEVANE_IN_SESSION:-}" ]; then
  export HUEVANE_IN_SESSION=1
  exec "$here/session.sh" "$0" "$@"
fi

atspi=
if [ "${1:-}" = --atspi ]; then atspi=1; shift; fi

source "$here/../scripts/x11.sh"
home=$(mktemp -d) xserver= wm= bus=
trap 'kill $bus $wm $xserver 2>/dev/null || true; rm -rf "$home"' EXIT
start_x_server 1280x1024
start_window_manager

unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
if [ -n "$atspi" ]; then
  HOME=$home /usr/libexec/at-spi-bus-launcher & bus=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
rc=0
HOME=$home QT_QPA_PLATFORM=xcb "$@" || rc=$?
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "left behind in home:"; echo "$left"; exit 1; }
exit $rc
