#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs tst_portal as in a Wayland session that has an X server too: its own
# session bus (on which nothing starts on demand), an Xvfb screen, and an
# empty home that must stay empty.
#   tests/portal/run.sh TST_PORTAL [TEST FUNCTION...]
set -euo pipefail
here=$(dirname "$0")

if [ -z "${HUEVANE_IN_SESSION:-}" ]; then
  export HUEVANE_IN_SESSION=1
  exec "$here/../session.sh" --bus-config "$here/bus.conf" "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
HOME=$home XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$@"

left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "left behind in home:"; echo "$left"; exit 1; }
