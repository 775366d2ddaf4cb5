#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The source package of a checkout that lies inside a folder named like a
# build folder: it still holds the tree, and none of the build folders.
#   check-source.sh SOURCE_DIR
# Exit 77 (skipped) only when a tool is missing.
set -euo pipefail
source=$1
for tool in cmake cpack tar; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/build-area/quorvane"
mkdir -p "$tree"
tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./cmake-build-*' -cf - . | tar -C "$tree" -xf -
# A build folder of its own, which the package must leave out.
cmake -S "$tree" -B "$tree/build" -G Ninja -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: configure"; exit 1; }
(cd "$tree/build" && cpack --config CPackSourceConfig.cmake) >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }

status=0
fail() { echo "FAIL: $*"; status=1; }
tarball=$(ls "$tree"/build/*-Source.tar.gz)
listing=$(tar -tzf "$tarball" | sed 's|^[^/]*/||')
for path in CMakeLists.txt LICENSE app/main.cpp help/tamsel.qhp dist/debian/changelog tests/CMakeLists.txt; do
  grep -qx -- "$path" <<<"$listing" || fail "$path is not in the source package"
done
stray=$(grep -E '^(build[^/]*|cmake-build-[^/]*|\.git)/' <<<"$listing" | head -3 || true)
[ -z "$stray" ] || fail "the source package holds $stray"
[ $status -eq 0 ] && echo "source package checks passed ($(wc -l <<<"$listing") entries)"
exit $status
