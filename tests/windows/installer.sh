#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows installer end to end, under Wine on an X server of its own
# with openbox, in a fresh 64-bit prefix: it installs silently, the installed
# program shows its window and converts, paints system colours in the
# window's own face colour, opens the system colour dialog from the swatch
# (OK brings the colour, Cancel leaves it), writes nothing to disk or the
# registry, exits with 0 on Alt+F4; the silent uninstaller removes it all.
#   tests/windows/installer.sh SETUP.exe
set -euo pipefail
setup=$1
here=$(dirname "$0")
source "$here/../lib/x11.sh"
source "$here/wine-session.sh"
[ -f "$setup" ] || { echo "no installer at $setup (make win builds it)"; exit 1; }
enter_session -- "$@"

xserver= wm= app=
end() {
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
fail() { echo "FAIL: $*"; import -window root "$wine_root/../huevane-installer-failed.png" 2>/dev/null || true; exit 1; }

folder="$WINEPREFIX/drive_c/Program Files/Huevane"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Huevane'
"$wine" "Z:${setup//\//\\}" /S || fail "installer exit code $?"
[ -f "$folder/huevane.exe" ] && [ -f "$folder/platforms/qwindows.dll" ] && [ -f "$folder/licenses/Qt/LGPL-3.0-only.txt" ] \
  || fail "installed folder incomplete: $(ls "$folder" 2>&1)"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Huevane.lnk" ] || fail "no Start menu entry"
"$wine" reg query "$key" /v UninstallString >/dev/null || fail "no uninstall entry"

# What the program may not change: files of the user and the user's registry.
state() {
  (cd "$WINEPREFIX/drive_c/users" && find . | sort)
  find "$HOME" | sort
  # Wine's own volatile keys aside
  "$wine" reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' | awk '/^HKEY/ { wine = index($0, "\\Software\\Wine") > 0 } !wine'
}
before=$(state)

"$wine" 'C:\Program Files\Huevane\huevane.exe' & app=$!
win=$(wine_window Huevane) || fail "no window"
# Wine may show the window before it has its size: the size it comes to.
size=
sized() { size=$(client_size "$win") && [ "$size" = 324x153 ]; }
wait_until sized || fail "client area $size, not 324x153"

# A pixel of the window's client area, as the screen shows it.
pixel() {
  local x y
  eval "$(xwininfo -id "$win" | awk -F: '/Absolute upper-left X/ { print "x=" $2 } /Absolute upper-left Y/ { print "y=" $2 }' | tr -d ' ')"
  import -window root "$wine_root/screen.png"
  convert "$wine_root/screen.png" -format "%[pixel:p{$((x + $1)),$((y + $2))}]" info:
}
# The program takes its input in the order it was sent, so no step waits
# for the one before; what shows on the screen is waited for.
click() { xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"; }
swatch() { pixel 276 108; }
# The swatch once it shows COLOUR: the program repaints it after the click or
# the dialog that changed it, in its own time.
swatch_is() { [ "$(swatch)" = "$1" ]; }
swatch_becomes() { wait_until swatch_is "$1"; }
type_into() { click "$1" "$2"; xdotool key --clearmodifiers ctrl+a type --delay 20 -- "$3"; }

# FF8000 is blue FF, green 80, red 00.
type_into 40 34 FF8000
click 277 35 # To Brush vv
swatch_becomes "srgb(0,128,255)" || fail "FF8000 painted $(swatch)"

# FF00000F through the integer field (the hex field takes six digits).
type_into 70 82 -16777201
click 177 83 # << To Hex, beside the integer
click 277 35
face=$(pixel 4 4)
swatch_becomes "$face" || fail "FF00000F painted $(swatch), the window face is $face"

# The system colour dialog, picked by its title and owned by the program.
dialog() { xdotool search --onlyvisible --name '^Color$' 2>/dev/null | head -n 1; }
open_dialog() {
  click 276 108 "$1"
  wine_window Color >/dev/null || fail "the swatch opened no colour dialog"
}
dialog_cell() { # a basic colour cell: column, row
  local d x y
  d=$(dialog)
  eval "$(xwininfo -id "$d" | awk -F: '/Absolute upper-left X/ { print "x=" $2 } /Absolute upper-left Y/ { print "y=" $2 }' | tr -d ' ')"
  echo $((x + 19 + 30 * $1)) $((y + 32 + 23 * $2))
}
no_dialog() { [ -z "$(dialog)" ]; }
closed() { wait_until no_dialog || fail "the dialog stayed open"; }

open_dialog 1
read -r cx cy < <(dialog_cell 5 4)
import -window root "$wine_root/screen.png"
chosen=$(convert "$wine_root/screen.png" -format "%[pixel:p{$cx,$cy}]" info:)
xdotool mousemove "$cx" "$cy" click 1 key --clearmodifiers Return
closed
swatch_becomes "$chosen" || fail "OK on $chosen left the swatch $(swatch)"

open_dialog 3
read -r cx cy < <(dialog_cell 0 1)
xdotool mousemove "$cx" "$cy" click 1 key --clearmodifiers Escape
closed
[ "$(swatch)" = "$chosen" ] || fail "Cancel changed the swatch to $(swatch)"

xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
wait_exit "$app" || fail "still running after Alt+F4"
app=
[ "$rc" = 0 ] || fail "exit code $rc"
after=$(state)
[ "$before" = "$after" ] || fail "the program changed the user's files or registry:
$(diff <(echo "$before") <(echo "$after"))"

# The uninstaller copies itself away and returns at once; its copy removes
# the folder, the Start menu entry and the Apps entry, in its own order.
"$wine" 'C:\Program Files\Huevane\uninstall.exe' /S || fail "uninstaller exit code $?"
uninstalled() {
  [ ! -e "$folder" ] && [ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Huevane.lnk" ] &&
    ! "$wine" reg query "$key" >/dev/null 2>&1
}
wait_until uninstalled || true
[ -e "$folder" ] && fail "left behind: $(find "$folder")"
[ -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Huevane.lnk" ] && fail "Start menu entry left"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "uninstall entry left"
echo "installed, converted, system colour and dialog (OK and Cancel), exit 0, nothing written, uninstalled"
