#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The sealed session ends what was started in it: a daemon that detaches
# (forks twice, leaves its session, ignores SIGTERM for a while) and one
# the session bus starts on demand and that stays when the bus goes. Both
# keep the session's output open. After the session neither runs, its
# output has closed, and the caller's home is as empty as it was: the
# daemons had the session's own home.
#   tests/harness/session_ends_all.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids() { cat "$work"/*.pid 2>/dev/null | cut -d' ' -f1; }
trap 'kill -9 $(pids) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/home"
name=org.huevane.HarnessTest
cat >"$work/$name.service" <<EOF2
[D-BUS Service]
Name=$name
Exec=$here/daemon.py bus $name $work/activated.pid
EOF2

# In the session: start both, and see them run as the session ends.
inner() {
  local work=$1 name=$2
  "$here/daemon.py" detach "$work/detached.pid"
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.StartServiceByName "$name" 0 >/dev/null
  for _ in $(seq 100); do [ -e "$work/detached.pid" ] && [ -e "$work/activated.pid" ] && break; sleep 0.1; done
  for f in detached activated; do
    kill -0 "$(cut -d' ' -f1 "$work/$f.pid")" || { echo "the $f daemon is not running"; exit 1; }
  done
  echo "$HOME" >"$work/session-home"
  echo "both daemons run as the session ends"
}
export -f inner
export here

# The session's output goes through a pipe, as ctest's does: a daemon left
# holding it would keep the reader waiting.
start=$(date +%s%N)
rc=0
{ HOME=$work/home "$here/../lib/session.sh" --service "$work/$name.service" -- bash -c 'inner "$@"' inner "$work" "$name" 2>&1 \
    && echo "session ended with 0" || echo "session ended with $?"; } | timeout 30 cat >"$work/log" || rc=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
cat "$work/log"
[ "$rc" = 0 ] || { echo "the session's output was still open after 30 s"; exit 1; }
grep -qx "session ended with 0" "$work/log" || exit 1
echo "the session and its output ended after $took ms"

failed=0
for f in detached activated; do
  read -r pid home <"$work/$f.pid"
  if kill -0 "$pid" 2>/dev/null; then echo "the $f daemon ($pid) still runs"; failed=1; fi
  [ "$home" = "$(cat "$work/session-home")" ] && [ "$home" != "$work/home" ] \
    || { echo "the $f daemon had the home $home"; failed=1; }
done
[ -d "$(cat "$work/session-home")" ] && { echo "the session's home is still there"; failed=1; }
[ -z "$(find "$work/home" -mindepth 1)" ] || { echo "the caller's home is no longer empty"; failed=1; }
[ "$failed" = 0 ] && echo "neither daemon outlived the session; they had its home, the caller's stayed empty"
exit $failed
