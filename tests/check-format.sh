#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every C++ file of the tree (tracked-sources.sh) follows .clang-format.
#   check-format.sh CLANG_FORMAT ROOT
set -euo pipefail
clang_format=$1 root=$2
mapfile -t files < <(bash "$(dirname "$0")/tracked-sources.sh" "$root")
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $root"; exit 1; }
cd "$root"
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
