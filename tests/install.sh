#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Installs into a scratch prefix and checks that every file lands in its
# standard place and passes the desktop's own validators.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
enter_session -- "$@"
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/huevane \
         share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/32x32/apps/$id.png; do
  [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"1.0.0.0\"" "$prefix/share/metainfo/$id.metainfo.xml"
identify -format '%w %h %k\n' "$prefix/share/icons/hicolor/32x32/apps/$id.png" |
  awk '{ if ($1 != 32 || $2 != 32 || $3 > 16) { print "icon is " $0; exit 1 } }'
echo "installed files are in place and valid"
