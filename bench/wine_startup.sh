#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows program against the plain-Qt floor, alternated under one Wine
# (its wineserver kept warm) on Xvfb with openbox, both run from the same
# program folder with the same DLLs, timed from exec to the first painted
# window by the Linux build's timer. Prints medians and the ratio.
# Usage: bench/wine_startup.sh [linux build] [windows build] [runs]
set -euo pipefail
build=$(realpath "${1:-build}") winbuild=$(realpath "${2:-build-win}") runs=${3:-20}
here=$(dirname "$0")
source "$here/../tests/lib/x11.sh"
source "$here/../tests/windows/wine-session.sh"
enter_session -- "$build" "$winbuild" "$runs"

xserver= wm=
trap 'end_wine_session; kill $wm $xserver 2>/dev/null || true' EXIT
start_wine_session
start_x_server 1024x768 -br
start_window_manager
timer=$build/bench/startup_timer
# The prefix made before the clock runs, and its wineserver kept up between
# the runs, as on a desktop where Wine is in use.
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot -i >/dev/null 2>&1
folder=$WINEPREFIX/drive_c/bench
cp -r "$winbuild/stage/Huevane" "$folder"
cp "$winbuild/huevane/bench/huevane_floor.exe" "$folder/"
out=$wine_root/times
mkdir "$out"

"$timer" Huevane "$wine" 'C:\bench\huevane.exe' >/dev/null
"$timer" Huevane "$wine" 'C:\bench\huevane_floor.exe' >/dev/null
for _ in $(seq "$runs"); do
  "$timer" Huevane "$wine" 'C:\bench\huevane.exe' >>"$out/program"
  "$timer" Huevane "$wine" 'C:\bench\huevane_floor.exe' >>"$out/floor"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pt=$(cut -d' ' -f1 "$out/program" | median) ft=$(cut -d' ' -f1 "$out/floor" | median)
printf 'runs each:      %d, under %s\n' "$runs" "$("$wine" --version)"
printf 'start-up (ms):  program %.1f  floor %.1f  ratio %.3f\n' "$pt" "$ft" "$(echo "$pt / $ft" | bc -l)"
