#!/bin/bash
# SPDX-License-Identifier: MIT
# The heap that a payment schedule window of 999 years (and one of 30)
# holds while open and after closing, measured with glibc's mallinfo2 on
# the offscreen platform. Usage: bench/schedule-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bin/quorvane-schedule-memory"
