#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How much one quorvane-table --batch call saves over one call per table, and
# how it compares with a spreadsheet working out the same tables.
#   bench/batch-vs-calls.sh [QUORVANE_TABLE] [TABLES]
# QUORVANE_TABLE defaults to build/bin/quorvane-table, TABLES to 1000; with
# 10000 tables the separate calls run once only (they take a while).
# Needs bash, awk and GNU date. Uses hyperfine when installed, else date's
# nanoseconds. The spreadsheet part needs Gnumeric's ssconvert (Debian
# package gnumeric) and jq, and is skipped without them; it also checks that
# all 77 results of every table agree to the cent. Not part of ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$here/../build/bin/quorvane-table}
tables=${2:-1000}
[ -x "$tool" ] || { echo "no quorvane-table at $tool (build first, or pass its path)" >&2; exit 2; }
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# Payment tables around different loans, rates and terms.
awk -v n="$tables" 'BEGIN {
  print "loan,rate,years"
  for (i = 0; i < n; i++) printf "%d,%.3f,%d\n", 50000 + 250 * i, 4 + (i % 48) * 0.125, 10 + (i % 31)
}' >"$work/rows.csv"
tail -n +2 "$work/rows.csv" >"$work/args.csv"

cat >"$work/calls.sh" <<SCRIPT
while IFS=, read -r loan rate years; do
  "$tool" --loan "\$loan" --rate "\$rate" --years "\$years"
done <"$work/args.csv" >/dev/null
SCRIPT

# The same tables as a Gnumeric workbook: for each, the seven rates and the
# eleven loans that quorvane-table puts in its headers (steps of 0.25 and
# 1000) and the 77 PMT formulas between them.
awk -v n="$tables" 'BEGIN {
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
  print "<gnm:Workbook xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\">"
  # A sheet has 65536 rows unless it says otherwise, in a power of two.
  for (rows = 65536; rows < 12 * n; rows *= 2) {}
  printf "<gnm:SheetNameIndex><gnm:SheetName gnm:Cols=\"256\" gnm:Rows=\"%d\">Tables</gnm:SheetName></gnm:SheetNameIndex>\n", rows
  print "<gnm:Sheets><gnm:Sheet><gnm:Name>Tables</gnm:Name>"
  printf "<gnm:MaxCol>7</gnm:MaxCol><gnm:MaxRow>%d</gnm:MaxRow><gnm:Cells>\n", 12 * n - 1
  for (i = 0; i < n; i++) {
    loan = 50000 + 250 * i; rate = 4 + (i % 48) * 0.125; years = 10 + (i % 31); top = 12 * i
    for (c = 1; c <= 7; c++)
      printf "<gnm:Cell Row=\"%d\" Col=\"%d\" ValueType=\"40\">%.3f</gnm:Cell>\n", top, c, rate + (c - 4) * 0.25
    for (r = 1; r <= 11; r++) {
      row = top + r
      printf "<gnm:Cell Row=\"%d\" Col=\"0\" ValueType=\"40\">%d</gnm:Cell>\n", row, loan + (r - 6) * 1000
      for (c = 1; c <= 7; c++) {
        col = substr("ABCDEFGH", c + 1, 1)
        printf "<gnm:Cell Row=\"%d\" Col=\"%d\">=PMT(%s$%d/1200,%d*12,-$A%d)</gnm:Cell>\n", row, c, col, top + 1, years, row + 1
      }
    }
  }
  print "</gnm:Cells></gnm:Sheet></gnm:Sheets></gnm:Workbook>"
}' >"$work/tables.gnumeric"

"$tool" --batch "$work/rows.csv" >"$work/batch.txt"
[ "$(grep -c '^Row ' "$work/batch.txt")" -eq "$tables" ] || { echo "the batch did not print $tables tables" >&2; exit 1; }

# Median seconds of a shell command over RUNS runs: hyperfine's figure, or
# date's nanoseconds around each run.
seconds() {
  local runs=$1 command=$2
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/h.json" "$command" >/dev/null 2>&1
    awk -F'[:,]' '/"median"/ { gsub(/ /, "", $2); print $2; exit }' "$work/h.json"
  else
    local start end
    for _ in $(seq "$runs"); do
      start=$(date +%s%N); bash -c "$command" >/dev/null 2>&1; end=$(date +%s%N)
      echo $((end - start))
    done | sort -n | awk '{ v[NR] = $1 } END { print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1e9 }'
  fi
}

echo "cores available: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
batch=$(seconds 21 "'$tool' --batch '$work/rows.csv' >/dev/null")
single=$(seconds 15 "'$tool' --batch '$work/rows.csv' --jobs 1 >/dev/null")
calls=$(seconds "$([ "$tables" -le 1000 ] && echo 3 || echo 1)" "bash '$work/calls.sh'")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
printf '%-44s %9.4f s\n' "quorvane-table --batch, $tables tables" "$batch"
printf '%-44s %9.4f s   %6.1f x the batch\n' "the same with --jobs 1" "$single" "$(ratio "$single" "$batch")"
printf '%-44s %9.4f s   %6.1f x the batch\n' "$tables calls of quorvane-table" "$calls" "$(ratio "$calls" "$batch")"
if command -v ssconvert >/dev/null && command -v jq >/dev/null; then
  ssconvert -T Gnumeric_stf:stf_csv "$work/tables.gnumeric" "$work/tables.csv" >/dev/null 2>&1
  [ "$(wc -l <"$work/tables.csv")" -eq $((12 * tables)) ] || { echo "ssconvert gave no full sheet" >&2; exit 1; }
  # Both worked out the same thing: every result agrees to the cent.
  "$tool" --batch "$work/rows.csv" --format json | jq -r '.values[] | @tsv' >"$work/ours.tsv"
  awk -F, 'NR % 12 != 1 { for (c = 2; c <= 8; c++) printf "%.2f%s", $c, (c < 8 ? "\t" : "\n") }' \
    "$work/tables.csv" >"$work/theirs.tsv"
  awk -F'\t' '{ for (c = 1; c <= 7; c++) printf "%.2f%s", $c, (c < 7 ? "\t" : "\n") }' "$work/ours.tsv" \
    >"$work/ours2.tsv"
  cmp -s "$work/ours2.tsv" "$work/theirs.tsv" ||
    { echo "the results differ from the spreadsheet's:" >&2; diff "$work/ours2.tsv" "$work/theirs.tsv" | head >&2; exit 1; }
  sheet=$(seconds "$([ "$tables" -le 1000 ] && echo 5 || echo 3)" \
    "ssconvert -T Gnumeric_stf:stf_csv '$work/tables.gnumeric' '$work/out.csv'")
  printf '%-44s %9.4f s   %6.1f x the batch\n' "ssconvert, $tables tables of PMT formulas" "$sheet" \
    "$(ratio "$sheet" "$batch")"
  echo "all $((77 * tables)) results agree with the spreadsheet's to the cent"
else
  echo "ssconvert (Debian package gnumeric) or jq is not installed: spreadsheet comparison skipped"
fi
