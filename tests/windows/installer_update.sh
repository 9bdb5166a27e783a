#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows installer over an installed copy, under Wine on an X server of
# its own with openbox, in a fresh 64-bit prefix: installed into a folder of
# the user's choosing, the next installer updates it there (one copy, one
# Apps entry); while that copy runs, neither the installer nor the
# uninstaller changes anything: silently they fail, interactively (in English
# and in Russian, after the licence page) they ask for it to be closed:
# Cancel leaves it all as it was, Retry asks again while it still runs and
# goes on once it is closed; then the uninstaller removes it all.
# window_driver.exe reads and presses the installer's pages and boxes.
#   tests/windows/installer_update.sh SETUP.exe WINDOW_DRIVER.exe
set -euo pipefail
setup=$1 driver=$2
here=$(dirname "$0")
source "$here/../lib/x11.sh"
source "$here/wine-session.sh"
[ -f "$setup" ] || { echo "no installer at $setup (make win builds it)"; exit 1; }
enter_session -- "$@"

xserver= wm= app= run=
end() {
  [ -n "$run" ] && kill "$run" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null
  end_wine_session
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
  return 0
}
trap end EXIT
trap "exit 143" TERM INT
start_wine_session
start_x_server 1024x768
start_window_manager
fail() { echo "FAIL: $*"; import -window root "$wine_root/../huevane-installer-update-failed.png" 2>/dev/null || true; exit 1; }

setup_exe="Z:${setup//\//\\}"
# No blank in it: /D= takes its folder unquoted, and Wine quotes an argument
# holding one.
custom='C:\Tools\Huevane'
folder="$WINEPREFIX/drive_c/Tools/Huevane"
default="$WINEPREFIX/drive_c/Program Files/Huevane"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Huevane.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Huevane'
# The Apps entry, nothing when there is none (reg says so on stdout).
apps() {
  local entry
  entry=$("$wine" reg query "$key" /s 2>/dev/null) || return 0
  tr -d '\r' <<<"$entry" | grep -v '^$'
}
driver() { "$wine" "$driver" "$@" | tr -d '\r'; }

# Installed where the user chose, then updated without being told where.
"$wine" "$setup_exe" /S "/D=$custom" || fail "install into $custom: exit code $?"
[ -f "$folder/huevane.exe" ] || fail "nothing installed in $custom"
"$wine" "$setup_exe" /S || fail "update: exit code $?"
[ -e "$default" ] && fail "the update installed a second copy: $(ls "$default")"
[ -f "$folder/uninstall.exe" ] || fail "the copy in $custom lost its uninstaller"
grep -qxF "    InstallLocation    REG_SZ    $custom" <<<"$(apps)" &&
  grep -qxF "    UninstallString    REG_SZ    \"$custom\\uninstall.exe\"" <<<"$(apps)" ||
  fail "the Apps entry is not the copy in $custom: $(apps)"

# Everything an installer or uninstaller could change, with the files' times.
state() {
  (cd "$folder" && find . -printf '%p %s %T@\n' | sort)
  apps
  stat -c '%n %s %Y' "$shortcut"
}

"$wine" "$custom\\huevane.exe" & app=$!
win=$(wine_window Huevane) || fail "the installed program showed no window"
before=$(state)
unchanged() { [ "$(state)" = "$before" ] || fail "$1 changed the installed copy: $(diff <(echo "$before") <(state))"; }

rc=0
"$wine" "$setup_exe" /S || rc=$?
[ "$rc" != 0 ] || fail "a silent install over the running program exited with 0"
unchanged "a silent install over the running program"
# _?= runs the uninstaller in place, so that its exit code is its own (else
# it starts a copy of itself and returns at once).
rc=0
"$wine" "$custom\\uninstall.exe" /S "_?=$custom" || rc=$?
[ "$rc" != 0 ] || fail "a silent uninstall of the running program exited with 0"
unchanged "a silent uninstall of the running program"

# contains TEXT WHAT WANT...: each WANT is in TEXT.
contains() {
  local text=$1 what=$2 want
  shift 2
  for want; do grep -qF -- "$want" <<<"$text" || fail "$what lacks \"$want\": $text"; done
}
# The control ids are NSIS's: 1000 the licence text, 1019 the folder, 1 Next
# or Install, 4 and 2 Retry and Cancel in the box.
# NSIS asks Windows for the language, which Wine takes from LC_ALL where the
# host lacks the locale LANG names.
interactive() { # LC_ALL, the licence page's title, the running box's text
  local locale=$1 title=$2 running=$3 page box rc=0
  LC_ALL=$locale "$wine" "$setup_exe" & run=$!
  page=$(driver texts Huevane 1000) || fail "$locale: no licence page"
  contains "$page" "$locale: the licence page" "$title" "Permission is hereby granted" \
    "GNU LESSER GENERAL PUBLIC LICENSE" "The Qt DLLs in this folder are Qt"
  driver press Huevane 1000 1 || fail "$locale: I Agree pressed, and no page came"
  page=$(driver texts Huevane 1019) || fail "$locale: no folder page after the licence"
  contains "$page" "$locale: the folder page" "1019: $custom"
  driver press Huevane 1019 1 || fail "$locale: Install pressed, and nothing came"
  box=$(driver texts Huevane 4) || fail "$locale: no box asking to close the program"
  contains "$box" "$locale: the box" "$running"
  driver press Huevane 4 2 || fail "$locale: Cancel in the box closed nothing"
  wait "$run" || rc=$?
  run=
  [ "$rc" != 0 ] || fail "$locale: Cancel in the box, and the installer exited with 0"
  unchanged "$locale: an install cancelled in the box"
}
interactive C.UTF-8 "License Agreement" "Huevane is running from $custom"
interactive ru_RU.UTF-8 "Лицензионное соглашение" "Huevane запущен из $custom"

# The uninstaller asks too, on leaving its first page.
rc=0
"$wine" "$custom\\uninstall.exe" "_?=$custom" & run=$!
driver press Huevane 1000 1 || fail "no uninstaller page"
box=$(driver texts Huevane 4) || fail "the uninstaller showed no box asking to close the program"
contains "$box" "the uninstaller's box" "Huevane is running from $custom"
driver press Huevane 4 2
wait "$run" || rc=$?
run=
[ "$rc" != 0 ] || fail "Cancel in the uninstaller's box, and it exited with 0"
unchanged "an uninstall cancelled in the box"

# Retry: while the program still runs the box comes again; once it is
# closed, the update goes on, and the finish page starts the program.
close_program() {
  local rc # wait_exit's, not the installer's
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  wait_exit "$2" || fail "still running after Alt+F4"
}
rc=0
"$wine" "$setup_exe" & run=$!
driver press Huevane 1000 1 || fail "no licence page"
driver press Huevane 1019 1 || fail "no folder page"
driver press Huevane 4 4 || fail "no box asking to close the program"
box=$(driver texts Huevane 4) || fail "Retry while the program ran, and no box again"
contains "$box" "the box after Retry" "Huevane is running from $custom"
close_program "$win" "$app"
app=
driver press Huevane 4 4 || fail "no box to press Retry in"
# 1203: the finish page's "Run Huevane", ticked.
driver press Huevane 1203 1 || fail "no finish page after Retry"
wait "$run" || rc=$?
run=
[ "$rc" = 0 ] || fail "the update after Retry exited with $rc"
[ "$(state)" != "$before" ] || fail "the update after Retry wrote nothing"
[ -e "$default" ] && fail "the update installed a second copy"
win=$(wine_window Huevane) || fail "the finish page started no program"
# Started by the installer, so no child of this script: once it has ended
# no Windows process is left, and the wineserver ends too.
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
"$wineserver" -w

"$wine" "$custom\\uninstall.exe" /S || fail "uninstaller exit code $?"
# Its copy removes the folder and the entries, in its own order.
uninstalled() { [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && [ -z "$(apps)" ]; }
wait_until uninstalled || true
[ -e "$folder" ] && fail "left behind: $(find "$folder")"
[ -e "$shortcut" ] && fail "Start menu entry left"
[ -n "$(apps)" ] && fail "Apps entry left: $(apps)"
echo "updated in place, refused silently and asked interactively (English, Russian) while running, Retry, licence page shown, uninstalled"
