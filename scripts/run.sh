#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what starting needs; the tests stay configured, so that a later
# test run or a plain build of build/ is never stale.
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target quorvane quorvane-table quorvane_help
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here. To see the window, run it on a virtual one:"
  echo "    xvfb-run build/bin/quorvane"
  echo "Meanwhile, the start-up table from the command-line tool:"
  echo
  exec build/bin/quorvane-table
fi
exec build/bin/quorvane "$@"
