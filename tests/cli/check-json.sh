#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every --format json output of quorvane-table, read back with jq: the
# tables of the four modes, schedules with and without an extra payment, and
# a batch and a comparison as one object a line.
#   check-json.sh TOOL
set -uo pipefail
tool=$1
status=0
export LC_ALL=C

check() {  # NAME JQ_FILTER (must give true) ARGS...
  local name=$1 filter=$2
  shift 2
  local out
  out=$("$@") || { echo "FAIL $name: exit status $?"; status=1; return; }
  if ! printf '%s' "$out" | jq -e "$filter" >/dev/null; then
    echo "FAIL $name: $filter"
    printf '%s\n' "$out" | head -c 2000
    status=1
  fi
}

table_shape='(.values | length) == 11 and all(.values[]; length == 7 and all(.[]; type == "number"))
  and (.texts | length) == 11 and all(.texts[]; length == 7 and all(.[]; type == "string"))
  and (.headerRow.values | length) == 7 and (.headerColumn.values | length) == 11'
# In payment mode every number is the text it is shown as, to the cent.
shown='def plain: gsub("[$,]"; "") | tonumber;
  [range(11) as $r | range(7) as $c | .values[$r][$c] == (.texts[$r][$c] | plain)] | all'

check "payment" "$table_shape and .mode == \"payment\" and .result == \"payment\" and ($shown)
  and .values[5][3] == 786.7 and .inputs == {loan: 100000, years: 30, rate: 8.75, loanStep: 1000, rateStep: 0.25}" \
  "$tool" --format json
check "payment 150000" "($shown) and .values[5][3] == 1180.05" "$tool" --format json --loan 150000
for mode in loans rates term; do
  check "$mode" "$table_shape and .mode == \"$mode\"" "$tool" --format json --mode "$mode"
done
check "term results" '.result == "months" and .values[5][3] > 359 and .values[5][3] < 361' "$tool" --format json --mode term
check "rates across" '.headerRow.quantity == "payment" and .headerRow.values[3] == 786.7 and .result == "rate"' \
  "$tool" --format json --mode rates

sums='(.rows | map(.interest) | add * 100 | round) == (.totals.interest * 100 | round)
  and (.rows | length) == .totals.payments and .rows[-1].balance == 0'
check "schedule" "$sums and .terms == {loan: 150000, rate: 8.75, months: 360, payment: 1180.05, extra: 0, first: \"2026-01\"}
  and .totals.interest == 274818.86 and (.years | length) == 30 and (has(\"withoutExtra\") | not)" \
  "$tool" --schedule --loan 150000 --years 30 --rate 8.75 --first 2026-01 --format json
check "schedule extra" "$sums and .monthsSaved > 0 and .withoutExtra.payments == 24" \
  "$tool" --schedule --loan 10000 --years 2 --rate 6 --extra 50 --first 2026-01 --format json

# Terms: days for dates, the terms echoed, the rates to four decimals.
check "schedule terms" "$sums and .terms.frequency == \"biweekly\" and .terms.compounding == \"period\"
  and .terms.periodPayment == 544.42 and .terms.fees == 1500 and .terms.first == \"2027-01-15\"
  and .rows[1].date == \"2027-01-29\" and .totals.paidOff == \"2056-11-24\" and .totals.payments == 780
  and .apr == 8.861 and .effectiveRate == 9.1282 and .terms.lumps == [] and .terms.rateChanges == []" \
  "$tool" --schedule --loan 150000 --years 30 --rate 8.75 --frequency biweekly --compounding period \
  --first 2027-01-15 --fees 1500 --format json
check "schedule lumps" "$sums and .terms.lumps == [{no: 2, amount: 500}, {no: 3, amount: 1000}]
  and .terms.rateChanges == [{no: 2, rate: 1.5}] and .withoutExtra.payments == 12 and .monthsSaved == 9" \
  "$tool" --schedule --loan 1000 --years 1 --rate 0 --payment 100 --lump 2:500 --lump 3:1000 --rate-change 2:1.5 \
  --first 2027-01 --format json

batch=$(printf 'loan,mode\n150000,\n\nabc,\n200000,rates\n' | "$tool" --batch - --format json --jobs 2 2>/dev/null)
[ "$(printf '%s\n' "$batch" | wc -l)" -eq 2 ] || { echo "FAIL batch: not one line a table"; status=1; }
printf '%s\n' "$batch" | jq -e -s "length == 2 and map(.row) == [1, 4] and .[0].values[5][3] == 1180.05
  and .[1].mode == \"rates\" and all(.[]; $table_shape)" >/dev/null || { echo "FAIL batch: $batch"; status=1; }
# The comparison's totals are the schedule's: 150,000 at 8.75 % over 30 years.
compare=$(printf 'loan,years,rate,extra,first\n150000,30,8.75,,2026-01\nabc,30,8,,\n150000,30,8.75,100,2026-01\n' |
  "$tool" --compare - --format json 2>/dev/null)
printf '%s\n' "$compare" | jq -e -s 'length == 2 and map(.row) == [1, 3] and .[0].totals.interest == 274818.86
  and .[0].paidDifference == 0 and .[1].paidDifference == (.[1].totals.paid - .[0].totals.paid)
  and .[1].monthsDifference < 0 and .[0].apr == 8.75' >/dev/null || { echo "FAIL compare: $compare"; status=1; }
terms=$(printf 'loan,years,rate,frequency,fees,lumps,first\n150000,30,8.75,accelerated-biweekly,3000,5:100,2027-01-15\n' |
  "$tool" --compare - --format json 2>/dev/null)
printf '%s\n' "$terms" | jq -e '.terms.frequency == "accelerated-biweekly" and .terms.periodPayment == 590.03
  and .terms.lumps == [{no: 5, amount: 100}] and .apr == 8.9972' >/dev/null || { echo "FAIL compare terms: $terms"; status=1; }
exit $status
