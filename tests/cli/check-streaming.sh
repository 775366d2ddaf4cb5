#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-table --batch and --compare as filters: a row's table or line
# comes out while the input is still open, on one thread and on several,
# and an endless input streams until the reader stops listening.
#   check-streaming.sh TOOL
set -uo pipefail
tool=$1
status=0
export LC_ALL=C

fail() {
  echo "FAIL $*"
  status=1
}

for jobs in 1 4; do
  coproc TOOL { "$tool" --batch - --format csv --jobs "$jobs"; }
  # Bash closes the coprocess's descriptors when it ends; keep copies.
  exec {to}>&"${TOOL[1]}" {from}<&"${TOOL[0]}"
  pid=$TOOL_PID
  printf 'loan\n150000\n' >&"$to"
  # The input stays open: the table must come without its end. The deadline
  # only keeps a broken build from hanging the run.
  lines=0
  while [ "$lines" -lt 12 ] && IFS= read -r -t 20 line <&"$from"; do lines=$((lines + 1)); done
  [ "$lines" -eq 12 ] || fail "jobs $jobs: $lines lines of the first table before the input ended"
  line=${line:-}
  [ "${line%$'\r'}" = '1,"$155,000","$1,137.34","$1,164.46","$1,191.82","$1,219.39","$1,247.17","$1,275.15","$1,303.32"' ] ||
    fail "jobs $jobs: last line $line"
  printf '200000\n' >&"$to"
  exec {to}>&- {TOOL[1]}>&-
  rest=$(wc -l <&"$from")
  exec {from}<&-
  wait "$pid" || fail "jobs $jobs: exit status $?"
  [ "$rest" -eq 12 ] || fail "jobs $jobs: $rest lines after the input ended"
done

# The first scenario of a comparison, which every other is set against, and
# the next one come before the input ends.
for jobs in 1 4; do
  coproc TOOL { "$tool" --compare - --format csv --jobs "$jobs"; }
  exec {to}>&"${TOOL[1]}" {from}<&"${TOOL[0]}"
  pid=$TOOL_PID
  printf 'loan,years,rate,first\n150000,30,8.75,2026-01\n150000,15,8.75,2026-01\n' >&"$to"
  lines=0
  while [ "$lines" -lt 3 ] && IFS= read -r -t 20 line <&"$from"; do lines=$((lines + 1)); done
  [ "$lines" -eq 3 ] || fail "compare, jobs $jobs: $lines lines before the input ended"
  line=${line:-}
  [ "${line%$'\r'}" = '2,150000.00,8.75,180,1499.17,0.00,2026-01,180,2040-12,269851.75,119851.75,-180,-154967.11,-154967.11,monthly,monthly,0.00,,,8.7500' ] ||
    fail "compare, jobs $jobs: last line $line"
  exec {to}>&- {TOOL[1]}>&-
  exec {from}<&-
  wait "$pid" || fail "compare, jobs $jobs: exit status $?"
done

# An endless input: the tool ends when its reader does.
lines=$({ echo loan; yes 100000; } | "$tool" --batch - --format tsv | head -n 120000 | wc -l)
[ "$lines" -eq 120000 ] || fail "endless input gave $lines lines"
lines=$({ echo loan,years,rate; yes 100000,1,5; } | "$tool" --compare - --format json | head -n 20000 | wc -l)
[ "$lines" -eq 20000 ] || fail "endless comparison gave $lines lines"
exit $status
