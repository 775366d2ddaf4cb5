#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One tree built in two places gives the same program, byte for byte with
# its debug data, and so the same build-id: the tree copied to two folders
# of different names and depths, each built in a build folder of its own
# name (Debian's obj-x86_64-linux-gnu and another) with the same
# SOURCE_DATE_EPOCH. quorvane-table stands for the programs: it is built
# with the same flags and from sources in both folders, and a full second
# build of the window would take CI minutes. No compiler cache: a cached
# object would hide a difference.
#   check-reproducible.sh SOURCE_DIR CXX BUILD_TYPE
# Exit 77 (skipped) when a tool is missing.
set -euo pipefail
source=$1 cxx=$2 build_type=$3
for tool in cmake ninja readelf tar; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tree's files: the tracked ones, or outside a git checkout every file
# outside folders with a CMakeCache.txt (build folders, whatever their name).
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(realpath "$source")" ]; then
  (cd "$source" && git ls-files | while IFS= read -r path; do [ -e "$path" ] && printf '%s\0' "$path"; done |
    xargs -0 tar --no-recursion -cf -) >"$work/tree.tar"
else
  (cd "$source" && find . -mindepth 1 -type d \( -name .git -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
    ! -type d -print0 | tar --null --no-recursion -T - -cf -) >"$work/tree.tar"
fi

build() {
  local tree=$1 out=$2
  mkdir -p "$tree"
  tar -C "$tree" -xf "$work/tree.tar"
  env -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 SOURCE_DATE_EPOCH=919080000 \
    cmake -S "$tree" -B "$tree/$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE="$build_type" \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; echo "FAIL: configure in $tree/$out"; exit 1; }
  env CCACHE_DISABLE=1 SOURCE_DATE_EPOCH=919080000 cmake --build "$tree/$out" --target quorvane-table -j4 \
    >"$work/build.log" 2>&1 || { cat "$work/build.log"; echo "FAIL: build in $tree/$out"; exit 1; }
}
first="$work/a/quorvane"
second="$work/second-place/deeper/quorvane-src"
build "$first" obj-x86_64-linux-gnu
build "$second" build-elsewhere

status=0
fail() { echo "FAIL: $*"; status=1; }
one="$first/obj-x86_64-linux-gnu/bin/quorvane-table"
two="$second/build-elsewhere/bin/quorvane-table"
buildid() { readelf -nW "$1" | sed -n 's/.*Build ID: *//p'; }
[ -n "$(buildid "$one")" ] || fail "quorvane-table has no build-id"
[ "$(buildid "$one")" = "$(buildid "$two")" ] || fail "build-ids differ: $(buildid "$one") and $(buildid "$two")"
cmp "$one" "$two" || fail "quorvane-table differs between $first and $second"
for program in "$one" "$two"; do
  ! grep -aqF "$work" "$program" || fail "$program names its folder: $(strings "$program" | grep -F "$work" | head -3)"
done
[ $status -eq 0 ] && echo "quorvane-table is the same from both folders (build-id $(buildid "$one"))"
exit $status
