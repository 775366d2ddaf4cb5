#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when units of the source tree include each other in a circle. A unit
# is a header with its source of the same name in the same folder (foo.h +
# foo.cpp); an edge runs from a unit to every unit it names in an
# #include "..." line. Names that match no file of the tree (generated
# headers, moc output) are left out. tsort finds the circles.
# Usage: check-include-cycles.sh [root]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
cd "${1:-$here/..}"

# The tree's own files: build folders hold generated copies.
mapfile -t files < <(bash "$here/tracked-sources.sh" .)

declare -A known byName
for path in "${files[@]}"; do
  known[$path]=1
  byName[${path##*/}]+="$path "
done

# Beside the including file first, as the compiler looks; else every file of
# that name in the tree, so that a circle cannot hide behind a duplicate name.
# Sets `targets`; runs in this shell, as a subshell per include is slow.
resolve() {
  local folder=. beside
  [[ $1 == */* ]] && folder=${1%/*}
  beside="$folder/$2"
  [[ $2 == */* ]] && beside=$(realpath -m --relative-to=. "$beside")
  beside=${beside#./}
  if [[ -n ${known[$beside]:-} ]]; then
    targets=("$beside")
  else
    read -r -a targets <<<"${byName[${2##*/}]:-}"
  fi
}

edges=()
for path in "${files[@]}"; do
  unit=${path%.*}
  edges+=("$unit $unit")  # every unit appears, also one without includes
  while IFS= read -r name; do
    resolve "$path" "$name"
    for target in "${targets[@]}"; do
      [[ ${target%.*} != "$unit" ]] && edges+=("$unit ${target%.*}")
    done
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$path")
done

if ! report=$(printf '%s\n' "${edges[@]}" | tsort 2>&1 >/dev/null); then
  echo "Units that include each other in a circle (tsort lists each circle's members):"
  echo "$report"
  exit 1
fi
echo "No include cycles among $(printf '%s\n' "${files[@]%.*}" | sort -u | wc -l) units."
