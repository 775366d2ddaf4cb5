#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks one generated desktop file against its standard:
#   check-files.sh desktop FILE.desktop
#   check-files.sh metainfo FILE.metainfo.xml
#   check-files.sh man TOOL PAGE.1...   (TOOL's --help options must all be in the pages)
# Exit 77 (skipped) only when the checking tool itself is missing.
set -euo pipefail

need() {
  command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}

case "$1" in
  desktop)
    need desktop-file-validate
    # It exits 0 on warnings and hints; those are faults here too.
    out=$(desktop-file-validate "$2" 2>&1) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    ;;
  metainfo)
    need appstreamcli
    # Strict, but the maker's domain is under the reserved TLD "example",
    # which the validator does not know.
    appstreamcli validate --no-net --strict --explain --override=cid-maybe-not-rdns=pedantic "$2"
    # What the validator allows to be missing but a software centre shows.
    for element in '<project_license>MIT</project_license>' '<screenshot type="default">' '<release version='; do
      grep -qF -- "$element" "$2" || { echo "the metadata lacks $element"; exit 1; }
    done
    ;;
  man)
    need groff
    tool=$2
    shift 2
    status=0
    for page in "$@"; do
      warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
      [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
    done
    # An option the program offers but no page documents.
    for option in $("$tool" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
      # Written \-\-name in roff, and not the start of a longer option.
      grep -Eq -- "$(sed 's/-/\\\\-/g' <<<"$option")([^a-z\\]|$)" "$@" ||
        { echo "$option of $(basename "$tool") is not in the manual page"; status=1; }
    done
    exit $status
    ;;
  *)
    echo "unknown check $1" >&2
    exit 2
    ;;
esac
