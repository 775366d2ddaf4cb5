#!/bin/bash
# SPDX-License-Identifier: MIT
# How long a schedule window of 999 years paid weekly takes to open and the
# heap it holds; with --settled, that window and the Compare window of eight
# such scenarios opened to settled, each in turns with a bare QTableView
# window of its size, rows and columns, and with that window built after the
# naive long-double arithmetic of the same schedules: medians, ratios to
# both floors and paint counts.
# Runs on a virtual X display of its own when Xvfb is installed, else on the
# offscreen platform, with a configuration folder of its own. Report figures
# of a Release build. Not part of ctest.
# Usage: bench/schedule-open.sh [--settled [RUNS]] [BUILD_DIR]
set -euo pipefail
# shellcheck source=../scripts/virtual-display.sh
. "$(dirname "$0")/../scripts/virtual-display.sh"
args=()
if [ "${1:-}" = --settled ]; then
  shift
  runs=15
  if [[ "${1:-}" =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
  [ "$runs" -ge 15 ] || { echo "at least 15 runs" >&2; exit 2; }
  args=(--settled "$runs")
fi
build=${1:-build}
tool="$build/bin/quorvane-schedule-open"
[ -x "$tool" ] || { echo "no $tool (build with -DQUORVANE_BUILD_BENCH=ON, or pass the build folder)" >&2; exit 2; }

work=$(mktemp -d)
# A remembered window size of the caller's would change the figure.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if command -v Xvfb > /dev/null; then
  start_virtual_display "$work" 1920x1200 || exit 1
  xvfb=$VIRTUAL_DISPLAY_PID
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$tool" "${args[@]}"
