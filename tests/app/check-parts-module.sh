#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program and the module of its later parts, as built: the program needs
# none of Qt's printing, help, network, SQL or SVG libraries; the module
# defines nothing of the program's libraries (so that the settings, the
# workspace, the message service and the error guard exist once) and takes
# them from the program; the program loads it after its first paint, and
# without it, or with a module that is no library, it still starts and runs.
#   check-parts-module.sh PROGRAM MODULE RELATIVE_MODULE_PATH PROGRAM_ARCHIVE_OR_OBJECT...
set -uo pipefail
program=$1 module=$2 relative=$3
shift 3
for tool in readelf nm timeout; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
status=0
fail() { echo "FAIL: $*"; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in Qt6Network Qt6Help Qt6PrintSupport Qt6Svg Qt6Sql; do
  ! grep -q "lib$library\." <<<"$needed" || fail "the program needs lib$library"
done
grep -q 'libQt6PrintSupport\.' <<<"$(readelf -dW "$module")" || fail "the module does not link Qt's printing"

# Strong definitions only: inline functions and templates are weak, and may
# be in both.
nm -g --defined-only "$@" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u >"$work/program"
nm -D --defined-only "$module" | awk 'NF == 3 {print $3}' | sort -u >"$work/module"
[ -s "$work/program" ] || fail "no symbols in the program's libraries"
twice=$(comm -12 "$work/program" "$work/module")
[ -z "$twice" ] || fail "the module defines symbols of the program's libraries: $(head -5 <<<"$twice")"
nm -D --undefined-only "$module" | awk '{print $2}' | sort -u >"$work/taken"
taken=$(comm -12 "$work/program" "$work/taken" | wc -l)
[ "$taken" -gt 0 ] || fail "the module takes nothing from the program"
exported=$(nm -D --defined-only "$program" | awk 'NF == 3 {print $3}' | sort -u)
missing=$(comm -23 "$work/taken" <(sort -u <<<"$exported") | grep -Fxf "$work/program")
[ -z "$missing" ] || fail "the program does not export what the module takes: $(head -5 <<<"$missing")"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=offscreen LD_DEBUG=files timeout 3 "$@"
}
run "$program" >"$work/load.log" 2>&1
rc=$?
[ $rc -eq 124 ] || fail "the program ended with status $rc before it was stopped: $(grep -v '^ *[0-9]*:' "$work/load.log")"
grep -q "calling init: $(realpath "$module")\$" "$work/load.log" || fail "the program did not load $module"

# A program whose module is missing, and one whose module is no library.
mkdir -p "$work/bin"
cp "$program" "$work/bin/"
run "$work/bin/$(basename "$program")" >"$work/missing.log" 2>&1
rc=$?
[ $rc -eq 124 ] || fail "without its module the program ended with status $rc: $(grep -v '^ *[0-9]*:' "$work/missing.log")"
mkdir -p "$(dirname "$work/bin/$relative")"
echo "not a library" >"$work/bin/$relative"
run "$work/bin/$(basename "$program")" >"$work/broken.log" 2>&1
rc=$?
[ $rc -eq 124 ] || fail "with a broken module the program ended with status $rc: $(grep -v '^ *[0-9]*:' "$work/broken.log")"
told=$(grep -c '^quorvane: .*quorvane-parts' "$work/broken.log")
[ "$told" -eq 1 ] || fail "a broken module is told $told times on standard error: $(grep '^quorvane: ' "$work/broken.log" | head -3)"

[ $status -eq 0 ] && echo "the program has $taken of its symbols taken by the module, which it loads"
exit $status
