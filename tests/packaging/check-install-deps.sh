#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/install-deps.sh for a user who is not root and has no sudo: with
# packages missing it stops with one line that names them and the command
# to run as root, instead of failing on a missing sudo.
#   check-install-deps.sh SCRIPTS_DIR
set -euo pipefail
script="$1/install-deps.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A PATH of the few tools the script uses, with an ordinary user's id, no
# package installed, and no sudo.
mkdir "$work/bin"
for tool in bash basename grep; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/id" "$work/bin/dpkg-query"

set +e
env -i PATH="$work/bin" "$work/bin/bash" "$script" >"$work/out" 2>"$work/err"
rc=$?
set -e
status=0
fail() { echo "FAIL: $*"; status=1; }
[ $rc -eq 1 ] || fail "exits $rc"
[ ! -s "$work/out" ] || fail "prints to standard output: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "says more than one line: $(cat "$work/err")"
grep -q 'as root, run: apt-get update && apt-get install --no-install-recommends .*cmake.*qt6-base-dev' "$work/err" ||
  fail "does not say what to install and how: $(cat "$work/err")"
[ $status -eq 0 ] && echo "install-deps.sh without sudo: $(cat "$work/err")"
exit $status
