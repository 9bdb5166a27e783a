# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program on an X server. Whatever
# they start here the session ends with them; their own traps only make the
# order tidy.
#   start_x_server WxH [XVFB ARG...]
#       an Xvfb of its own on a display number it picks itself (no two runs
#       race for one); sets DISPLAY, its pid is in $xserver.
#   start_window_manager [COMMAND...]
#       openbox, or COMMAND (tests/slow_wm.c), once it manages windows; its
#       pid is in $wm.
#   window_id TITLE        the id of the program's top-level window TITLE
#   wait_window TITLE      waits for it to be on screen, prints its id
#   frame_geometry WIN     "x y width height" of the window's frame, once the
#                          window manager has told the frame
#   wait_frame WIN CHECK   waits until `CHECK x y width height` holds for the
#                          frame (the window manager or the program may still
#                          move it); prints the frame as it was last seen
#   client_size WIN        "WIDTHxHEIGHT" of the window itself
#   close_window WIN PID   Alt+F4 on the window, as a user closes it; waits
#                          for the program PID to end, its exit code in $rc
#   connected_to_x PID     whether PID holds a connection to this X server
# Each wait is for a state of the server, bounded by wait_until's minute.

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

start_x_server() {
  local size=$1 fifo number
  shift
  fifo=$(mktemp -u) && mkfifo "$fifo"
  # -noreset: a server resets when its last client leaves, and drops a
  # client that connects meanwhile ("could not connect to display"); the
  # tests' clients come and go (xprop, xdotool, a window manager starting).
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 & xserver=$!
  read -r -t 60 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$number
  # xdotool's first key on a new server changes the keyboard map, once; a
  # window manager reloads its key bindings then, and a key sent meanwhile
  # (Alt+F4) goes past it to the window. The map changes before any runs.
  xdotool keyup shift
}

wm_named() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }
wm_ready() { wm_named || gone "$wm"; }

# openbox names itself on the root once it holds the screen, before the
# rest of its start-up; a window mapped then was seen, now and then, never
# to be mapped or focused. It is ready once it has done what a client asks
# of it from its event loop: activate a window of ours, which then goes.
wm_focuses_new_windows() {
  local probe id= name=huevane-wm-probe-$$ rc=0
  xev -geometry 10x10 -name "$name" >/dev/null 2>&1 & probe=$!
  probe_focused() {
    id=$(xdotool search --name "^$name\$" 2>/dev/null | head -n 1) && [ -n "$id" ] || return 1
    [[ $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null) == *"$(printf '0x%x' "$id")" ]] && return 0
    # asked again until it is done: a request read in its start-up waits
    xdotool windowactivate "$id" >/dev/null 2>&1
    return 1
  }
  probe_gone() { ! xwininfo -id "$id" >/dev/null 2>&1; }
  wait_until probe_focused || rc=1
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  [ -z "$id" ] || wait_until probe_gone || rc=1
  return $rc
}

start_window_manager() {
  local log=$XDG_RUNTIME_DIR/openbox.log status
  [ $# -gt 0 ] || set -- openbox
  # openbox's cache (a log of each session) in the session's folder, not the home
  XDG_CACHE_HOME=$XDG_RUNTIME_DIR/openbox-cache "$@" >"$log" 2>&1 & wm=$!
  if wait_until wm_ready && wm_named; then
    [ "${1##*/}" != openbox ] || wm_focuses_new_windows || {
      echo "the window manager did not start: openbox named itself but focused no new window" >&2
      cat "$log" >&2
      return 1
    }
    return 0
  fi
  # which of the two: it ended, or it is still starting
  if gone "$wm"; then
    wait $wm && status=0 || status=$?
    echo "the window manager did not start: ${1##*/} ended with $status" >&2
  else
    echo "the window manager did not start: ${1##*/} runs but manages no windows yet" >&2
  fi
  cat "$log" >&2
  return 1
}

window_id() {
  xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\": (\"huevane\"" 'index($0, t) { print $1 }' | head -n 1
}

viewable() {
  local id
  id=$(window_id "$1") || true
  [ -n "$id" ] && [[ $(xwininfo -id "$id" 2>/dev/null) == *'Map State: IsViewable'* ]] && echo "$id"
}

wait_window() {
  local title=$1 id
  wait_until eval 'id=$(viewable "$title")' || return 1
  echo "$id"
}

# The frame's place is the window's own less its offset in the frame (or,
# where the window manager does not reparent, the borders it tells); its
# size the window's and those borders.
frame_now() {
  local win=$1 extents l r t b x y w h
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' '/=/ { gsub(/,/, "", $2); print $2 }')
  [ -n "$extents" ] || return 1
  read -r l r t b <<<"$extents"
  read -r x y w h < <(xwininfo -id "$win" -children -stats | awk -v l="$l" -v t="$t" -F: '
    /Absolute upper-left X/ { ax = $2 } /Absolute upper-left Y/ { ay = $2 }
    /Relative upper-left X/ { rx = $2 } /Relative upper-left Y/ { ry = $2 }
    /Width/ { w = $2 } /Height/ { h = $2 } /Parent window id:.*the root window/ { root = 1 }
    END { if (root) { rx = l; ry = t } print ax - rx, ay - ry, w + 0, h + 0 }')
  echo "$x $y $((w + l + r)) $((h + t + b))"
}

frame_geometry() {
  local win=$1 frame
  wait_until eval 'frame=$(frame_now "$win")' || { echo "window $win was never framed" >&2; return 1; }
  echo "$frame"
}

wait_frame() {
  local win=$1 frame=
  shift
  frame_holds() { frame=$(frame_now "$win") && "$@" $frame; }
  wait_until frame_holds "$@" && { echo "$frame"; return 0; }
  echo "${frame:-never framed}"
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

# The server's end of each of its connections names the display; its peer
# is a socket of the client's.
connected_to_x() {
  local sockets
  sockets=$(find /proc/"$1"/fd -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
  [ -n "$sockets" ] || return 1
  # (awk reads all that ss writes: a reader that stops early fails the pipe)
  ss -xn | awk -v s="X11-unix/X${DISPLAY#:}" -v mine="$(echo $sockets)" '
    BEGIN { n = split(mine, m, " "); for (i = 1; i <= n; i++) ours[m[i]] = 1 }
    $5 ~ s "$" && ($8 in ours) { found = 1 }
    END { exit !found }'
}
