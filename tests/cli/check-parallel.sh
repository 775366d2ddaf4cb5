#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's recipe for spreading a batch over GNU parallel's jobs keeps
# records whole: a file whose quoted fields hold line breaks, cut into many
# blocks, gives the same tables as one --batch run (row numbers aside, which
# count within each block). Cutting at every line feed, as parallel does by
# default, does not, which is why the README warns about it.
#   check-parallel.sh TOOL
set -uo pipefail
tool=$1
export LC_ALL=C
command -v parallel >/dev/null || { echo "FAIL: GNU parallel is not installed (scripts/install-deps.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# parallel keeps its state under $HOME.
export HOME=$work
status=0

# 300 records, each loan a quoted field that ends in a line break, CRLF
# line ends; a block of 1 KiB holds some 50 of them.
{
  printf 'loan,rate\r\n'
  for i in $(seq 1 300); do printf '"%d\n",%s\r\n' $((100000 + i * 10)) "$((i % 9 + 3)).5"; done
} >"$work/loans.csv"
"$tool" --batch "$work/loans.csv" --format json | jq -c 'del(.row)' >"$work/one-run"

# The recipe, with a small block so that the file is cut many times.
awk 'BEGIN { open = 0 } { if (!open) printf "\036"; print; open = (open + gsub(/"/, "&")) % 2 }' "$work/loans.csv" |
  parallel --will-cite --pipe --keep-order --header 1 --block 1k --recstart $'\036' --recend $'\n' \
    "tr -d '\\036' | '$tool' --batch - --format json" >"$work/recipe" 2>"$work/recipe.err"
jq -c 'del(.row)' "$work/recipe" >"$work/recipe-tables"
[ "$(wc -l <"$work/one-run")" -eq 300 ] || { echo "FAIL: one run gave $(wc -l <"$work/one-run") tables"; status=1; }
cmp -s "$work/one-run" "$work/recipe-tables" || { echo "FAIL: the recipe's tables differ from one run's"; status=1; }
[ ! -s "$work/recipe.err" ] || { echo "FAIL: the recipe's messages: $(head -3 "$work/recipe.err")"; status=1; }
blocks=$(jq -s 'map(select(.row == 1)) | length' "$work/recipe")
[ "$blocks" -gt 3 ] || { echo "FAIL: the file was cut into $blocks blocks only"; status=1; }

parallel --will-cite --pipe --keep-order --header 1 --block 1k "$tool" --batch - --format json \
  <"$work/loans.csv" 2>/dev/null | jq -c 'del(.row)' >"$work/naive"
cmp -s "$work/one-run" "$work/naive" && { echo "FAIL: cutting at line feeds kept every record whole"; status=1; }
exit $status
