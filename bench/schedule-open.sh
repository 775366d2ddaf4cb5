#!/bin/bash
# SPDX-License-Identifier: MIT
# How long a schedule window of 999 years paid weekly takes to open and the
# heap it holds, on a virtual X display when xvfb-run is there, else on the
# offscreen platform. Report figures of a Release build.
# Usage: bench/schedule-open.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
if command -v xvfb-run > /dev/null; then
  exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$build/bin/quorvane-schedule-open"
fi
QT_QPA_PLATFORM=offscreen exec "$build/bin/quorvane-schedule-open"
