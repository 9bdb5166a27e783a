#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The real program's command line: --help and --version print and end it
# with 0 with no display at all; an unknown option or any other word is
# named on standard error and ends it with 1 before a window opens (a
# window would keep it running); Qt's own options are taken by Qt, and the
# window opens with them as without.
#   tests/command_line.sh PROGRAM VERSION LOCALES
set -euo pipefail
program=$1 version=$2 locales=$3
source "$(dirname "$0")/lib/x11.sh"
enter_session -- "$@"

failed=0
out=$XDG_RUNTIME_DIR/stdout err=$XDG_RUNTIME_DIR/stderr

# row NAME STATUS STDOUT STDERR [VAR=VALUE...] -- ARG...
# Runs the program with no display and no platform chosen, unless a VAR says
# otherwise. It must end (within wait_exit's minute) with STATUS, its
# standard output and standard error, each read as one line, matching the
# extended regular expressions STDOUT and STDERR ("" for nothing at all).
row() {
  local name=$1 status=$2 want_out=$3 want_err=$4 vars=() pid got_out got_err
  shift 4
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" "$program" "$@" >"$out" 2>"$err" & pid=$!
  if ! wait_exit "$pid"; then
    kill "$pid"; wait "$pid" || true
    echo "FAIL $name: still running after a minute"
    failed=1
    return
  fi
  got_out=$(tr '\n' ' ' <"$out") got_err=$(tr '\n' ' ' <"$err")
  local faults=()
  [ "$rc" = "$status" ] || faults+=("exit status $rc, not $status")
  if [ -z "$want_out" ]; then [ -z "$got_out" ] || faults+=("output: $got_out")
  else [[ $got_out =~ $want_out ]] || faults+=("output: $got_out"); fi
  if [ -z "$want_err" ]; then [ -z "$got_err" ] || faults+=("error output: $got_err")
  else [[ $got_err =~ $want_err ]] || faults+=("error output: $got_err"); fi
  if [ ${#faults[@]} = 0 ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: $(IFS=';'; echo "${faults[*]}")"
    failed=1
  fi
}

help='^Usage: [^ ]*huevane \[options\] Converts a colour value between hex, integer and RGB bytes\. .* -v, --version '
row "--help, no display" 0 "$help" "" -- --help
row "-h, no display" 0 "$help" "" -- -h
row "--version, no display" 0 "^huevane $version $" "" -- --version
row "-v, no display" 0 "^huevane $version $" "" -- -v
row "--help in a Russian session" 0 "Переводит значение цвета" "" LANG=ru_RU.UTF-8 LOCPATH="$locales" -- --help
# Qt's options are still in the arguments when --version is read: "-reverse"
# is no string of short options holding -v
row "Qt's -reverse before --version, no display" 0 "^huevane $version $" "" -- -reverse --version
row "--help-all lists Qt's options" 0 "-platform <platformName\[:options\]>" "" QT_QPA_PLATFORM=offscreen -- --help-all
row "--bogus named" 1 "" "^huevane: Unknown option 'bogus'\. $" QT_QPA_PLATFORM=offscreen -- --bogus
row "-bogus, a word of one dash, named" 1 "" "^huevane: Unknown option 'bogus'\. $" QT_QPA_PLATFORM=offscreen -- -bogus
# Qt takes -platform (there is no display but offscreen) and -reverse; the
# file name that is left is refused, as the program opens no files
row "-platform offscreen -reverse, then a word" 1 "" "^huevane: Unexpected argument 'colours.txt'\. $" \
  -- -platform offscreen -reverse colours.txt
row "a word in a Russian session" 1 "" "^huevane: Неожиданный аргумент «x»\. $" \
  QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 LOCPATH="$locales" -- x

# With Qt's options alone the window opens, and closes with 0.
xserver= wm= app=
trap 'kill $app $wm $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768
start_window_manager
unset QT_QPA_PLATFORM
"$program" -reverse -style Fusion & app=$!
if win=$(wait_window Huevane) && close_window "$win" $app && [ "$rc" = 0 ]; then
  echo "ok   -reverse -style Fusion: the window opens and closes with 0"
else
  echo "FAIL -reverse -style Fusion: no window, or it did not close with 0"
  failed=1
fi
app=

home_stays_empty || failed=1
exit $failed
