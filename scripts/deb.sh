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
source "$src/scripts/release.sh"
copy_source_tree "$src" "$work/huevane"

# The release the package is built for goes into its version (scripts/
# release.sh): an entry on top of the copy's changelog, as for a rebuild.
# It is dated a second after the entry below it: later, as lintian wants,
# and the same for every build of the same tree, so the package is too.
suffix=$(release_suffix)
if [ -n "$suffix" ]; then
  changelog=$work/huevane/debian/changelog
  version=$(dpkg-parsechangelog -l "$changelog" -S Version)
  maintainer=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
  date=$(LC_ALL=C date -u -R -d "@$(($(dpkg-parsechangelog -l "$changelog" -S Timestamp) + 1))")
  codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
  {
    echo "huevane ($version$suffix) ${codename:-unstable}; urgency=medium"
    echo
    echo "  * Built for Debian ${suffix#+deb}${codename:+ ($codename)}."
    echo
    echo " -- $maintainer  $date"
    echo
    cat "$changelog"
  } >"$changelog.new"
  mv "$changelog.new" "$changelog"
fi

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
profiles=()
case " $DEB_BUILD_OPTIONS " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
(cd "$work/huevane" && dpkg-buildpackage -us -uc -b --jobs-try=auto "${profiles[@]}")

mkdir -p "$out"
rm -f "$out"/huevane_*.deb "$out"/huevane-dbgsym_*.deb
mv "$work"/*.deb "$out"/
ls -l "$out"/*.deb
