#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a command in a desktop session of its own: a private session bus and
# a private XDG_RUNTIME_DIR, as a login session gives every program. Without
# a bus in the environment, libdbus would autolaunch one (dbus-x11) and leave
# ~/.dbus behind; with one, the test would talk to the developer's desktop.
#   tests/session.sh [--bus-config FILE] COMMAND [ARG...]
set -euo pipefail

bus=()
if [ "${1:-}" = --bus-config ]; then
  bus=(--config-file="$2")
  shift 2
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"

# What the bus started ends with it, but not at once: the desktop portal's
# document store keeps a FUSE file system mounted in the runtime folder until
# it has gone. Wait for that (it unmounts itself), and never reach into a
# mount when removing the folder.
mounts() { awk -v d="$runtime/" 'index($2, d) == 1 { print $2 }' /proc/self/mounts; }
end_session() {
  for _ in $(seq 100); do
    [ -z "$(mounts)" ] && break
    sleep 0.05
  done
  for m in $(mounts); do
    fusermount3 -u -z "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  rm -rf --one-file-system "$runtime" || echo "session.sh: could not remove $runtime" >&2
}
trap end_session EXIT

# Fonts: when the system's font cache is out of date (a font package changed
# its folder after fc-cache ran, as happens on a fresh install), fontconfig
# writes a cache of its own into the home of a user who cannot update the
# system's. A desktop session has that cache already; here it goes into the
# runtime folder, and the tests' homes stay strict about what the program
# writes.
cat >"$runtime/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>$runtime/fontconfig</cachedir>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$runtime/fonts.conf

export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID DBUS_SESSION_BUS_WINDOWID
rc=0
dbus-run-session "${bus[@]}" -- "$@" || rc=$?
exit $rc
