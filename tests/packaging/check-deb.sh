#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the finished build, unpacks it into a
# temporary root as dpkg would install it, and checks it as a user gets it:
# the control fields, the file list, the licence and changelog, lintian's
# verdict, the desktop files and icons, that the installed program starts,
# that it finds its help beside the install, the installed-package tests of
# debian/tests/control, and which fonts the windows get on a system whose
# only fonts are those the package depends on.
#   check-deb.sh BUILD_DIR HELP_PROBE FONT_PROBE APP_ID DEBIAN_CONTROL
# Exit 77 (skipped) only when a packaging tool is missing.
set -euo pipefail
build=$1 probe=$2 fontprobe=$3 id=$4 control=$5

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-query file timeout lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: no single package"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"

# Control fields: shlibdeps' findings plus what it cannot see, among it the
# fonts of the interface and of the windows' layouts.
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for dep in libqt6sql6-sqlite ca-certificates fonts-dejavu-core fonts-liberation libqt6widgets6 libqt6help6 libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ "$(field Recommends)" = "xdg-utils, qt6-translations-l10n" ] || fail "Recommends is '$(field Recommends)'"
grep -Eq '^.+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Package)" = quorvane ] || fail "Package is '$(field Package)'"
description=$(field Description)
summary=$(sed -n 1p <<<"$description")
long=$(sed -n '2{s/^ *//;p}' <<<"$description")
[ -n "$long" ] && [ "$long" != "$summary" ] || fail "Description has no long text of its own: $description"
# The fields dpkg-buildpackage takes from debian/control, as they are there
# (the Description is the control file's last field).
expected=$(sed -n '/^Description:/,$p' "$control" | sed '1s/^Description: *//')
[ "$description" = "$expected" ] || fail "Description is not debian/control's: $description"
for name in Section Priority Maintainer Homepage; do
  [ "$(field $name)" = "$(sed -n "s/^$name: *//p" "$control")" ] || fail "$name is not debian/control's: $(field $name)"
done

# Everything lies under usr/bin and usr/share, but for the module of the
# parts loaded after the first paint in a private folder of the multiarch
# library folder; nothing of the build leaks in.
stray=$(dpkg-deb -c "$deb" | awk '{print $6}' |
  grep -Ev '^\./(usr/?|usr/bin/.*|usr/share/.*|usr/lib/|usr/lib/[^/]+-linux-gnu[^/]*/(quorvane/(quorvane-parts\.so)?)?)?$' ||
  true)
[ -z "$stray" ] || fail "files outside usr/bin and usr/share: $stray"

root="$work/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"
for path in usr/bin/quorvane usr/bin/quorvane-table \
            usr/share/quorvane/tamsel.qhc usr/share/quorvane/tamsel.qch \
            usr/share/quorvane/translations/quorvane_de.qm usr/share/quorvane/translations/quorvane_fr.qm \
            usr/share/quorvane/translations/quorvane_es.qm \
            "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/man/man1/quorvane.1.gz usr/share/man/man1/quorvane-table.1.gz \
            usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.Debian.gz; do
  [ -e "$root/$path" ] || fail "$path is missing"
done
copyright="$share/doc/quorvane/copyright"
if [ -f "$copyright" ]; then
  # Machine-readable: the Format line comes first.
  [ "$(sed -n 1p "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file starts '$(sed -n 1p "$copyright")', not with its Format line"
  grep -q '^License: Expat$' "$copyright" && grep -q '^ Permission is hereby granted' "$copyright" ||
    fail "the copyright file is not the MIT licence in Debian's format: $(cat "$copyright")"
fi
version=$(field Version)
changelog_top=$(gzip -dc "$share/doc/quorvane/changelog.Debian.gz" 2>/dev/null | sed -n 1p)
[[ "$changelog_top" == "quorvane ($version) "* ]] || fail "the changelog starts '$changelog_top', not version $version"

# Errors and warnings fail, but for the one that asks a first upload to
# Debian's own archive to close its request bug.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
for size in 48 128 256; do
  icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
  file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
    fail "${size}x$size icon: $(file -b "$icon" 2>&1)"
done
desktop="$share/applications/$id.desktop"
if [ -f "$desktop" ]; then
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/bin/$exec_cmd" ] || fail "the desktop entry starts '$exec_cmd', which is not installed"
  [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry's icon is not $id"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root" >"$work/tree.log" 2>&1 ||
    { cat "$work/tree.log"; fail "appstreamcli validate-tree"; }
fi

# The stripped programs still run from the unpacked root.
LC_ALL=C "$root/usr/bin/quorvane-table" >"$work/table.txt" || fail "installed quorvane-table exits $?"
grep -q '^\$100,000 .* \$786\.70 ' "$work/table.txt" || fail "installed quorvane-table prints: $(cat "$work/table.txt")"

# The window program has no way to quit by itself: still running when
# stopped counts as started, any earlier end is a failure.
set +e
env HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$root/usr/bin/quorvane" >"$work/run.log" 2>&1
rc=$?
set -e
[ $rc -eq 124 ] || { cat "$work/run.log"; fail "installed quorvane ended with status $rc before it was stopped"; }
# The module of the parts loaded after the first paint, found beside the
# install and loaded: the dynamic linker tells when it is.
module=$(find "$root/usr/lib" -name quorvane-parts.so 2>/dev/null | head -1)
[ -n "$module" ] || fail "the package has no quorvane-parts.so"
set +e
env HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen LD_DEBUG=files \
  timeout 3 "$root/usr/bin/quorvane" >"$work/load.log" 2>&1
set -e
[ -z "$module" ] || grep -q "calling init: $module\$" "$work/load.log" ||
  fail "installed quorvane does not load $module: $(grep -i quorvane-parts "$work/load.log" | head -5)"

"$probe" "$root/usr/bin" "$root" || fail "installed help is not found from $root/usr/bin"

# The installed-package tests of debian/tests/control (autopkgtest's), run
# against the unpacked programs.
tests=0
while IFS= read -r command; do
  tests=$((tests + 1))
  env PATH="$root/usr/bin:$PATH" HOME="$work" sh -ec "$command" >"$work/autopkgtest.log" 2>&1 ||
    fail "debian/tests/control: '$command' fails: $(cat "$work/autopkgtest.log")"
done < <(sed -n 's/^Test-Command: *//p' "$(dirname "$control")/tests/control")
[ $tests -ge 2 ] || fail "debian/tests/control has $tests tests"

# The fonts on a system that has only the fonts the package depends on:
# fontconfig's own rules, and no font folder but those packages' folders.
fonts_only() {
  local conf="$work/fonts-$1.conf" package
  shift
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    for package in "$@"; do
      dpkg-query -L "$package" | grep -E '\.(ttf|otf)$' | xargs -r -n1 dirname | sort -u | sed 's|.*|<dir>&</dir>|'
    done
    echo "<cachedir>$work/fc-cache</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>"
  } >"$conf"
  env HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    FONTCONFIG_FILE="$conf" QT_QPA_PLATFORM=offscreen "$fontprobe"
}
mapfile -t font_packages < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//;s/[ (].*//' | grep '^fonts-' || true)
missing_fonts=()
for package in "${font_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing_fonts+=("$package")
done
if [ ${#font_packages[@]} -eq 0 ]; then
  fail "the package depends on no font"
elif [ ${#missing_fonts[@]} -gt 0 ]; then
  fail "the package's fonts are not installed here: ${missing_fonts[*]}"
else
  echo "fonts with only ${font_packages[*]}:"
  fonts_only depends "${font_packages[@]}" || fail "a text falls back to another font with only ${font_packages[*]}"
  # The probe sees the fault the interface font's package mends.
  if fonts_only liberation fonts-liberation >"$work/liberation.log" 2>&1; then
    fail "with fonts-liberation alone the interface font should fall back: $(cat "$work/liberation.log")"
  fi
fi

[ $status -eq 0 ] && echo "package checks passed"
exit $status
