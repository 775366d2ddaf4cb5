#!/bin/bash
# SPDX-License-Identifier: MIT
# The heap that a payment schedule window of 999 years (and one of 30, and
# one of 999 years of weekly payments)
# holds while open and after closing, measured with glibc's mallinfo2. It
# runs on a virtual X display when xvfb-run is there, as on a desktop, else
# on the offscreen platform. Usage: bench/schedule-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
if command -v xvfb-run > /dev/null; then
  exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$build/bin/quorvane-schedule-memory"
fi
QT_QPA_PLATFORM=offscreen exec "$build/bin/quorvane-schedule-memory"
