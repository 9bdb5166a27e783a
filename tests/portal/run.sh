#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs tst_portal as in a Wayland session: a session of its own, whose bus
# starts nothing on demand (the test starts the portal itself, and "no
# portal" means no portal), an empty home that must stay empty, and the
# window either on an X server (x11: as XWayland would be) or natively in
# headless weston (wayland).
#   tests/portal/run.sh x11|wayland TST_PORTAL [TEST FUNCTION...]
set -euo pipefail
lib=$(cd "$(dirname "$0")/../lib" && pwd)
source "$lib/x11.sh"
source "$lib/wayland.sh"
enter_session -- "$@"

display=$1
shift
weston= xserver=
trap 'kill $weston $xserver 2>/dev/null || true' EXIT
export XDG_SESSION_TYPE=wayland
case $display in
  x11)
    start_x_server 1024x768
    QT_QPA_PLATFORM=xcb "$@" ;;
  wayland)
    mkdir "$XDG_RUNTIME_DIR/logs"
    start_weston "" "$XDG_RUNTIME_DIR/logs/weston.log"
    unset QT_QPA_PLATFORM
    "$@" ;;
  *)
    echo "x11 or wayland, not $display" >&2
    exit 2 ;;
esac
