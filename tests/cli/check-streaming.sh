#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-table --batch as a filter: a row's table comes out while the input
# is still open, on one thread and on several, and an endless input streams
# until the reader stops listening.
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

# An endless input: the tool ends when its reader does.
lines=$({ echo loan; yes 100000; } | "$tool" --batch - --format tsv | head -n 120000 | wc -l)
[ "$lines" -eq 120000 ] || fail "endless input gave $lines lines"
exit $status
