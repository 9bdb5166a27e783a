# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Sourced: a Wine session of its own. start_wine_session makes a fresh 64-bit
# Wine prefix and a scratch home in a folder of its own; end_wine_session
# ends every Windows process of that prefix, its wineserver, and removes the
# folder. $wine runs a program there.

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

start_wine_session() {
  wine_root=$(mktemp -d "${TMPDIR:-/tmp}/huevane-wine.XXXXXX")
  export WINEPREFIX=$wine_root/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko to install, no launcher entries written into the home.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME=$wine_root/home XDG_CONFIG_HOME=$wine_root/home/.config XDG_CACHE_HOME=$wine_root/home/.cache \
    XDG_DATA_HOME=$wine_root/home/.local/share XDG_RUNTIME_DIR=$wine_root/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # Wine draws Direct3D (which Qt's DLLs import) with the host's OpenGL,
  # whose shader cache would go into the home; a desktop has that cache
  # already, so it goes with the session's runtime folder.
  export MESA_SHADER_CACHE_DIR=$XDG_RUNTIME_DIR/mesa
}

# Wine hands no QT_* variable on to Windows programs (they would be the
# host Qt's); the user's environment in the prefix's registry does reach them.
pass_qt_environment() {
  local name
  for name in $(compgen -e | grep '^QT_' || true); do
    "$wine" reg add 'HKCU\Environment' /v "$name" /d "${!name}" /f >/dev/null
  done
}

end_wine_session() {
  [ -n "${wine_root:-}" ] || return 0
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  rm -rf "$wine_root"
  wine_root=
}

# The id of the visible window titled TITLE (exactly), once there is one
# (wait_until, from the harness).
wine_window() {
  local title=$1 id=
  wait_until eval 'id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) && [ -n "$id" ]' ||
    return 1
  echo "$id"
}
