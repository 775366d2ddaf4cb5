#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests give the same results whatever the shell they are started from: a
# few tests that read the language, the fonts or the home folder, run by
# ctest from a shell set for German, with a fontconfig setup that does not
# exist and SOURCE_DATE_EPOCH, pass as they do from a plain shell.
#   check-test-environment.sh CTEST BUILD_DIR TEST_REGEX
set -euo pipefail
ctest=$1 build=$2 tests=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! env LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8 \
  FONTCONFIG_FILE="$work/missing-fonts.conf" SOURCE_DATE_EPOCH=86400 HOME="$work" XDG_CACHE_HOME="$work/cache" \
  "$ctest" --test-dir "$build" -R "$tests" --output-on-failure >"$work/log" 2>&1; then
  cat "$work/log"
  echo "FAIL: the tests depend on the shell's language, fonts or SOURCE_DATE_EPOCH"
  exit 1
fi
grep -q 'tests passed' "$work/log" || { cat "$work/log"; echo "FAIL: no test of '$tests' ran"; exit 1; }
[ -z "$(ls -A "$work" | grep -v '^log$')" ] || { ls -AR "$work"; echo "FAIL: a test wrote into the shell's home folder"; exit 1; }
echo "the same results from a German shell: $(grep 'tests passed' "$work/log")"
