#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The hardening of an optimised build as the programs carry it: a GOT made
# read-only at start (relro and now), the stack protector, and fortified
# libc calls in at least one program (a program may call none that can be).
#   check-hardening.sh PROGRAM...
# Exit 77 (skipped) only when readelf is missing.
set -euo pipefail
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }

status=0
fail() { echo "FAIL: $*"; status=1; }
fortified=0
for program in "$@"; do
  name=$(basename "$program")
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no relro segment"
  readelf -dW "$program" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "$name binds lazily"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -Eq '__[a-z_]+_chk(@|$| )' <<<"$symbols" && fortified=$((fortified + 1))
done
[ "$fortified" -gt 0 ] || fail "no program calls a fortified libc function"
[ $status -eq 0 ] && echo "hardening checks passed"
exit $status
