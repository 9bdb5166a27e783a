#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a Windows test program on Qt's real Windows platform: under Wine
# (wine.sh), on an X server of its own with openbox, in a sealed session.
#   tests/windows/on_x11.sh PROGRAM.exe [ARG...]
set -euo pipefail
here=$(dirname "$0")
source "$here/../lib/x11.sh"
enter_session -- "$@"
xserver= wm=
trap 'kill $wm $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager
unset QT_QPA_PLATFORM
"$here/wine.sh" "$@"
