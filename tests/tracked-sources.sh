#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the tree's own C++ files (*.h, *.cpp), one a line, relative to ROOT:
# the files git tracks, or, where ROOT is no git checkout (an unpacked source
# tarball), every such file outside hidden folders and build folders. A build
# folder is known by its CMakeCache.txt, whatever its name or depth, so the
# generated sources of obj-x86_64-linux-gnu or build-clang are never listed.
#   tracked-sources.sh ROOT
set -euo pipefail
cd "$1"
if command -v git >/dev/null && git ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1; then
  # A file deleted but not yet committed is still in the index.
  git ls-files -- '*.h' '*.cpp' | while IFS= read -r path; do [ -f "$path" ] && printf '%s\n' "$path"; done
else
  find . -mindepth 1 -type d \( -name '.*' -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) ! -name '.*' -print | sed 's|^\./||' | LC_ALL=C sort
fi
