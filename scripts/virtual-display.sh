# SPDX-License-Identifier: MIT
# Sourced by the tests and benchmarks that need a real X display of their own.
# start_virtual_display FOLDER WIDTHxHEIGHT starts Xvfb on a free display,
# waits until it is ready, exports DISPLAY and sets VIRTUAL_DISPLAY_PID, which
# the caller kills when done. Returns 1, with Xvfb's log on standard error
# and Xvfb stopped, when the display does not come up.
start_virtual_display() {
  local folder=$1 size=$2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$folder/display")"
}
