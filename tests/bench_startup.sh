#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT
# The start-up benchmark's report, from planned figures: a stand-in for its
# timer gives each run's start-up and peak memory, or under callgrind its
# instruction count, and the report prints their medians and the ratios to
# the floor with every digit, for an even number of runs (a median half-way
# between two figures) and in a Russian session (a decimal comma) too.
#   tests/bench_startup.sh BENCH_SCRIPT LOCALES
set -euo pipefail
bench=$1 locales=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
mkdir -p "$build/bench" "$build/window" "$work/bin" "$work/figures"
: >"$build/window/huevane"
: >"$build/bench/huevane_floor"
# callgrind is never run: the stand-in timer writes its profile
printf '#!/bin/sh\nexit 1\n' >"$work/bin/valgrind"
cat >"$build/bench/startup_timer" <<'TIMER'
#!/usr/bin/env bash
# startup_timer NAME PROGRAM [ARGS...]: the next line of $FIGURES/<program's
# name>, "ms KiB instructions"; the instructions go into the profile asked for
set -euo pipefail
kind=$(basename "${@: -1}")
n=$(($(cat "$FIGURES/$kind.used" 2>/dev/null || echo 0) + 1))
echo "$n" >"$FIGURES/$kind.used"
read -r ms kib instructions < <(sed -n "${n}p" "$FIGURES/$kind")
for arg; do
  case $arg in --callgrind-out-file=*) printf 'events: Ir\nsummary: %s\n' "$instructions" >"${arg#*=}" ;; esac
done
echo "$ms $kib"
TIMER
chmod +x "$build/bench/startup_timer" "$work/bin/valgrind"

# Two runs after a warm-up, without and with the window manager.
plan() { # warm-up line, first run, second run
  printf '%s\n' "$@" "$@"
}
plan '999 99999 999999999' '30.5 28001 90116150' '31.5 28002 90116151' >"$work/figures/program"
plan '999 99999 999999999' '20.0 28000 90758865' '20.0 28000 90758865' >"$work/figures/floor"
mv "$work/figures/floor" "$work/figures/huevane_floor"
mv "$work/figures/program" "$work/figures/huevane"

wall=('  start-up (ms):  program 31.0  floor 20.0  ratio 1.550'
  '  peak RSS (KiB): program 28002  floor 28000  ratio 1.000')
instructions=('  instructions:   program 90116150  floor 90758865  ratio 0.9929')
status=0
for locale in C.UTF-8 ru_RU.UTF-8; do
  for mode in wall instructions; do
    rm -f "$work/figures/"*.used
    profiles=
    [ "$mode" = wall ] || profiles=$work/profiles
    report=$(FIGURES=$work/figures PATH=$work/bin:$PATH LOCPATH=$locales HUEVANE_SESSION_LOCALE=$locale \
      HUEVANE_BENCH_CALLGRIND=$profiles bash "$bench" "$build" 2 2>&1) || {
      echo "$locale, $mode: the benchmark failed:"; echo "$report"; status=1; continue; }
    declare -n expected=$mode
    for section in no-wm openbox; do
      got=$(awk -v s="$section:" '$0 == s { on = 1; next } /^[a-z-]+:$/ { on = 0 } on' <<<"$report")
      want=$(printf '%s\n' "${expected[@]}")
      if [ "$got" != "$want" ]; then
        echo "$locale, $mode, $section: the report says"; echo "$got"; echo "where it should say"; echo "$want"
        status=1
      fi
    done
  done
done
[ "$status" = 0 ] && echo "every report as planned"
exit "$status"
