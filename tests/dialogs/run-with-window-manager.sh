#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a widget test on a virtual X display of its own with a window manager
# that draws frames (openbox), for what the offscreen platform cannot show.
# Exits 77, which ctest counts as skipped, when either is not installed.
set -euo pipefail
# shellcheck source=../../scripts/virtual-display.sh
. "$(dirname "$0")/../../scripts/virtual-display.sh"
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
  echo "Xvfb, openbox and xprop are needed for this test"
  exit 77
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it is ready.
start_virtual_display "$work" 1600x1200 || exit 1
pids+=("$VIRTUAL_DISPLAY_PID")
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Windows mapped before the window manager runs would start out unframed.
# Openbox claims the screen (_NET_SUPPORTING_WM_CHECK) before it has read its
# theme and fonts, and a window mapped in between may never be shown (seen
# in a fresh build root, whose font cache is still to be written); it names
# the theme on the root window (_OB_THEME) once it has loaded it.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
    xprop -root _OB_THEME 2>/dev/null | grep -q " = " && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
