#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real executable writes the same bytes, output and messages, under the
# C locale and under locales whose decimal separator is a comma or takes two
# bytes. A locale missing from the machine fails the check.
#   check-locales.sh TOOL
set -uo pipefail
tool=$1
status=0
locales=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 ps_AF.UTF-8)
for l in "${locales[@]}"; do
  if [ -n "$(LC_ALL=$l locale 2>&1 >/dev/null)" ]; then
    echo "FAIL: locale $l is not installed (Debian: locales-all, see scripts/install-deps.sh)"
    exit 1
  fi
done
[ "$(LC_ALL=de_DE.UTF-8 locale decimal_point)" = "," ] || { echo "FAIL: de_DE.UTF-8 has no decimal comma"; exit 1; }

batch=$'loan,mode,rate-step\n150000,,.333\n,rates,\nabc,,\n200000,term,.125\n'
scenarios=$'loan,years,rate,extra,first\n150000,30,8.75,,2026-01\n150000,30,8.125,100.5,2026-01\nabc,30,8,,\n'
terms=$'loan,years,rate,frequency,compounding,fees,lumps,rate_changes,first\n10000.5,2,6.25,weekly,annual,10.5,2:5.5;3:1e2,30:4.75,2026-01-05\n'
run() {  # FORMAT: every kind of output and a message on standard error
  local format=$1
  for mode in payment loans rates term; do "$tool" --mode "$mode" --format "$format"; done
  printf '%s' "$batch" | "$tool" --batch - --format "$format"
  "$tool" --schedule --loan 10000.5 --years 2 --rate 6.25 --extra 50 --first 2026-01 --format "$format"
  "$tool" --schedule --loan 10000.5 --years 2 --rate 6.25 --frequency biweekly --compounding semiannual \
    --first 2026-01-15 --lump 3:100.5 --rate-change 27:7.125 --fees 99.5 --format "$format"
  printf '%s' "$terms" | "$tool" --compare - --format "$format"
  "$tool" --schedule --loan 1000 --years 1 --rate 5 --lump 2:1.5e3x
  printf '%s' "$scenarios" | "$tool" --compare - --format "$format"
  "$tool" --batch /nonexistent/file
  "$tool" --loan 1e300
  echo "status $?"
} 2>&1

for format in text tsv csv json; do
  expected=$(LC_ALL=C run "$format" | od -c)
  for l in "${locales[@]}"; do
    actual=$(LC_ALL=$l run "$format" | od -c)
    if [ "$actual" != "$expected" ]; then
      echo "FAIL $format under $l differs from C:"
      diff <(echo "$expected") <(echo "$actual") | head -20
      status=1
    fi
  done
done
exit $status
