#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Lintian on the built packages: no error, no warning, and nothing else it
# shows by default either.
#   tests/deb_lintian.sh DEBDIR
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/appstream.sh"
enter_session -- "$@"
shopt -s nullglob
debs=("$1"/huevane_*.deb "$1"/huevane-dbgsym_*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "no package in $1"; exit 1; }
echo "lintian --fail-on error,warning ${debs[*]##*/}"
rc=0
report=$(lintian --fail-on error,warning "${debs[@]}" 2>&1) || rc=$?
# lintian's own notice when run as root is about lintian, not the package
report=$(grep -v '^running with root privileges is not recommended!$' <<<"$report" || true)
# Its AppStream check fails on any note of appstreamcli's; the one the
# project accepts (lib/appstream.sh) is let through, and only that one: the
# same validator, on the package's files, must find nothing else.
appstream_hint='W: huevane: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
if grep -qxF "$appstream_hint" <<<"$report"; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  dpkg-deb -x "$1"/huevane_*.deb "$tree"
  appstream_passes validate-tree --no-net "$tree" || exit 1
  report=$(grep -vxF "$appstream_hint" <<<"$report" || true)
  [ -n "$report" ] || rc=0
fi
[ -z "$report" ] || { echo "$report"; exit 1; }
[ "$rc" = 0 ] || { echo "lintian failed with $rc"; exit 1; }
echo "lintian: nothing to report"
