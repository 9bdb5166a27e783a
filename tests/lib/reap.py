#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""Runs a command as a child subreaper and ends everything it left running.

    tests/lib/reap.py COMMAND [ARG...]

Every process the command starts stays below this one, even one that
detaches by forking twice: its orphans come here instead of to init. When
the command has ended, whatever is still running below is sent SIGTERM,
then SIGKILL after a grace period, and reaped, so nothing outlives the run
(or keeps its output pipe open). Needs no root. Exits with the command's
status; names on stderr what it had to end.
"""
import ctypes
import os
import signal
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
SETTLE_SECONDS = 1.0
GRACE_SECONDS = 2.0


def descendants(root):
    """The pids of the processes below root, from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
        except OSError:
            continue
        # the name may hold spaces and parentheses; the fields follow its last ')'
        fields = stat[stat.rindex(b")") + 2:].split()
        if fields[0] == b"Z":
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [root]
    while todo:
        for pid in children.get(todo.pop(), []):
            found.append(pid)
            todo.append(pid)
    return found


def name(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            args = [os.path.basename(a) for a in f.read().decode(errors="replace").split("\0") if a]
    except OSError:
        args = []
    return " ".join(args)[:60] or str(pid)


def reap_all():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def still_running(seconds):
    """Reaps what ends within seconds; the pids still running below then."""
    left = descendants(os.getpid())
    deadline = time.monotonic() + seconds
    while left and time.monotonic() < deadline:
        time.sleep(0.02)
        reap_all()
        left = descendants(os.getpid())
    return left


def signal_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: reap.py COMMAND [ARG...]")
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"reap.py: prctl: {os.strerror(ctypes.get_errno())}")

    child = os.fork()
    if child == 0:
        try:
            os.execvp(sys.argv[1], sys.argv[1:])
        except OSError as e:
            print(f"reap.py: {sys.argv[1]}: {e.strerror}", file=sys.stderr)
            os._exit(127)

    def forward(sig, _):
        try:
            os.kill(child, sig)
        except ProcessLookupError:
            pass

    # A stop asked of the run goes to the command, which ends its own first.
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, forward)

    status = None
    while status is None:
        try:
            pid, st = os.wait()
        except ChildProcessError:
            break
        except InterruptedError:
            continue
        if pid == child:
            status = os.waitstatus_to_exitcode(st)

    # What was just told to stop (the test's own traps) gets a moment first.
    left = still_running(SETTLE_SECONDS)
    if left:
        print("session: ended what was still running: " + ", ".join(sorted({name(p) for p in left})),
              file=sys.stderr)
        signal_all(left, signal.SIGTERM)
        left = still_running(GRACE_SECONDS)
        while left:
            signal_all(left, signal.SIGKILL)
            left = still_running(0.05)
    reap_all()

    if status is None:
        status = 1
    sys.exit(128 - status if status < 0 else status)


if __name__ == "__main__":
    main()
