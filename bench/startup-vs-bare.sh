#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start of quorvane against the floor of a bare Qt window: a QMainWindow
# with a QTableWidget of the same size (quorvane-bench-barewindow), run in
# turns in one session. For each program: the median time from exec to the
# end of the first paint, and the median peak memory (VmHWM) at that point;
# then the ratios.
#   bench/startup-vs-bare.sh [BIN_DIR] [RUNS]
# BIN_DIR defaults to build/bin (configured with -DQUORVANE_BUILD_BENCH=ON),
# RUNS to 21, at least 15. Two figures: a first start (no settings), and a
# start that finds a Compare window left open with its scenarios and the
# last schedule's terms, from a settings file the script writes. Each runs
# with a configuration folder of its own, never the caller's. Runs on a
# virtual X display of its own when Xvfb is installed, else on the offscreen
# platform. Needs bash, awk, sort and GNU date. Not part of ctest.
set -euo pipefail
# shellcheck source=../scripts/virtual-display.sh
. "$(dirname "$0")/../scripts/virtual-display.sh"
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-21}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 15 ] || { echo "RUNS must be a whole number of 15 or more" >&2; exit 2; }
for tool in quorvane quorvane-bench-barewindow; do
  [ -x "$bin/$tool" ] || { echo "no $tool in $bin (build with -DQUORVANE_BUILD_BENCH=ON, or pass the folder)" >&2; exit 2; }
done
export LC_ALL=C QUORVANE_FIRST_PAINT_PROBE=1

work=$(mktemp -d)
# A configuration of its own: a remembered window of the caller's would
# change the figure.
export XDG_CONFIG_HOME="$work/config"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
  start_virtual_display "$work" 1600x1200 || exit 1
  xvfb=$VIRTUAL_DISPLAY_PID
  export QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb $DISPLAY"
else
  export QT_QPA_PLATFORM=offscreen
  platform=offscreen
fi

# The configuration folders: an empty one, and one holding what a user who
# left the Compare window open after working out schedules comes back to.
mkdir -p "$work/empty" "$work/remembered/Quorvane"
scenario() {  # INDEX LOAN_CENTS RATE_NUMERATOR MONTHS PAYMENT_CENTS FREQUENCY
  printf '%s\\loanCents=%s\n%s\\rateNumerator=%s\n%s\\rateDenominator=100\n%s\\months=%s\n' \
    "$1" "$2" "$1" "$3" "$1" "$1" "$4"
  printf '%s\\paymentCents=%s\n%s\\extraCents=0\n%s\\firstMonth=2027-01\n%s\\frequency=%s\n' \
    "$1" "$5" "$1" "$1" "$1" "$6"
}
{
  printf '[compareWindow]\nopen=true\n\n'
  printf '[scheduleWindow]\nloanCents=25000000\nrateNumerator=675\nrateDenominator=100\nmonths=360\n'
  printf 'extraCents=20000\nfirstMonth=2027-01\nfrequency=monthly\nlumpSums=\"12:500000;60:1000000\"\n'
  printf 'rateChanges=61:725/100\nchartPlacement=below\n\n[comparison]\n'
  scenario 1 25000000 675 360 162150 monthly
  scenario 2 25000000 625 180 214356 monthly
  scenario 3 25000000 675 360 37386 weekly
  scenario 4 40000000 700 11988 233334 monthly
  printf 'size=4\n'
} >"$work/remembered/Quorvane/Quorvane.ini"

# One run: "milliseconds peak-KiB width height". The settings are copied
# anew, since a run may write to them.
measure() {
  local config=$1 start out
  shift
  rm -rf "$work/config" && cp -r "$work/$config" "$work/config"
  start=$(date +%s%N)
  out=$(XDG_CONFIG_HOME="$work/config" "$@" 2>/dev/null)
  awk -v start="$start" '
    $1 == "first-paint-ns" { ms = ($2 - start) / 1e6 }
    $1 == "size" { w = $2; h = $3 }
    $1 == "peak-kib" { kib = $2 }
    END { if (ms == "") exit 1; printf "%.2f %d %d %d\n", ms, kib, w, h }' <<<"$out"
}

# The window's size, for the floor to match; the first runs also warm the caches.
read -r _ _ width height < <(measure empty "$bin/quorvane")
# A settings file the program no longer reads would measure a first start.
# The comparison is read once the main window has been painted, so this run
# goes on past the probe for a few seconds.
rm -rf "$work/config" && cp -r "$work/remembered" "$work/config"
if refused=$({ XDG_CONFIG_HOME="$work/config" QUORVANE_FIRST_PAINT_PROBE='' timeout 3 "$bin/quorvane" 2>&1 >/dev/null ||
  true; } | grep "is ignored"); then
  echo "quorvane refuses the settings the script writes:" >&2
  echo "$refused" >&2
  exit 1
fi
measure empty "$bin/quorvane-bench-barewindow" "$width" "$height" >/dev/null
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for _ in $(seq "$runs"); do
  measure empty "$bin/quorvane" >>"$work/quorvane"
  measure empty "$bin/quorvane-bench-barewindow" "$width" "$height" >>"$work/bare"
  measure remembered "$bin/quorvane" >>"$work/quorvane-remembered"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { cut -d' ' -f"$1" "$work/$2" | median; }
b_ms=$(column_median 1 bare)
b_kib=$(column_median 2 bare)
echo "machine: $(nproc) cores, load average $load_before before and $load_after after (1, 5, 15 minutes)"
echo "platform: $platform, window ${width}x${height}, median of $runs interleaved runs each"
printf '%-36s %12s %12s %13s\n' "" "first paint" "peak memory" "ratio to bare"
for case in quorvane quorvane-remembered bare; do
  ms=$(column_median 1 "$case")
  kib=$(column_median 2 "$case")
  case $case in
    quorvane) label="quorvane, empty configuration" ;;
    quorvane-remembered) label="quorvane, Compare window remembered" ;;
    bare) label="bare QMainWindow+QTableWidget" ;;
  esac
  awk -v label="$label" -v ms="$ms" -v kib="$kib" -v bm="$b_ms" -v bk="$b_kib" \
    'BEGIN { printf "%-36s %9.1f ms %8d KiB %6.2fx %5.2fx\n", label, ms, kib, ms / bm, kib / bk }'
done
