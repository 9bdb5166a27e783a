#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Alternates the program and the plain-Qt floor under one Xvfb, many runs in
# one go, and prints the medians of start-up (exec to first painted window)
# and peak resident memory, and the program's ratio to the floor.
# Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
build=$(realpath "${1:-build}") runs=${2:-30}
# a session of its own, as for the tests: no bus autolaunched, nothing left
source "$(dirname "$0")/../tests/lib/x11.sh"
enter_session -- "$build" "$runs"

xserver=
trap 'kill $xserver 2>/dev/null || true' EXIT
start_x_server 1024x768 -br
unset QT_QPA_PLATFORM
timer=$build/bench/startup_timer
out=$XDG_RUNTIME_DIR/bench
mkdir "$out"

# One warm-up each, so both find the same caches.
"$timer" Huevane "$build/window/huevane" >/dev/null
"$timer" Huevane "$build/bench/huevane_floor" >/dev/null
for _ in $(seq "$runs"); do
  "$timer" Huevane "$build/window/huevane" >>"$out/program"
  "$timer" Huevane "$build/bench/huevane_floor" >>"$out/floor"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pt=$(cut -d' ' -f1 "$out/program" | median) ft=$(cut -d' ' -f1 "$out/floor" | median)
pm=$(cut -d' ' -f2 "$out/program" | median) fm=$(cut -d' ' -f2 "$out/floor" | median)
printf 'runs each:      %d\n' "$runs"
printf 'start-up (ms):  program %.1f  floor %.1f  ratio %.3f\n' "$pt" "$ft" "$(echo "$pt / $ft" | bc -l)"
printf 'peak RSS (KiB): program %d  floor %d  ratio %.3f\n' "$pm" "$fm" "$(echo "$pm / $fm" | bc -l)"
