# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program on an X server. Whatever
# they start here the session ends with them; their own traps only make the
# order tidy.
#   start_x_server WxH [XVFB ARG...]
#       an Xvfb of its own on a display number it picks itself (no two runs
#       race for one); sets DISPLAY, its pid is in $xserver.
#   start_window_manager
#       openbox, once it manages windows; its pid is in $wm.
#   window_id TITLE        the id of the program's top-level window TITLE
#   wait_window TITLE      waits up to ten seconds for it to be on screen,
#                          prints its id
#   frame_geometry WIN     "x y width height" of the window's frame, once the
#                          window manager has drawn it and it stays put
#   client_size WIN        "WIDTHxHEIGHT" of the window itself
#   close_window WIN PID   Alt+F4 on the window, as a user closes it; waits up
#                          to five seconds for the program PID to end, its
#                          exit code in $rc

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

start_x_server() {
  local size=$1 fifo number
  shift
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 & xserver=$!
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$number
}

# Up to thirty seconds: on a loaded machine ten were seen not to be enough.
start_window_manager() {
  # its cache (a log of each session) in the session's folder, not the home
  local log=$XDG_RUNTIME_DIR/openbox.log status
  XDG_CACHE_HOME=$XDG_RUNTIME_DIR/openbox-cache openbox >"$log" 2>&1 & wm=$!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 $wm 2>/dev/null || break
    sleep 0.1
  done
  # which of the two: it ended, or it is still starting
  if kill -0 $wm 2>/dev/null; then
    echo "the window manager did not start: openbox runs but manages no windows yet" >&2
  else
    wait $wm && status=0 || status=$?
    echo "the window manager did not start: openbox ended with $status" >&2
  fi
  cat "$log" >&2
  return 1
}

window_id() {
  xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\": (\"huevane\"" 'index($0, t) { print $1 }' | head -n 1
}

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

# The frame's place is the window's own less its offset in the frame; its
# size the window's and the borders the window manager tells.
frame_geometry() {
  local win=$1 last= now extents l r t b x y w h
  for _ in $(seq 30); do
    now=$(xwininfo -id "$win" | awk -F: '
      /Absolute upper-left X/ { ax = $2 } /Absolute upper-left Y/ { ay = $2 }
      /Relative upper-left X/ { rx = $2 } /Relative upper-left Y/ { ry = $2 }
      /Width/ { w = $2 } /Height/ { h = $2 }
      END { print ax - rx, ay - ry, w + 0, h + 0 }')
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | awk -F' = ' '{ gsub(/,/, "", $2); print $2 }')
    if [ -n "$extents" ] && [ "$now" = "$last" ]; then
      read -r l r t b <<<"$extents"
      read -r x y w h <<<"$now"
      echo "$x $y $((w + l + r)) $((h + t + b))"
      return 0
    fi
    last=$now
    sleep 0.1
  done
  echo "the frame of window $win did not settle" >&2
  return 1
}

client_size() {
  xwininfo -id "$1" | awk -F: '/Width/ { w = $2 } /Height/ { h = $2 } END { print w + 0 "x" h + 0 }'
}

close_window() {
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  wait_exit "$2" && return 0
  # which of the two: the close never reached the window, or it did and
  # the program has not ended
  if xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    echo "still running after Alt+F4, its window still on screen" >&2
  else
    echo "still running after Alt+F4, its window closed" >&2
  fi
  return 1
}
