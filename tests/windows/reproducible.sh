#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The same build packed twice, seconds apart, by windows/package.sh gives the
# same installer and zip to the byte, and SHA256SUMS that check them. The
# packing runs in a scratch folder beside links to the build, so the build's
# own stage and dist/ are left alone.
#   tests/windows/reproducible.sh QTDIR PROGRAM_BUILDDIR
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/huevane-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
ln -s "$(realpath "$1")" "$scratch/qt"
ln -s "$(realpath "$2")" "$scratch/huevane"

pack() { bash "$src/windows/package.sh" "$scratch" "$scratch/$1" >"$scratch/$1.log" 2>&1 || { cat "$scratch/$1.log"; exit 1; }; }
pack first
# Past the zip's two-second clock, so that a time taken from the clock shows.
sleep 2.1
pack second

fail=
for f in "$scratch"/first/*; do
  name=$(basename "$f")
  cmp -s "$f" "$scratch/second/$name" || { echo "FAIL: $name differs: $(cmp "$f" "$scratch/second/$name" || true)"; fail=1; }
done
[ -f "$scratch/first/SHA256SUMS" ] || { echo "FAIL: no SHA256SUMS"; exit 1; }
(cd "$scratch/first" && sha256sum --quiet -c SHA256SUMS) || { echo "FAIL: SHA256SUMS does not check"; exit 1; }
[ "$(wc -l <"$scratch/first/SHA256SUMS")" = 2 ] || { echo "FAIL: SHA256SUMS is not the installer's and the zip's"; exit 1; }
[ -z "$fail" ] || exit 1
cat "$scratch/first/SHA256SUMS"
