#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Quorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what starting needs; the tests stay configured, so that a later
# test run or a plain build of build/ is never stale.
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target quorvane quorvane-table quorvane_help
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open;"
  echo "run this script in a desktop session to see it. The start-up table, from quorvane-table:"
  echo
  exec build/bin/quorvane-table
fi
exec build/bin/quorvane "$@"
