#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual display with a private session bus and
# accessibility bus, and sends its tables and texts out-of-range requests
# over that bus (atspi_requests.py). Exits 77, which ctest counts as
# skipped, when the tools are not installed.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/virtual-display.sh
. "$here/../../scripts/virtual-display.sh"
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own interpreter, which python3-dbus is installed for.
python=/usr/bin/python3
if ! command -v Xvfb >/dev/null || ! command -v dbus-daemon >/dev/null || [ ! -x "$launcher" ] ||
  ! "$python" -c "import dbus" 2>/dev/null; then
  echo "Xvfb, dbus-daemon, at-spi2-core and python3-dbus are needed for this test"
  exit 77
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM
start_virtual_display "$work" 1400x900 || exit 1
pids+=("$VIRTUAL_DISPLAY_PID")
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$address' DBUS_SESSION_BUS_PID=$pid"; })"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
status=0
"$python" "$here/atspi_requests.py" "$program_pid" || status=1
if [ "$status" -ne 0 ]; then
  echo "--- program output"
  tail -n 20 "$work/program.log"
fi
exit "$status"
