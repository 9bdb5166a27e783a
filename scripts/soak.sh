#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs the suite of a build RUNS times while stress-ng keeps every core
# busy, as a developer's desktop or a shared build host is, and says which
# runs passed (every test passed) and which tests failed in the others.
# The load is started here and ended here, also when a run fails or the
# soak is interrupted. `make soak` runs it (N=10).
#   scripts/soak.sh BUILD RUNS [CTEST ARG...]
# SOAK_CPUS (the cores this process may use) and SOAK_NICE (0) set the load;
# JOBS (the cores) how many tests run at once.
set -euo pipefail
build=$(realpath "$1") runs=$2
shift 2
cores=$(nproc)
cpus=${SOAK_CPUS:-$cores} jobs=${JOBS:-$cores}
command -v stress-ng >/dev/null || { echo "stress-ng is not installed (make setup installs it)" >&2; exit 1; }
logs=$build/soak
rm -rf "$logs" && mkdir -p "$logs"

load= tests=
stop_load() {
  [ -n "$load" ] || return 0
  kill "$load" 2>/dev/null || true
  wait "$load" 2>/dev/null || true
  load=
}
# ctest runs in the background, in a session of its own, so that a stop
# ends it, its tests and the load at once. A background job of a script
# ignores SIGINT, so the session is sent SIGTERM.
interrupted() {
  [ -z "$tests" ] || { kill -TERM -- "-$tests" 2>/dev/null || true; wait "$tests" 2>/dev/null || true; }
  stop_load
  exit 130
}
trap stop_load EXIT
trap interrupted INT TERM
nice -n "${SOAK_NICE:-0}" stress-ng --cpu "$cpus" --timeout 0 --quiet & load=$!
echo "load: stress-ng --cpu $cpus (nice ${SOAK_NICE:-0}) on $cores cores; ctest -j $jobs $*"

passed=0 failed=0
for run in $(seq "$runs"); do
  kill -0 "$load" 2>/dev/null || { echo "stress-ng ended early" >&2; exit 1; }
  rm -f "$build/Testing/Temporary/LastTestsFailed.log"
  start=$SECONDS
  # setsid runs in the subshell's own process (no job control: it leads no
  # group), so $! is the session's leader and its number
  (cd "$build" && QT_QPA_PLATFORM=offscreen exec setsid ctest --output-on-failure -j "$jobs" "$@") >"$logs/run-$run.log" 2>&1 &
  tests=$!
  status=0
  wait "$tests" || status=$?
  tests=
  if [ "$status" = 0 ]; then
    passed=$((passed + 1))
    echo "run $run: passed ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    names=$(cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | paste -sd' ' || true)
    echo "run $run: failed: ${names:-ctest itself, see the log} ($((SECONDS - start)) s, $logs/run-$run.log)"
  fi
done
stop_load
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
