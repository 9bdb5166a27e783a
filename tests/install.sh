#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Installs into a scratch prefix and checks that every file lands in its
# standard place and passes the desktop's own validators.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/appstream.sh"
enter_session -- "$@"
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

sizes="16 24 32 48 64 128 256"
for f in bin/huevane \
         share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         $(for n in $sizes; do echo "share/icons/hicolor/${n}x$n/apps/$id.png"; done); do
  [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstream_passes validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
# one version: the package's, in its changelog
version=$(sed -n '1s/^[^(]*(\([^)-]*\).*/\1/p' "$(dirname "$0")/../debian/changelog")
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo's release is not $version"; exit 1; }
# each size drawn at its size, with an alpha channel; the scalable one is SVG
for n in $sizes; do
  identify -format '%w %h %A\n' "$prefix/share/icons/hicolor/${n}x$n/apps/$id.png" |
    awk -v n="$n" '{ if ($1 != n || $2 != n || $3 == "Undefined" || $3 == "False") { print "icon " n ": " $0; exit 1 } }'
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
# Russian beside the English, as the menu and the software centre read them
# (debian/control's description stays English, as Debian wants).
for key in GenericName Comment Keywords; do
  grep -q "^$key\[ru\]=." "$prefix/share/applications/$id.desktop" || { echo "no $key[ru] in the launcher entry"; exit 1; }
done
for element in summary p; do
  grep -q "<$element xml:lang=\"ru\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "no Russian $element in the metainfo"; exit 1; }
done
echo "installed files are in place and valid"
