#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The source package holds exactly the files of the commit, under
# quorvane-VERSION/: a checkout of the tracked files as they are now gets what
# a careless tree has (a signing key, editor files, Debian's build folder with
# a configured build) and none of it may ship. Without git the package is refused, since only git
# knows which files are tracked. The package is byte for byte the same when
# packed again later from a second checkout of the commit, in another folder,
# under another umask and time zone.
#   check-source.sh SOURCE_DIR VERSION
# Exit 77 (skipped) when a tool is missing or SOURCE_DIR is no git checkout.
set -euo pipefail
source=$1 version=$2
for tool in git cmake cpack tar; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(realpath "$source")" ] ||
  { echo "SKIP: $source is not a git checkout"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/build-area/quorvane"
# The tracked files as they are now, committed in a checkout of their own.
mkdir -p "$tree"
(cd "$source" && git ls-files | while IFS= read -r path; do [ -e "$path" ] && printf '%s\0' "$path"; done |
  xargs -0 tar --no-recursion -cf -) | tar -x -C "$tree"
git -C "$tree" init -q
git -C "$tree" add -A
git -C "$tree" -c user.name=check -c user.email=check@localhost commit -q -m tree
echo "secret" >"$tree/update-key.pem"
echo "draft" >"$tree/app/main.cpp~"
echo "lock" >"$tree/.#notes.cpp"
build="$tree/obj-x86_64-linux-gnu"
cmake -S "$tree" -B "$build" -G Ninja -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: configure"; exit 1; }
(cd "$build" && cpack --config CPackSourceConfig.cmake) >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }

status=0
fail() { echo "FAIL: $*"; status=1; }
tarball="$build/quorvane-$version.tar.gz"
[ -f "$tarball" ] || { ls "$build"; echo "FAIL: no quorvane-$version.tar.gz"; exit 1; }
tar -tzf "$tarball" | grep -v '/$' | LC_ALL=C sort >"$work/shipped"
git -C "$tree" ls-files | sed "s|^|quorvane-$version/|" | LC_ALL=C sort >"$work/tracked"
diff -u "$work/tracked" "$work/shipped" >"$work/diff" || fail "the source package is not the tracked files: $(cat "$work/diff")"
cmp -s <(tar -xzOf "$tarball" "quorvane-$version/CMakeLists.txt") "$tree/CMakeLists.txt" ||
  fail "CMakeLists.txt in the package differs from the commit's"

# The same commit checked out again elsewhere, its files written later and
# in another order, packed under another umask and time zone.
again="$work/elsewhere/deeper/checkout"
sleep 1
(umask 0077 && git clone -q "$tree" "$again" &&
  cmake -S "$again" -B "$again/build" -G Ninja -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF &&
  cd "$again/build" && TZ=EAST-14 cpack --config CPackSourceConfig.cmake) >"$work/again.log" 2>&1 ||
  { cat "$work/again.log"; echo "FAIL: packing the second checkout"; exit 1; }
cmp "$tarball" "$again/build/quorvane-$version.tar.gz" ||
  fail "the source package differs when packed again: $(diff <(tar -tvzf "$tarball") <(tar -tvzf "$again/build/quorvane-$version.tar.gz") | head -5)"
tar -tvzf "$tarball" | awk '{print $1, $2}' | { grep -Ev '^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x) root/root$' || true; } | head -3 >"$work/modes"
[ ! -s "$work/modes" ] || fail "entries of other modes or owners than 0644/0755 root: $(cat "$work/modes")"

# A tree without its git data: refused with the reason.
mv "$tree/.git" "$work/git-away"
if (cd "$build" && cpack --config CPackSourceConfig.cmake) >"$work/nogit.log" 2>&1; then
  fail "a tree that is no git checkout was packed"
fi
grep -q 'is not a git checkout' "$work/nogit.log" || fail "refused without saying why: $(cat "$work/nogit.log")"
[ $status -eq 0 ] && echo "source package checks passed ($(wc -l <"$work/shipped") files, all tracked)"
exit $status
