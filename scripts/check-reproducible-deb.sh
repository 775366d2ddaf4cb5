#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice in clean roots (scripts/build-deb-in-chroot.sh)
# and checks that the packages are byte for byte the same, as
# reproducible-builds' reprotest does. The second build changes what a build
# must not depend on: the source folder's path and depth, the user and UID,
# the umask, the locale and language, the time zone and the number of jobs,
# and it leaves out the tests with the nocheck profile, so with fewer build
# dependencies installed. With a difference, diffoscope (when installed)
# writes what differs to OUT/diffoscope-PACKAGE.txt.
#   scripts/check-reproducible-deb.sh [--cache DIR] [--jobs N] [OUT]
# OUT (default ${TMPDIR:-/tmp}/quorvane-reproducible) receives the two builds'
# folders first/ and second/. Runs as root, as the build script does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
me=$(basename "$0")
cache=() jobs=6 out=""
while [ $# -gt 0 ]; do
  case $1 in
    --cache) cache=(--cache "$2"); shift ;;
    --jobs) jobs=$2; shift ;;
    -*) echo "$me: unknown option $1" >&2; exit 2 ;;
    *) out=$1 ;;
  esac
  shift
done
out=${out:-${TMPDIR:-/tmp}/quorvane-reproducible}
[[ $jobs =~ ^[0-9]+$ && $jobs -gt 0 ]] || { echo "$me: --jobs takes a number above 0" >&2; exit 2; }
rm -rf "$out/first" "$out/second" "$out"/diffoscope-*.txt
mkdir -p "$out"

"$here/build-deb-in-chroot.sh" "${cache[@]}" --jobs "$jobs" "$out/first"
"$here/build-deb-in-chroot.sh" "${cache[@]}" --nocheck --user second-builder:2345 \
  --path /build/elsewhere/deeper/quorvane --umask 0002 --locale de_DE.UTF-8 --tz GMT-14 \
  --jobs $(((jobs + 1) / 2)) "$out/second"

status=0
fail() { echo "FAIL: $*"; status=1; }
names() { (cd "$1" && ls -1 ./*.deb 2>/dev/null | sed 's|^\./||'); }
[ -n "$(names "$out/first")" ] || fail "the first build made no package"
[ "$(names "$out/first")" = "$(names "$out/second")" ] ||
  fail "the builds made different packages: $(names "$out/first" | tr '\n' ' ')and $(names "$out/second" | tr '\n' ' ')"
for deb in $(names "$out/first"); do
  if cmp -s "$out/first/$deb" "$out/second/$deb"; then
    echo "same: $deb $(sha256sum <"$out/first/$deb" | cut -d' ' -f1)"
  else
    fail "$deb differs between the builds"
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$out/diffoscope-${deb%%_*}.txt" "$out/first/$deb" "$out/second/$deb" >/dev/null 2>&1 || true
      echo "  what differs: $out/diffoscope-${deb%%_*}.txt"
      head -40 "$out/diffoscope-${deb%%_*}.txt" | sed 's/^/  /'
    fi
  fi
done
[ $status -eq 0 ] && echo "both builds give the same packages"
exit $status
