#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each mode's table build against the floors it is measured by, in one run
# of quorvane-bench: BM_Build/<mode> beside the bare arithmetic of its own 77
# cells (BM_Floor/<mode>) and beside 77 closed-form payments
# (BM_Floor/payment), the floor every mode is held to. The repetitions run
# interleaved, and each figure is their median.
#   bench/build-vs-floor.sh [QUORVANE_BENCH] [REPETITIONS]
# QUORVANE_BENCH defaults to build/bin/quorvane-bench (a Release build with
# -DQUORVANE_BUILD_BENCH=ON), REPETITIONS to 15. Needs bash and awk. Not part
# of ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../build/bin/quorvane-bench}
repetitions=${2:-15}
[ -x "$bench" ] || { echo "no quorvane-bench at $bench (build with -DQUORVANE_BUILD_BENCH=ON, or pass its path)" >&2; exit 2; }
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

echo "cores available: $(nproc) (nproc), $(grep -c ^processor /proc/cpuinfo) on the machine; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" --benchmark_filter='^BM_(Build|Floor)/(payment|loans|rates|term)$' \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$work/runs.csv"
# name,iterations,real_time,cpu_time,time_unit,...: the medians' CPU time in ns.
awk -F, -v reps="$repetitions" '
  $1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    split(name, part, "/"); ns[part[1] "/" part[2]] = $4
  }
  END {
    printf "medians of %d interleaved repetitions, CPU time\n", reps
    printf "%-8s %12s %12s %8s %12s\n", "mode", "build (ns)", "floor (ns)", "ratio", "vs payments"
    n = split("payment loans rates term", modes, " ")
    for (i = 1; i <= n; i++) {
      m = modes[i]; b = ns["BM_Build/" m]; f = ns["BM_Floor/" m]; p = ns["BM_Floor/payment"]
      printf "%-8s %12.0f %12.0f %7.2fx %11.2fx\n", m, b, f, b / f, b / p
    }
  }' "$work/runs.csv"
