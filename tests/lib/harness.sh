# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by every test script: the pieces they share.
#   enter_session [SESSION OPTIONS]... -- "$@"
#       first thing in a script: re-runs the script in a sealed session of
#       its own (tests/lib/session.sh, which takes the options), unless this
#       is that run already. The home the session gives is $HOME.
#   home_stays_empty [DIR]
#       fails, listing them, if DIR ($HOME by default) holds any file.
#   wait_exit PID [SECONDS]
#       waits up to SECONDS (5) for PID, a child of the script, to end; its
#       exit code is then in $rc. Fails if it is still running.

harness_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

enter_session() {
  local options=() self
  while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
  if [ -n "${HUEVANE_TEST_SESSION:-}" ] && [ "${HUEVANE_TEST_SESSION_FOR:-}" = "$self" ]; then
    unset HUEVANE_TEST_SESSION_FOR
    return 0
  fi
  exec "$harness_lib/session.sh" "${options[@]}" -- "$self" "$@"
}

home_stays_empty() {
  local left
  left=$(find "${1:-$HOME}" -mindepth 1)
  [ -z "$left" ] && return 0
  echo "left behind in the home:"
  echo "$left"
  return 1
}

wait_exit() {
  local pid=$1 tenths=$(( ${2:-5} * 10 ))
  for _ in $(seq "$tenths"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && return 1
  wait "$pid" && rc=0 || rc=$?
}
