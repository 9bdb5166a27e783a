#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Runs a command in a sealed desktop session of its own, as a login session
# gives every program, but one that nothing leaves:
#   - a private XDG_RUNTIME_DIR, and an empty HOME inside it with the XDG
#     config, cache, data and state folders in their places under it;
#   - a private session bus (tests/lib/bus.conf) that starts on demand only
#     the services named with --service: NAME is tests/lib/services/NAME.service,
#     or give the path of a .service file of your own;
#   - none of the caller's desktop: its display, bus, desktop name,
#     accessibility settings and language are not passed on (the language
#     is C.UTF-8, or HUEVANE_SESSION_LOCALE);
#   - every process the command starts, detached or not, is ended when it
#     ends (tests/lib/reap.py), before the home is checked;
#   - unless --home-may-fill is given, the run fails if anything was
#     written into the home.
# Exits with the command's status (1 if only the home check failed).
#   tests/lib/session.sh [--service NAME|FILE]... [--home-may-fill] [--] COMMAND [ARG...]
# A script re-runs itself in a session with enter_session (tests/lib/harness.sh).
set -euo pipefail
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$lib/harness.sh"

services=() check_home=1
while [ $# -gt 0 ]; do
  case $1 in
    --service) services+=("$2"); shift 2 ;;
    --home-may-fill) check_home=; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: session.sh [--service NAME|FILE]... [--home-may-fill] [--] COMMAND [ARG...]" >&2; exit 2; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/huevane-session.XXXXXX")
chmod 700 "$runtime"

# Some services leave the runtime folder only after they have gone: the
# desktop portal's document store keeps a FUSE file system mounted there
# until it has unmounted itself. Wait for that, and never reach into a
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

mkdir "$runtime/home" "$runtime/services"
for s in "${services[@]}"; do
  case $s in
    */*) cp "$s" "$runtime/services/" ;;
    *) cp "$lib/services/$s.service" "$runtime/services/" ;;
  esac
done
cat >"$runtime/bus.conf" <<EOF2
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>$lib/bus.conf</include>
  <servicedir>$runtime/services</servicedir>
</busconfig>
EOF2

# Fonts: when the system's font cache is out of date (a font package changed
# its folder after fc-cache ran, as happens on a fresh install), fontconfig
# writes a cache of its own into the home of a user who cannot update the
# system's. A desktop session has that cache already; here it goes into the
# runtime folder, and the home stays strict about what the program writes.
cat >"$runtime/fonts.conf" <<EOF2
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>$runtime/fontconfig</cachedir>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
</fontconfig>
EOF2
export FONTCONFIG_FILE=$runtime/fonts.conf

# The caller's desktop stays out: its bus, display, desktop (which picks
# Qt's platform theme), session manager and accessibility switches.
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID DBUS_SESSION_BUS_WINDOWID \
  DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER \
  XDG_SESSION_TYPE XDG_SESSION_ID XDG_SESSION_CLASS XDG_SESSION_DESKTOP XDG_CURRENT_DESKTOP DESKTOP_SESSION \
  KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID GTK_MODULES QT_QPA_PLATFORMTHEME \
  QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON SSH_AUTH_SOCK GPG_AGENT_INFO
# Nor its language: C.UTF-8, or the locale the test names in
# HUEVANE_SESSION_LOCALE (made by the build, found through LOCPATH).
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY \
  LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION
export LANG=${HUEVANE_SESSION_LOCALE:-C.UTF-8}
export XDG_RUNTIME_DIR=$runtime HOME=$runtime/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
  XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
# GLib's settings in memory: the dconf service is not on this bus, and
# would keep them under the home.
export GSETTINGS_BACKEND=memory
# Python's byte code would be written next to the test scripts.
export PYTHONDONTWRITEBYTECODE=1
export HUEVANE_TEST_SESSION=$runtime HUEVANE_TEST_SESSION_FOR=$1

rc=0
"$lib/reap.py" dbus-run-session --config-file="$runtime/bus.conf" -- "$@" || rc=$?
if [ -n "$check_home" ]; then
  home_stays_empty "$HOME" || { [ "$rc" != 0 ] || rc=1; }
fi
exit $rc
