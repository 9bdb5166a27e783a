# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the package's build and its tests: which Debian release a
# package is for, said in its version as Debian says it of its own rebuilds
# for a stable release: 1.0.0+deb12 for Debian 12, 1.0.0+deb13 for Debian 13.
# A later release sorts later, so an upgrade of the system upgrades the
# package too.
#   release_suffix [OS_RELEASE]      +deb<major> of this machine (from
#                                    /etc/os-release); nothing on a release
#                                    without a number (testing, unstable) or
#                                    another distribution
#   release_of_version VERSION       the <major> a version says, or nothing

release_suffix() {
  local ID= VERSION_ID=
  # shellcheck disable=SC1090
  source <(grep -E '^(ID|VERSION_ID)=' "${1:-/etc/os-release}")
  [ "$ID" = debian ] && [ -n "$VERSION_ID" ] && echo "+deb${VERSION_ID%%.*}"
  return 0
}

release_of_version() {
  [[ $1 =~ \+deb([0-9]+)$ ]] && echo "${BASH_REMATCH[1]}"
  return 0
}
