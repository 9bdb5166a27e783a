# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the tests that run on Wayland.
#   start_weston CLOSER_MODULE LOG_FILE
#       headless weston in $XDG_RUNTIME_DIR, loading the closer module given
#       (if any); exports WAYLAND_DISPLAY once its socket is there, its pid
#       is in $weston.
#   wait_first_frame LOG PID
#       waits until the program PID, logging its Wayland requests to LOG
#       (WAYLAND_DEBUG=1), has its first frame on screen; prints the
#       toplevel's id.
#   close_and_wait PID
#       the compositor closes the windows (the closer module); waits for PID
#       to end, its exit code in $rc.

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Under AddressSanitizer, a full stack for every allocation: Mesa's EGL,
# which Qt's Wayland plugin starts, leaks in a driver that is unloaded
# before the leak check, and only the full stack shows it came from
# libEGL_mesa (suppressed in tests/lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

# WAYLAND_DEBUG writes an object as interface@id, and from libwayland 1.23 on
# as interface#id: a pattern of the logs matches either with $id_mark.
id_mark='[@#]'

start_weston() {
  local socket=wayland-huevane
  weston --backend=headless-backend.so --no-config --socket=$socket --width=1024 --height=768 \
    ${1:+--modules="$1"} --log="$2" >/dev/null 2>&1 & weston=$!
  socket_or_end() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || gone "$weston"; }
  if wait_until socket_or_end && [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
    export WAYLAND_DISPLAY=$socket
    return 0
  fi
  echo "weston did not start:" >&2
  cat "$2" >&2
  return 1
}

# The first frame is a buffer committed after the first configure was
# acknowledged: only then does the compositor have a window to close.
first_frame() {
  toplevel=$(sed -n "s/.*get_toplevel(new id xdg_toplevel$id_mark\\([0-9]*\\)).*/\\1/p" "$1" | head -n 1)
  [ -n "$toplevel" ] && grep -q 'ack_configure' "$1" && grep -q "wl_surface$id_mark[0-9]*\\.attach(wl_buffer" "$1"
}
first_frame_or_end() { first_frame "$1" || gone "$2"; }

wait_first_frame() {
  local toplevel=
  if wait_until first_frame_or_end "$1" "$2" && first_frame "$1"; then
    echo "$toplevel"
    return 0
  fi
  gone "$2" && echo "the program ended early" >&2 || echo "no first frame on Wayland" >&2
  tail -n 20 "$1" >&2
  return 1
}

close_and_wait() {
  kill -USR1 "$weston"
  wait_exit "$1" || { echo "still running after the compositor closed the window" >&2; return 1; }
}
