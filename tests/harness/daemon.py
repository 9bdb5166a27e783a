#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""Daemons that outlive what started them, as desktop services do.

    daemon.py detach PIDFILE     forks twice and leaves a new session
    daemon.py bus NAME PIDFILE   owns NAME on the session bus (started by
                                 it on demand) and stays when the bus goes

Either ignores SIGTERM for its first ten seconds, keeps the output it was
given open, and writes "PID HOME" to PIDFILE once it runs.
"""
import os
import signal
import sys
import time


def settle(pidfile):
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    with open(pidfile + ".part", "w") as f:
        f.write(f"{os.getpid()} {os.environ.get('HOME', '')}\n")
    os.rename(pidfile + ".part", pidfile)


def main():
    mode = sys.argv[1]
    if mode == "detach":
        if os.fork():
            os._exit(0)
        os.setsid()
        if os.fork():
            os._exit(0)
        settle(sys.argv[2])
    elif mode == "bus":
        import dbus
        bus = dbus.SessionBus()
        bus.set_exit_on_disconnect(False)
        settle(sys.argv[3])
        bus.request_name(sys.argv[2])
    else:
        sys.exit(f"detach or bus, not {mode}")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        time.sleep(0.1)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    while True:
        time.sleep(1)


if __name__ == "__main__":
    main()
