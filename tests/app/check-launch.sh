#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the window program where no window can open: --help and --version
# still answer, an unknown option is refused (exit 2), and a start says why
# it cannot in one line, exit 1.
#   check-launch.sh QUORVANE VERSION
set -uo pipefail
app=$1 version=$2
status=0
fail() { echo "FAIL: $*"; status=1; }
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM LC_ALL=C)

out=$("${headless[@]}" timeout 20 "$app" --version 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--version exits $rc: $out"
[ "$(sed -n 1p <<<"$out")" = "quorvane (Quorvane) $version" ] || fail "--version prints: $out"

out=$("${headless[@]}" timeout 20 "$app" -h 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "-h exits $rc: $out"
grep -q '^Usage: quorvane ' <<<"$out" || fail "-h prints: $out"

if [ -w /dev/full ]; then
  "${headless[@]}" timeout 20 "$app" --help >/dev/full 2>/dev/null; rc=$?
  [ "$rc" -eq 1 ] || fail "--help to /dev/full exits $rc"
fi

# An option that neither the program nor Qt takes: one line, exit 2, before
# any display is looked for.
out=$("${headless[@]}" timeout 20 "$app" --bogus 2>&1 >/dev/null); rc=$?
[ "$rc" -eq 2 ] || fail "--bogus exits $rc"
[ "$out" = "quorvane: option '--bogus': unknown option (see --help)" ] || fail "--bogus says: $out"

# No display at all: refused before Qt is started.
out=$("${headless[@]}" timeout 20 "$app" 2>&1 >/dev/null); rc=$?
[ "$rc" -eq 1 ] || fail "without a display exits $rc"
[ "$(wc -l <<<"$out")" -eq 1 ] && grep -q '^quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); ' <<<"$out" ||
  fail "without a display says: $out"

# A display that is set but not there: Qt's failure, told in one line.
out=$("${headless[@]}" DISPLAY=:4711 timeout 20 "$app" 2>&1 >/dev/null); rc=$?
[ "$rc" -eq 1 ] || fail "with a display that is not there exits $rc"
[ "$out" = "quorvane: cannot open a display (could not connect to display :4711)" ] ||
  fail "with a display that is not there says: $out"
exit $status
