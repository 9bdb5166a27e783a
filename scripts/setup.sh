#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the program and the tests need,
# but only those that are missing, so a second run costs a dpkg query.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libx11-dev
  fonts-dejavu-core
  xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick openbox
  desktop-file-utils appstream bc
  clang libclang-rt-14-dev
  # Wayland sessions: Qt's Wayland plugin, headless weston (and its module API
  # for the tests' closer), the desktop portal with a Python test back end
  qt6-wayland weston libweston-10-dev xdg-desktop-portal dbus-daemon python3-dbus python3-gi
  # The accessibility bus and a screen reader's client library, gdbus to
  # switch the bus on
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
