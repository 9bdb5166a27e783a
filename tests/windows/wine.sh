#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a session of its own (wine-session.sh),
# gone with everything it started when the program ends. HUEVANE_WINE_DLL_PATH
# (folders, ':' between) says where its DLLs are; HUEVANE_WINE_DPI, when set,
# the screen's DPI (the user's setting, as Windows' display settings set it).
#   tests/windows/wine.sh PROGRAM.exe [ARG...]
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
start_wine_session
trap end_wine_session EXIT
trap "exit 143" TERM INT

path=
IFS=: read -r -a dirs <<<"${HUEVANE_WINE_DLL_PATH:-}"
for d in "${dirs[@]}"; do
  [ -n "$d" ] && path+="Z:${d//\//\\};"
done
export WINEPATH=$path
pass_qt_environment
if [ -n "${HUEVANE_WINE_DPI:-}" ]; then
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$HUEVANE_WINE_DPI" /f >/dev/null
fi
rc=0
"$wine" "$@" || rc=$?
exit $rc
