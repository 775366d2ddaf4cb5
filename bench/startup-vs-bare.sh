#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start of quorvane against the floor of a bare Qt window: a QMainWindow
# with a QTableWidget of the same size (quorvane-bench-barewindow), run in
# turns in one session. For each program: the median time from exec to the
# end of the first paint, and the median peak memory (VmHWM) at that point;
# then the ratios, whose goal is 1.2 or less.
#   bench/startup-vs-bare.sh [BIN_DIR] [RUNS]
# BIN_DIR defaults to build/bin (configured with -DQUORVANE_BUILD_BENCH=ON),
# RUNS to 21. Runs on a virtual X display of its own when Xvfb is installed,
# else on the offscreen platform. Needs bash, awk, sort and GNU date. Not part
# of ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-21}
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
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb $DISPLAY"
else
  export QT_QPA_PLATFORM=offscreen
  platform=offscreen
fi

# One run: "milliseconds peak-KiB width height".
measure() {
  local start out
  start=$(date +%s%N)
  out=$("$@" 2>/dev/null)
  awk -v start="$start" '
    $1 == "first-paint-ns" { ms = ($2 - start) / 1e6 }
    $1 == "size" { w = $2; h = $3 }
    $1 == "peak-kib" { kib = $2 }
    END { if (ms == "") exit 1; printf "%.2f %d %d %d\n", ms, kib, w, h }' <<<"$out"
}

# The window's size, for the floor to match; the first run also warms the caches.
read -r _ _ width height < <(measure "$bin/quorvane")
measure "$bin/quorvane-bench-barewindow" "$width" "$height" >/dev/null
for _ in $(seq "$runs"); do
  measure "$bin/quorvane" >>"$work/quorvane"
  measure "$bin/quorvane-bench-barewindow" "$width" "$height" >>"$work/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q_ms=$(cut -d' ' -f1 "$work/quorvane" | median)
b_ms=$(cut -d' ' -f1 "$work/bare" | median)
q_kib=$(cut -d' ' -f2 "$work/quorvane" | median)
b_kib=$(cut -d' ' -f2 "$work/bare" | median)
echo "platform: $platform, window ${width}x${height}, median of $runs runs each"
printf '%-28s %12s %12s\n' "" "first paint" "peak memory"
printf '%-28s %9.1f ms %8d KiB\n' "quorvane" "$q_ms" "$q_kib"
printf '%-28s %9.1f ms %8d KiB\n' "bare QMainWindow+QTableWidget" "$b_ms" "$b_kib"
awk -v qm="$q_ms" -v bm="$b_ms" -v qk="$q_kib" -v bk="$b_kib" \
  'BEGIN { printf "%-28s %11.2fx %11.2fx   (goal: 1.20x or less)\n", "ratio", qm / bm, qk / bk }'
