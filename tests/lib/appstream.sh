# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the tests that run AppStream's validator.
#   appstream_passes validate|validate-tree [OPTIONS] PATH
#       runs appstreamcli with these arguments and prints its report; fails
#       unless it passes, or the one note that fails it is
#       $appstream_accepted. AppStream 1.0 warns of a missing
#       <url type="homepage">: the project has no homepage, and an invented
#       address would be worse than the note (the README says so).

appstream_accepted=url-homepage-missing

appstream_passes() {
  local report rc=0 failing
  report=$(appstreamcli "$@" 2>&1) || rc=$?
  echo "$report"
  [ "$rc" = 0 ] && return 0
  # The notes that fail validation are the errors and warnings: E: and W:
  failing=$(grep -E "^ *[EW]: " <<<"$report" || true)
  if [ -n "$failing" ] && ! grep -vqE "^ *W: [^ ]+: $appstream_accepted\$" <<<"$failing"; then
    echo "(accepted: $appstream_accepted, the project has no homepage)"
    return 0
  fi
  echo "appstreamcli $1 failed with $rc"
  return 1
}
