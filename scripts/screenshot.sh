#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's picture of the main window on a virtual display: starts
# the built program, enters a loan amount, leaves the field with Tab so that
# the table is built, and saves the window alone. LOCALE (C.UTF-8 unless
# given) sets the language and the notation, which must be generated
# (locale-gen), e.g. de_DE.UTF-8 for docs/screenshot-de.png. WINDOW
# "schedule" takes the payment schedule of the table's centre instead, with
# an extra payment of 200 a month, as docs/schedule-chart.png shows it.
#   scripts/screenshot.sh [BUILD_DIR [OUT.png [LOCALE [WINDOW]]]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshot.png}
locale=${3:-C.UTF-8}
what=${4:-main}
if [ -z "${SCREENSHOT_ON_DISPLAY:-}" ]; then
  screen=1024x768x24
  [ "$what" = schedule ] && screen=1280x1024x24
  exec env SCREENSHOT_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 $screen" "$0" "$build" "$out" "$locale" "$what"
fi

work=$(mktemp -d)
HOME=$work XDG_RUNTIME_DIR=$work LANG=$locale LC_ALL=$locale LANGUAGE= "$build/bin/quorvane" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT

window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1

# The loan amount has the focus at start.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" End shift+Home
xdotool type --window "$window" --delay 40 150000
xdotool key --window "$window" Tab
sleep 1

if [ "$what" = schedule ]; then
  # A double click on the centre cell opens its schedule; the extra payment
  # is the first input of that window and has the focus, in every language.
  xdotool mousemove --window "$window" 342 285 click --repeat 2 1
  main=$window
  window=""
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | grep -vx "$main" | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the schedule window did not appear" >&2; exit 1; }
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool type --window "$window" --delay 40 200
  sleep 1
fi

mkdir -p "$(dirname "$out")"
# A palette of 256 colours loses nothing visible here and keeps the file small.
import -window "$window" -strip -define png:compression-level=9 "PNG8:$out"
echo "saved $out ($(identify -format '%wx%h' "$out"), $(stat -c %s "$out") bytes)"
