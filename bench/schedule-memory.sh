#!/bin/bash
# SPDX-License-Identifier: MIT
# The heap that a payment schedule window of 999 years (and one of 30, and
# one of 999 years of weekly payments)
# holds while open and after closing, measured with glibc's mallinfo2. It
# runs on a virtual X display when xvfb-run is there, as on a desktop, else
# on the offscreen platform. Usage: bench/schedule-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
if command -v xvfb-run > /dev/null; then
  xvfb-run -a env QT_QPA_PLATFORM=xcb "$build/bin/quorvane-schedule-memory"
else
  QT_QPA_PLATFORM=offscreen "$build/bin/quorvane-schedule-memory"
fi
