#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs quorvane-table with an output that fails: a full device and a closed
# standard output. Each must exit 1 and say why on standard error.
#   check-write-errors.sh TOOL
set -uo pipefail
tool=$1
status=0
export LC_ALL=C

expect() {  # NAME EXPECTED_STATUS MESSAGE ACTUAL_STATUS STDERR
  if [ "$4" -ne "$2" ] || [ "$5" != "$3" ]; then
    echo "FAIL $1: status $4, stderr: $5"
    status=1
  fi
}

if [ -w /dev/full ]; then
  err=$("$tool" 2>&1 >/dev/full); rc=$?
  expect "table to /dev/full" 1 "quorvane-table: cannot write the output: No space left on device" "$rc" "$err"
  err=$("$tool" --help 2>&1 >/dev/full); rc=$?
  expect "help to /dev/full" 1 "quorvane-table: cannot write the output: No space left on device" "$rc" "$err"
  # A bad argument keeps its own status; it writes nothing to the output.
  err=$("$tool" --loan x 2>&1 >/dev/full); rc=$?
  expect "bad argument to /dev/full" 2 "quorvane-table: --loan 'x': not a finite number" "$rc" "$err"
  # A batch stops at the first table that cannot be written, on one thread
  # and on several; it says so once.
  for jobs in 1 4; do
    err=$({ echo loan; yes 100000 | head -n 5000; } | "$tool" --batch - --jobs "$jobs" 2>&1 >/dev/full); rc=$?
    expect "batch --jobs $jobs to /dev/full" 1 "quorvane-table: cannot write the output: No space left on device" \
      "$rc" "$err"
  done
fi
err=$("$tool" --version 2>&1 >&-); rc=$?
expect "closed output" 1 "quorvane-table: cannot write the output: Bad file descriptor" "$rc" "$err"
err=$(printf 'loan\n1\n' | "$tool" --batch - 2>&1 >/dev/null); rc=$?
expect "batch to /dev/null" 0 "" "$rc" "$err"
exit $status
