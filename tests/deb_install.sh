#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The built package as a user meets it: installed with apt, its Depends no
# more than the libraries the program links, its files in place, the
# installed program started on an X server and closed, then purged with
# none of its files left behind.
# A package built for another Debian release (its version says which,
# scripts/release.sh) is what a user of this one may be given too: one for
# an earlier release must install and work the same (its Depends name that
# release's library packages, which this one's provide); one for a later
# release must be refused by apt, saying which dependencies it cannot meet,
# with nothing installed.
# Needs root or sudo without a password; skips (77) without, and also when
# huevane is on this machine already: the test never replaces an install.
#   tests/deb_install.sh DEBDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/harness.sh"
enter_session -- "$@"
shopt -s nullglob
debs=("$1"/huevane_*.deb)
[ ${#debs[@]} = 1 ] || { echo "want one huevane_*.deb in $1, found ${#debs[@]}"; exit 1; }
deb=$(realpath "${debs[0]}")
source "$here/../scripts/release.sh"
built_for=$(release_of_version "$(dpkg-deb -f "$deb" Version)")
this=$(release_of_version "$(release_suffix)")

if [ "$(id -u)" = 0 ]; then
  as=()
elif sudo -n true 2>/dev/null; then
  as=(sudo -n)
else
  echo "skipped: installing a package needs root or sudo without a password"
  exit 77
fi

# One run at a time on this machine, whichever build folder it comes from.
lock=${TMPDIR:-/tmp}/huevane-deb-install.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock 9

status() { dpkg-query -W -f='${db:Status-Status}' huevane 2>/dev/null || true; }
case $(status) in
  "" | not-installed) ;;
  *) echo "skipped: huevane is $(status) on this machine; purge it to run this test"; exit 77 ;;
esac

apt=("${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
installed=
log=$(mktemp)
trap 'rm -f "$log"; [ -z "$installed" ] || "${apt[@]}" purge huevane >/dev/null 2>&1 || true' EXIT
echo "apt-get install $deb"
if [ -n "$built_for" ] && [ -n "$this" ] && [ "$built_for" -gt "$this" ]; then
  echo "(built for Debian $built_for, on Debian $this: apt must refuse it)"
  rc=0
  "${apt[@]}" install "$deb" >"$log" 2>&1 || rc=$?
  cat "$log"
  [ "$rc" != 0 ] || { installed=1; echo "apt installed a package of a later release"; exit 1; }
  case $(status) in "" | not-installed) ;; *) echo "huevane is $(status) after the refusal"; exit 1 ;; esac
  grep -q '^ *huevane : Depends: ' "$log" || { echo "apt did not say which dependency it cannot meet"; exit 1; }
  echo "refused with exit code $rc, naming the unmet dependencies; nothing installed"
  exit 0
fi
"${apt[@]}" install "$deb" >"$log" 2>&1 || { cat "$log"; exit 1; }
installed=1
# What apt had to add besides the package itself
awk '/^The following NEW packages/ { on = 1; next } on && /^  / { print "new: " $0; next } { on = 0 }' "$log"
[ "$(status)" = installed ] || { echo "huevane is $(status) after apt-get install"; exit 1; }

# Depends comes from the shared libraries alone: each package named owns a
# library the program links, and each such library's package is named.
depends=$(dpkg-query -W -f='${Depends}' huevane)
echo "Depends: $depends"
if [ "$built_for" != "$this" ]; then
  echo "(built for Debian $built_for: its Depends are that release's names, met here by what provides them)"
else
  named=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (:].*//' | sort -u)
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  linked=$(objdump -p /usr/bin/huevane | awk '$1 == "NEEDED" { print $2 }' | while read -r so; do
    dpkg-query -S "*/$multiarch/$so" | sed 's/[:,].*//' | head -n 1
  done | sort -u)
  [ "$named" = "$linked" ] || { echo "Depends names:"; echo "$named"; echo "the linked libraries come from:"; echo "$linked"; exit 1; }
fi

id=org.huevane.Huevane
for f in /usr/bin/huevane /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
         /usr/share/icons/hicolor/32x32/apps/$id.png /usr/share/man/man1/huevane.1.gz /usr/share/doc/huevane/copyright; do
  [ -f "$f" ] || { echo "missing: $f"; exit 1; }
done
[ "$(command -v "$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)")" = /usr/bin/huevane ] \
  || { echo "the launcher entry does not start /usr/bin/huevane"; exit 1; }
echo "program, launcher entry, metainfo, icon, manual page and copyright in place"

# The installed program, as the package's own autopkgtest starts it.
"$here/../debian/tests/window"

files=$(dpkg -L huevane)
echo "dpkg -L huevane: $(wc -l <<<"$files") paths"
"${apt[@]}" purge huevane >/dev/null
installed=
case $(status) in "" | not-installed) ;; *) echo "huevane is $(status) after purge"; exit 1 ;; esac

# Folders other packages share stay; everything else must be gone.
left=$(while read -r p; do
  [ "$p" = /. ] && continue
  [ -e "$p" ] || [ -L "$p" ] || continue
  [ -d "$p" ] && [ ! -L "$p" ] && dpkg-query -S "$p" >/dev/null 2>&1 && continue
  echo "$p"
done <<<"$files")
[ -z "$left" ] || { echo "left behind after purge:"; echo "$left"; exit 1; }
echo "purged, nothing of its $(wc -l <<<"$files") paths left"
