#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's console examples of quorvane-table, run with TOOL: every line
# an example shows after its command (but "...", which stands for lines
# left out) must come out, in that order. Commands that go on over several
# lines are left to the tests of what they show.
#   check-readme.sh TOOL README
set -uo pipefail
tool=$1
readme=$2
status=0
examples=0

check() {  # COMMAND EXPECTED
  local command=$1 expected=$2
  local out
  out=$(bash -c "${command//build\/bin\/quorvane-table/$tool}" 2>&1 | tr -d '\r')
  local -a lines
  mapfile -t lines <<<"$out"
  local i=0 line
  while IFS= read -r line; do
    [ "$line" = "..." ] && continue
    while [ "$i" -lt "${#lines[@]}" ] && [ "${lines[$i]}" != "$line" ]; do i=$((i + 1)); done
    if [ "$i" -ge "${#lines[@]}" ]; then
      echo "FAIL: $command"
      echo "  does not show, in its place: $line"
      status=1
      return
    fi
    i=$((i + 1))
  done < <(printf '%s' "$expected")
  examples=$((examples + 1))
}

inside=0 command="" expected=""
finish() {
  if [ -n "$command" ] && [[ "$command" != *'|' ]] && [[ "$command" != *'\' ]]; then
    check "$command" "$expected"
  fi
  command="" expected=""
}
while IFS= read -r line; do
  if [ "$inside" -eq 0 ]; then
    [ "$line" = '```console' ] && inside=1
    continue
  fi
  if [ "$line" = '```' ]; then
    finish
    inside=0
  elif [[ "$line" == '$ '* ]]; then
    finish
    command=${line#'$ '}
  elif [ -n "$command" ]; then
    expected+="$line"$'\n'
  fi
done <"$readme"
[ "$examples" -gt 0 ] || { echo "FAIL: no example found in $readme"; status=1; }
exit $status
