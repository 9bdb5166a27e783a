#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Alternates the program and the plain-Qt floor under one Xvfb, many runs in
# one go, first without a window manager and then with openbox on the same
# display, and prints for each the medians of start-up (exec to first
# painted window) and peak resident memory, and the program's ratio to the
# floor; and how many font faces fontconfig offers, which is what looking
# up a font costs. HUEVANE_BENCH_FONTS names a folder of more fonts to offer
# besides the machine's (a desktop's, say).
# HUEVANE_BENCH_CALLGRIND names a folder: each run then goes under callgrind
# instead, which counts the instructions to the first paint (the same count,
# give or take a few tenths of a per cent, however loaded the machine), and
# leaves its profiles there for callgrind_annotate.
# The session speaks C.UTF-8, or the locale in HUEVANE_SESSION_LOCALE (found
# through LOCPATH if the system lacks it; the tests make ru_RU and en_GB):
#   HUEVANE_SESSION_LOCALE=ru_RU.UTF-8 LOCPATH=build/tests/locales bench/startup.sh build 40
# Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
build=$(realpath "${1:-build}") runs=${2:-30}
extra_fonts=${HUEVANE_BENCH_FONTS:+$(realpath "$HUEVANE_BENCH_FONTS")}
# a session of its own, as for the tests: no bus autolaunched, nothing left
source "$(dirname "$0")/../tests/lib/x11.sh"
enter_session -- "$build" "$runs"

xserver= wm=
trap 'kill $wm $xserver 2>/dev/null || true' EXIT
if [ -n "$extra_fonts" ]; then
  printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">' \
    '<fontconfig>' '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>' \
    "  <dir>$extra_fonts</dir>" '</fontconfig>' >"$XDG_RUNTIME_DIR/fonts.conf"
  export FONTCONFIG_FILE=$XDG_RUNTIME_DIR/fonts.conf
  fc-cache >/dev/null 2>&1 || true
fi
start_x_server 1024x768 -br
unset QT_QPA_PLATFORM
timer=$build/bench/startup_timer
out=$XDG_RUNTIME_DIR/bench
mkdir "$out"
profiles=${HUEVANE_BENCH_CALLGRIND:+$(realpath -m "$HUEVANE_BENCH_CALLGRIND")}
[ -z "$profiles" ] || mkdir -p "$profiles"
printf 'font faces:     %d\n' "$(fc-list | wc -l)"
printf 'runs each:      %d, %s\n' "$runs" "$LANG"

# all digits kept: awk's own print rounds to six
median() { LC_ALL=C sort -n | LC_ALL=C awk '{ v[NR] = $1 } END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# instructions to the first paint: the timer ends valgrind as soon as the
# window is painted, and callgrind writes its profile on the way out
count() { # label kind program
  local profile
  profile=$(mktemp "$profiles/$1.$2.XXXX")
  "$timer" Huevane "$(command -v valgrind)" -q --tool=callgrind --callgrind-out-file="$profile" "$3" >/dev/null
  awk '/^(summary|totals):/ { print $2; exit }' "$profile"
}
measure() { # label
  local label=$1 pt ft pm fm
  # One warm-up each, so both find the same caches.
  "$timer" Huevane "$build/window/huevane" >/dev/null
  "$timer" Huevane "$build/bench/huevane_floor" >/dev/null
  for _ in $(seq "$runs"); do
    if [ -n "$profiles" ]; then
      count "$label" program "$build/window/huevane" >>"$out/$label.program"
      count "$label" floor "$build/bench/huevane_floor" >>"$out/$label.floor"
    else
      "$timer" Huevane "$build/window/huevane" >>"$out/$label.program"
      "$timer" Huevane "$build/bench/huevane_floor" >>"$out/$label.floor"
    fi
  done
  pt=$(cut -d' ' -f1 "$out/$label.program" | median) ft=$(cut -d' ' -f1 "$out/$label.floor" | median)
  echo "$label:"
  # the figures in C's notation, whatever the session speaks
  if [ -n "$profiles" ]; then
    LC_ALL=C printf '  instructions:   program %.0f  floor %.0f  ratio %.4f\n' "$pt" "$ft" "$(echo "$pt / $ft" | bc -l)"
    return
  fi
  pm=$(cut -d' ' -f2 "$out/$label.program" | median) fm=$(cut -d' ' -f2 "$out/$label.floor" | median)
  LC_ALL=C printf '  start-up (ms):  program %.1f  floor %.1f  ratio %.3f\n' "$pt" "$ft" "$(echo "$pt / $ft" | bc -l)"
  LC_ALL=C printf '  peak RSS (KiB): program %.0f  floor %.0f  ratio %.3f\n' "$pm" "$fm" "$(echo "$pm / $fm" | bc -l)"
}

measure no-wm
start_window_manager
measure openbox
