#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The real program heard through the real Orca: an X server of its own with
# openbox, the accessibility bus, speech-dispatcher speaking with espeak-ng
# into no sound card, and Orca with the settings file kept here, all in a
# sealed session. speech.py drives the program by the keyboard and reads
# what Orca said from its debug log. Orca and speech-dispatcher get a
# scratch home of their own in the session's folder; the program's home
# must stay empty.
#   tests/orca/run.sh PROGRAM [speech.py OPTIONS]
# ORCA_LOG_KEEP=FILE keeps Orca's debug log, to see why it said what it said.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../lib/x11.sh"
enter_session --service org.a11y.Bus -- "$@"
shift

orcahome=$XDG_RUNTIME_DIR/orca-home xserver= wm= speechd= orca=
stop() {
  [ -z "${ORCA_LOG_KEEP:-}" ] || cp "$orcahome/orca.log" "$ORCA_LOG_KEEP" 2>/dev/null || true
  kill $orca $speechd $wm $xserver 2>/dev/null || true
}
trap stop EXIT
start_x_server 1024x768
start_window_manager
unset QT_QPA_PLATFORM

# Orca's and speech-dispatcher's own home and folders.
mkdir -p "$orcahome/orca" "$orcahome/speechd"
as_orca=(env HOME="$orcahome" XDG_CONFIG_HOME="$orcahome/.config" XDG_CACHE_HOME="$orcahome/.cache"
  XDG_DATA_HOME="$orcahome/.local/share" XDG_STATE_HOME="$orcahome/.local/state")

# speech-dispatcher on a socket in the session's folder, Orca pointed at it,
# so Orca never spawns one of its own that would outlive the test. libao's
# null driver takes the sound.
cp "$here/speechd.conf" "$orcahome/speechd/speechd.conf"
echo default_driver=null >"$orcahome/.libao"
socket=$XDG_RUNTIME_DIR/speechd.sock
"${as_orca[@]}" speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
  --socket-path "$socket" --config-dir "$orcahome/speechd" --log-dir "$orcahome/speechd" \
  --pid-file "$orcahome/speechd/pid" --module-dir /usr/lib/speech-dispatcher-modules \
  >"$orcahome/speechd.out" 2>&1 & speechd=$!
speechd_ready() { [ -S "$socket" ] || gone "$speechd"; }
wait_until speechd_ready || true
[ -S "$socket" ] || { echo "speech-dispatcher did not start"; cat "$orcahome/speechd.out"; exit 1; }
export SPEECHD_ADDRESS=unix_socket:$socket

cp "$here/user-settings.conf" "$orcahome/orca/user-settings.conf"
log=$orcahome/orca.log
"${as_orca[@]}" /usr/bin/python3 "$here/start_orca.py" "$orcahome/orca" "$log" >"$orcahome/orca.out" 2>&1 & orca=$!

rc=0
/usr/bin/python3 "$here/speech.py" --log "$log" "$@" -- "$program" || rc=$?
[ $rc -eq 0 ] || { echo "--- Orca's output"; tail -n 20 "$orcahome/orca.out"; }
home_stays_empty || exit 1
exit $rc
