#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-table --batch at scale: the peak memory of a million rows, the
# throughput of --jobs N against --jobs 1 (the median of RUNS runs of each,
# interleaved), and how soon the first table of a
# slow pipe comes out after its row went in.
#   bench/batch-scale.sh [QUORVANE_TABLE] [ROWS] [RUNS]
# QUORVANE_TABLE defaults to build/bin/quorvane-table, ROWS (for the memory
# figure) to 1000000, RUNS to 15. Needs bash, awk, GNU date and GNU time (/usr/bin/time,
# Debian package time). Not part of ctest: the figures depend on the machine
# and on what else runs on it, so run it on a quiet machine and more than once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$here/../build/bin/quorvane-table}
rows=${2:-1000000}
runs=${3:-15}
[ -x "$tool" ] || { echo "no quorvane-table at $tool (build first, or pass its path)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time at /usr/bin/time (Debian package time)" >&2; exit 2; }
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
cores=$(nproc)
echo "cores available: $cores (nproc), $(grep -c ^processor /proc/cpuinfo) on the machine; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

rowsFile() {  # COUNT FILE: payment tables around different loans, rates and terms
  awk -v n="$1" 'BEGIN {
    print "loan,rate,years"
    for (i = 0; i < n; i++) printf "%d,%.3f,%d\n", 50000 + 250 * (i % 4000), 4 + (i % 48) * 0.125, 10 + (i % 31)
  }' >"$2"
}

# Wall seconds, user seconds and peak resident kilobytes of one run.
measure() {
  /usr/bin/time -f '%e %U %M' -o "$work/time" "$@" >/dev/null
  cat "$work/time"
}

# Peak memory of a long batch: it streams, so it does not grow with the rows.
rowsFile "$rows" "$work/big.csv"
for format in csv json; do
  for jobs in "$cores" 1; do
    read -r wall user kb < <(measure "$tool" --batch "$work/big.csv" --format "$format" --jobs "$jobs")
    printf '%-52s %8.2f s  %6.1f MB peak\n' "$rows rows, --format $format --jobs $jobs" "$wall" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')"
  done
done

# Throughput: RUNS rounds of 10^5 rows, each round running every number of
# threads once, so that a change in the machine's load falls on all of them;
# the figure is the median. The output must be the same for each.
rowsFile 100000 "$work/rows.csv"
"$tool" --batch "$work/rows.csv" --format csv --jobs 1 | md5sum >"$work/sum1"
counts=(1)
for jobs in 2 4 8 "$cores"; do
  [ "$jobs" -le "$cores" ] && [ "$jobs" -ne "${counts[-1]}" ] || continue
  "$tool" --batch "$work/rows.csv" --format csv --jobs "$jobs" | md5sum | cmp -s - "$work/sum1" ||
    { echo "--jobs $jobs wrote other output than --jobs 1" >&2; exit 1; }
  counts+=("$jobs")
done
for _ in $(seq "$runs"); do
  for jobs in "${counts[@]}"; do
    read -r wall user kb < <(measure "$tool" --batch "$work/rows.csv" --format csv --jobs "$jobs")
    echo "$wall" >>"$work/wall.$jobs"
  done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
one=$(median <"$work/wall.1")
printf '%-52s %8.3f s  %8.0f rows/s  (median of %d)\n' "100000 rows, --jobs 1" "$one" \
  "$(awk -v t="$one" 'BEGIN { print 100000 / t }')" "$runs"
for jobs in "${counts[@]:1}"; do
  t=$(median <"$work/wall.$jobs")
  printf '%-52s %8.3f s  %8.0f rows/s  %5.2f x --jobs 1\n' "100000 rows, --jobs $jobs" "$t" \
    "$(awk -v t="$t" 'BEGIN { print 100000 / t }')" "$(awk -v a="$one" -v b="$t" 'BEGIN { print a / b }')"
done

# A slow pipe: one row every 100 ms; the time from writing a row to reading
# the first line of its table.
latency() {  # JOBS
  local worst=0 sum=0 n=20 t0 t1 line ms
  coproc BATCH { "$tool" --batch - --format csv --jobs "$1"; }
  # Bash forgets the coprocess once it ends; keep its descriptors and id.
  exec {to}>&"${BATCH[1]}" {from}<&"${BATCH[0]}"
  local pid=$BATCH_PID
  printf 'loan\n' >&"$to"
  for i in $(seq "$n"); do
    sleep 0.1
    t0=$(date +%s%N)
    printf '%d\n' $((100000 + i)) >&"$to"
    IFS= read -r line <&"$from"
    t1=$(date +%s%N)
    for _ in $(seq 11); do IFS= read -r line <&"$from"; done
    ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')
    sum=$(awk -v a="$sum" -v b="$ms" 'BEGIN { print a + b }')
    worst=$(awk -v a="$worst" -v b="$ms" 'BEGIN { print (b > a) ? b : a }')
  done
  exec {to}>&- {BATCH[1]}>&-
  cat <&"$from" >/dev/null
  exec {from}<&-
  wait "$pid" || true
  printf '%-52s %8.2f ms mean  %8.2f ms worst (of %d rows)\n' "slow pipe, row to its first line, --jobs $1" \
    "$(awk -v s="$sum" -v n="$n" 'BEGIN { print s / n }')" "$worst" "$n"
}
latency 1
latency "$cores"
