# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by every test script: the pieces they share.
#   enter_session [SESSION OPTIONS]... -- "$@"
#       first thing in a script: re-runs the script in a sealed session of
#       its own (tests/lib/session.sh, which takes the options), unless this
#       is that run already. The home the session gives is $HOME.
#   home_stays_empty [DIR]
#       fails, listing them, if DIR ($HOME by default) holds any file.
#   wait_until [-t SECONDS] COMMAND [ARG...]
#       runs COMMAND every 50 ms until it succeeds, for at most SECONDS (60).
#       A test waits for what it needs to be so (a window mapped, a property
#       set, a process gone), never for a time that has seemed enough: the
#       clock only bounds the wait, generously, as a loaded machine needs.
#       Fails if it never held.
#   wait_exit PID [SECONDS]
#       waits up to SECONDS (60) for PID, a child of the script, to end; its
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

wait_until() {
  local seconds=60 end
  if [ "$1" = -t ]; then seconds=$2; shift 2; fi
  end=$((SECONDS + seconds))
  until "$@"; do
    (( SECONDS < end )) || return 1
    sleep 0.05
  done
}

gone() { ! kill -0 "$1" 2>/dev/null; }

wait_exit() {
  wait_until -t "${2:-60}" gone "$1" || return 1
  wait "$1" && rc=0 || rc=$?
}
