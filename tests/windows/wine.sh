#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a session of its own (wine-session.sh),
# gone with everything it started when the program ends. HUEVANE_WINE_DLL_PATH
# (folders, ':' between) says where its DLLs are.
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
rc=0
"$wine" "$@" || rc=$?
exit $rc
