#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Builds the Debian binary package and puts the .deb files in OUTDIR
# (dist/ by default). dpkg-buildpackage works in a scratch copy of the tree:
# the tree keeps no debian/ build leftovers and its parent folder gets no
# .changes or .buildinfo.
# The package's own check runs the Qt Test programs; `make test` runs all of
# them and more, so this skips it (nocheck) unless DEB_BUILD_OPTIONS is set.
#   scripts/deb.sh [OUTDIR]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$src/dist}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/huevane"

source "$src/tests/lib/tree.sh"
copy_source_tree "$src" "$work/huevane"

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
profiles=()
case " $DEB_BUILD_OPTIONS " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
(cd "$work/huevane" && dpkg-buildpackage -us -uc -b --jobs-try=auto "${profiles[@]}")

mkdir -p "$out"
rm -f "$out"/huevane_*.deb "$out"/huevane-dbgsym_*.deb
mv "$work"/*.deb "$out"/
ls -l "$out"/*.deb
