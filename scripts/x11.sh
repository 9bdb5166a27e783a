# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program on an X server.

# Starts an X server of its own with one screen of the given size (WxH),
# on a display number it picks itself, so no two runs race for one; sets
# DISPLAY, and its pid is in $xserver.
start_x_server() {
  local fifo
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xserver=$!
  local number
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$number
}

# Starts openbox and waits until it manages windows; its pid is in $wm.
# Up to thirty seconds: on a loaded machine ten were seen not to be enough.
start_window_manager() {
  # its cache (a log of each session) in the session's folder, not the home
  XDG_CACHE_HOME=${XDG_RUNTIME_DIR:-$(mktemp -d)}/openbox-cache openbox >/dev/null 2>&1 & wm=$!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "the window manager did not start" >&2
  return 1
}

# The id of the program's top-level window with this title, if any.
window_id() {
  xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\": (\"huevane\"" 'index($0, t) { print $1 }' | head -n 1
}

# Waits up to ten seconds for that window to be on screen and prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(window_id "$1") || true
    if [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
