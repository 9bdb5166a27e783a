#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs tst_portal as in a Wayland session: its own session bus (on which
# nothing starts on demand), an empty home that must stay empty, and the
# window either on an X server (x11: Xvfb, as XWayland would be) or natively
# in headless weston (wayland).
#   tests/portal/run.sh x11|wayland TST_PORTAL [TEST FUNCTION...]
set -euo pipefail
here=$(dirname "$0")

if [ -z "${HUEVANE_IN_SESSION:-}" ]; then
  export HUEVANE_IN_SESSION=1
  exec "$here/../session.sh" --bus-config "$here/bus.conf" "$0" "$@"
fi

display=$1
shift
home=$(mktemp -d) logs=$(mktemp -d) weston=
trap 'kill $weston 2>/dev/null || true; rm -rf "$home" "$logs"' EXIT
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export HOME=$home XDG_SESSION_TYPE=wayland
case $display in
  x11)
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$@" ;;
  wayland)
    source "$here/../wayland/weston.sh"
    start_weston "" "$logs/weston.log"
    unset DISPLAY QT_QPA_PLATFORM
    "$@" ;;
  *)
    echo "x11 or wayland, not $display" >&2
    exit 2 ;;
esac

left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "left behind in home:"; echo "$left"; exit 1; }
