#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/install-deps.sh and debian/control's Build-Depends name the same
# packages, so that what a test needs on a developer's machine is there in
# a clean package build too, and the other way round. The few packages on
# one side only are named below with the reason.
#   check-build-depends.sh INSTALL_DEPS_SH DEBIAN_CONTROL
set -euo pipefail
script=$1 control=$2

# Not needed to build the package or run its tests.
declare -A only_installed=(
  [build-essential]="in every Debian build root"
  [dpkg-dev]="in every Debian build root"
  [pkg-config]="a developer's tool; nothing in the build runs it"
  [clang-14]="CI's second compiler"
  [libbenchmark-dev]="the benchmarks, which the package does not build"
  [xauth]="xvfb-run in scripts/screenshot.sh"
  [xdotool]="scripts/screenshot.sh"
  [imagemagick]="scripts/screenshot.sh"
  [xdg-utils]="what the installed program recommends, for its links"
)
declare -A only_built=(
  [debhelper-compat]="the Debian build itself"
)

# Every array whose name ends in "packages", one name a word.
installed=$(sed -n '/^[A-Za-z_]*packages+\{0,1\}=(/,/)/p' "$script" | sed 's/#.*//; s/^[A-Za-z_]*packages+\{0,1\}=(//; s/)//' |
  tr -s ' \t' '\n' | grep -v '^$' | LC_ALL=C sort -u)
# The field's relations without versions, architectures or build profiles.
built=$(sed -n '/^Build-Depends:/,/^[A-Za-z-]*:/{/^Build-Depends:/p;/^[ \t]/p}' "$control" | sed 's/^Build-Depends://' |
  tr ',|' '\n\n' | sed 's/<[^>]*>//g; s/([^)]*)//g; s/\[[^]]*\]//g; s/[ \t]//g' | grep -v '^$' | LC_ALL=C sort -u)
[ -n "$installed" ] || { echo "FAIL: no package list found in $script"; exit 1; }
[ -n "$built" ] || { echo "FAIL: no Build-Depends found in $control"; exit 1; }

status=0
while IFS= read -r package; do
  [ -n "${only_installed[$package]+set}" ] && continue
  echo "FAIL: $script installs $package, which Build-Depends lacks"
  status=1
done < <(LC_ALL=C comm -23 <(echo "$installed") <(echo "$built"))
while IFS= read -r package; do
  [ -n "${only_built[$package]+set}" ] && continue
  echo "FAIL: Build-Depends names $package, which $script does not install"
  status=1
done < <(LC_ALL=C comm -13 <(echo "$installed") <(echo "$built"))
[ $status -eq 0 ] && echo "install-deps.sh and Build-Depends agree ($(wc -l <<<"$built") build dependencies)"
exit $status
