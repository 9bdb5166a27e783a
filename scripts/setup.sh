#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the program and the tests need,
# but only those that are missing, so a second run costs a dpkg query.
# As root it uses apt-get, otherwise sudo apt-get; a user who has neither
# gets the list of packages to ask for, and nothing is changed.
#   scripts/setup.sh [win | root]
# root: only what scripts/root.sh needs to make a root of another release
# (the Windows build on a release whose Qt is older than the one it builds).
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libx11-dev
  fonts-dejavu-core
  xvfb x11-utils x11-xserver-utils xdotool imagemagick openbox iproute2
  desktop-file-utils appstream libxml2-utils bc
  # The fuzzers' compiler and run-time; the sources' formatter
  clang libclang-rt-dev clang-format
  # Wayland sessions: Qt's Wayland plugin, headless weston (its module API for
  # the tests' closer is looked up below), the desktop portal with a Python
  # test back end
  qt6-wayland weston xdg-desktop-portal dbus-daemon python3-dbus python3-gi
  # The accessibility bus and a screen reader's client library, gdbus to
  # switch the bus on
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin
  # The window asks the X11 window manager for its frame before it opens,
  # and fontconfig which face stands in for its font
  libxcb1-dev libfontconfig-dev
  # The catalogues (qt_add_translations: lupdate, lrelease); Qt's own
  # Russian texts; the locales the tests make for their sessions
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
  # The screen reader the tests listen through, its speech server and voice
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # The Debian package (make deb): its build tools and lintian; reuse lint;
  # the tests' sealed sessions (a private bus, and python3 for the reaper);
  # git, which says what the tree's files are (a root's copy has none)
  build-essential debhelper dpkg-dev lintian reuse dbus-daemon python3 git
  # make soak: the suite under a load of the machine's own size
  stress-ng
)

# The Windows build (make win, and CI where it runs on this machine; on a
# release with an older Qt it runs in a root, which has them): the cross
# compiler, Wine to run its tests, NSIS for the installer, zip, and what
# Qt's source needs to unpack.
if [ "${1:-}" = win ] || { [ -n "${CI:-}" ] && bash "$(dirname "$0")/win.sh" --here; }; then
  packages+=(g++-mingw-w64-x86-64-posix ninja-build wine64 fonts-wine nsis zip dpkg-dev patch xz-utils)
fi
[ "${1:-}" = root ] && packages=(debootstrap)

# Names that differ between releases are asked of the package system, not
# guessed: weston's module API is libweston-<its major version>-dev, and
# from weston 13 on weston.pc moved to weston-dev. What is installed answers
# first, so a set-up with nothing missing reads no package lists.
# Root, or sudo asked only once something is to be installed: as=(sudo).
as=()
may_install() {
  [ "$(id -u)" -eq 0 ] || [ ${#as[@]} -gt 0 ] && return
  command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; } && as=(sudo)
}
lists_read=
[ "${1:-}" = root ] || {
names=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 'libweston-*-dev' weston-dev 2>/dev/null | awk '$1 == "ii" { print $2 }' || true)
if [ -z "$names" ]; then
  if [ -z "$(apt-cache pkgnames libweston- 2>/dev/null)" ] && may_install; then
    "${as[@]}" apt-get update -q
    lists_read=yes
  fi
  names=$(apt-cache pkgnames libweston- | grep -E '^libweston-[0-9]+-dev$' | sort -V | tail -n 1 || true)
  apt-cache show weston-dev >/dev/null 2>&1 && names+=" weston-dev"
fi
read -r -a names <<<"${names:-libweston-dev}"
packages+=("${names[@]}")
}

missing=()
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '$1 == "ii" { print $2 }' || true)
for p in "${packages[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] || grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! may_install; then
  cat >&2 <<EOF

Huevane needs Debian packages that are not installed, and installing them
needs root or sudo. Ask your administrator to run:

  apt-get install --no-install-recommends ${missing[*]}

then run this command again. Nothing has been built or changed.
EOF
  exit 1
fi
echo "Installing: ${missing[*]}"
[ -n "$lists_read" ] || "${as[@]}" apt-get update -q
"${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
