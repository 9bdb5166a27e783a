# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# Sourced by the tests that run on Wayland.

# Under AddressSanitizer, a full stack for every allocation: Mesa's EGL,
# which Qt's Wayland plugin starts, leaks in a driver that is unloaded
# before the leak check, and only the full stack shows it came from
# libEGL_mesa (suppressed in tests/lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

# Starts headless weston in $XDG_RUNTIME_DIR, loading the closer module
# given (if any), and waits for its socket; exports WAYLAND_DISPLAY, its pid
# is in $weston.
#   start_weston CLOSER_MODULE LOG_FILE
start_weston() {
  local socket=wayland-huevane
  weston --backend=headless-backend.so --no-config --socket=$socket --width=1024 --height=768 \
    ${1:+--modules="$1"} --log="$2" >/dev/null 2>&1 & weston=$!
  for _ in $(seq 100); do
    if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
      export WAYLAND_DISPLAY=$socket
      return 0
    fi
    kill -0 $weston 2>/dev/null || break
    sleep 0.1
  done
  echo "weston did not start:" >&2
  cat "$2" >&2
  return 1
}
