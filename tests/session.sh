#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a command in a desktop session of its own: a private session bus and
# a private XDG_RUNTIME_DIR, as a login session gives every program. Without
# a bus in the environment, libdbus would autolaunch one (dbus-x11) and leave
# ~/.dbus behind; with one, the test would talk to the developer's desktop.
#   tests/session.sh [--bus-config FILE] COMMAND [ARG...]
set -euo pipefail

bus=()
if [ "${1:-}" = --bus-config ]; then
  bus=(--config-file="$2")
  shift 2
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID DBUS_SESSION_BUS_WINDOWID
dbus-run-session "${bus[@]}" -- "$@"
