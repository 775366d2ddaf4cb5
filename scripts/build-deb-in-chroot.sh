#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian's build daemons do: `dpkg-buildpackage
# -us -uc -b` in a fresh Debian 12 root made by debootstrap (the essential
# packages and build-essential), with nothing added but the Build-Depends of
# debian/control as apt resolves them, as a user who is not root and whose
# home folder does not exist, and with no network. The source is the tree's
# tracked files as they are now. The packages, the .buildinfo and .changes
# files and the build's log land in OUT; the log ends with the tests that
# were skipped.
#   scripts/build-deb-in-chroot.sh [OPTIONS] OUT
# Options, each of them something a build must not depend on (the defaults
# are those of an ordinary build):
#   --nocheck           the nocheck profile and option: no tests, and only the
#                       Build-Depends outside <!nocheck> installed
#   --user NAME[:UID]   the user who builds (builder:1000)
#   --path DIR          the source folder in the root (/build/quorvane-VERSION)
#   --umask MASK        the builder's umask (0022)
#   --locale LOCALE     LANG and LC_ALL, and LANGUAGE for a language (C.UTF-8);
#                       another locale than C adds locales-all to the root
#   --tz TZ             the time zone, such as UTC0 or GMT-14 (UTC0)
#   --jobs N            DEB_BUILD_OPTIONS parallel=N (6)
#   --cache DIR         keeps the debootstrapped base and the downloaded
#                       packages between runs (${TMPDIR:-/tmp}/quorvane-chroot)
#   --keep              leaves the build root in place, for a look inside
# Runs as root (debootstrap, chroot and mounts; the build itself drops to the
# user), with debootstrap installed. The mounts live in a mount namespace of
# their own and end with it. QUORVANE_MIRROR names another Debian mirror.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
me=$(basename "$0")

nocheck="" user=builder uid=1000 path="" umask=0022 locale=C.UTF-8 tz=UTC0 jobs=6
cache="${TMPDIR:-/tmp}/quorvane-chroot" keep="" out=""
while [ $# -gt 0 ]; do
  case $1 in
    --nocheck) nocheck=1 ;;
    --user) user=${2%%:*}; [[ $2 == *:* ]] && uid=${2#*:}; shift ;;
    --path) path=$2; shift ;;
    --umask) umask=$2; shift ;;
    --locale) locale=$2; shift ;;
    --tz) tz=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --cache) cache=$2; shift ;;
    --keep) keep=1 ;;
    -*) echo "$me: unknown option $1" >&2; exit 2 ;;
    *) [ -z "$out" ] || { echo "$me: one OUT folder only" >&2; exit 2; }; out=$1 ;;
  esac
  shift
done
[ -n "$out" ] || { sed -n '3,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0" >&2; exit 2; }
[[ $uid =~ ^[0-9]+$ && $uid -gt 0 ]] || { echo "$me: the builder's UID must be a number above 0" >&2; exit 2; }
[[ $path == /* && $path != */ ]] || [ -z "$path" ] || { echo "$me: --path takes an absolute folder" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$me: needs root for debootstrap, chroot and mounts; run it through sudo" >&2; exit 1; }
for tool in debootstrap unshare chroot git tar; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is missing (apt-get install debootstrap util-linux git tar)" >&2; exit 1; }
done
[ "$(git -C "$here" rev-parse --show-toplevel 2>/dev/null)" = "$here" ] ||
  { echo "$me: $here is not a git checkout; the source is its tracked files" >&2; exit 1; }

version=$(sed -n '1s/^quorvane (\([^)]*\)).*/\1/p' "$here/debian/changelog")
[ -n "$path" ] || path="/build/quorvane-${version%-*}"
language=""
case $locale in C | C.* | POSIX) ;; *) language=${locale%%.*} ;; esac
mkdir -p "$out" "$cache/archives"
out=$(cd "$out" && pwd)
log="$out/build.log"

# The base root, made once: Debian 12 as a build daemon's root starts.
base="$cache/base-bookworm"
if [ ! -e "$base/.complete" ]; then
  rm -rf "$base"
  debootstrap --variant=buildd bookworm "$base" "${QUORVANE_MIRROR:-http://deb.debian.org/debian}"
  touch "$base/.complete"
fi

root=$(mktemp -d "$cache/root.XXXXXX")
cleanup() {
  # Nothing stays mounted outside the namespaces; refuse to delete if it did.
  if grep -qF " $root/" /proc/self/mounts; then
    echo "$me: $root still has mounts; left in place" >&2
  elif [ -z "$keep" ]; then
    rm -rf "$root"
  else
    echo "the build root is kept in $root"
  fi
}
trap cleanup EXIT
cp -a "$base/." "$root/"
rm -f "$root/.complete"

# Runs a command in the root, in namespaces of its own: /proc, /sys (where
# lscpu and GNU parallel count the processors), /dev with a private
# /dev/shm, the shared package downloads, and with "offline" a network of
# the loopback device alone.
in_root() {
  local network=$1
  shift
  local isolate=(--mount --propagation private --fork)
  [ "$network" = offline ] && isolate+=(--net)
  unshare "${isolate[@]}" /bin/bash -euc '
    root=$1 archives=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    ip link set lo up 2>/dev/null || true
    exec chroot "$root" "$@"' in_root "$root" "$cache/archives" "$@"
}

# The source: the tracked files, owned by the builder, whose folder above
# receives the packages.
mkdir -p "$root$path"
(cd "$here" && git ls-files -z | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  xargs -0 tar --no-recursion -cf -) | tar -x -C "$root$path"
in_root online useradd --uid "$uid" --user-group --no-create-home --home-dir /nonexistent --shell /bin/sh "$user"
chown -R "$uid:$uid" "$root$(dirname "$path")"

profile=()
[ -n "$nocheck" ] && profile=(--build-profiles nocheck)
extra=()
[ -n "$language" ] && extra=(locales-all)
echo "installing the build dependencies${nocheck:+ of the nocheck profile}" | tee "$log"
in_root online env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 /bin/sh -ec '
  apt-get update -q
  apt-get build-dep -q -y --no-install-recommends "$@"' sh "${profile[@]}" "$path" >>"$log" 2>&1 ||
  { tail -30 "$log"; echo "$me: installing the build dependencies failed; see $log" >&2; exit 1; }
if [ ${#extra[@]} -gt 0 ]; then
  in_root online env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${extra[@]}" \
    >>"$log" 2>&1 || { tail -30 "$log"; echo "$me: installing ${extra[*]} failed" >&2; exit 1; }
fi

options="parallel=$jobs${nocheck:+ nocheck}"
echo "building in $path as $user ($uid), umask $umask, $locale, TZ=$tz, DEB_BUILD_OPTIONS='$options'" | tee -a "$log"
environment=(PATH=/usr/local/bin:/usr/bin:/bin HOME=/nonexistent USER="$user" LOGNAME="$user"
             LANG="$locale" LC_ALL="$locale" TZ="$tz" DEB_BUILD_OPTIONS="$options")
[ -n "$language" ] && environment+=(LANGUAGE="$language")
[ -n "$nocheck" ] && environment+=(DEB_BUILD_PROFILES=nocheck)
status=0
in_root offline setpriv --reuid="$uid" --regid="$uid" --init-groups env -i "${environment[@]}" \
  /bin/sh -c 'umask "$1" && cd "$2" && exec dpkg-buildpackage -us -uc -b' sh "$umask" "$path" >>"$log" 2>&1 ||
  status=$?

skipped=$(grep -E '^[[:space:]]+[0-9]+ - .* \((Skipped|Not Run)\)$' "$log" || true)
printf '\ntests skipped or not run:\n%s\n' "${skipped:-(none)}" >>"$log"
if [ $status -ne 0 ]; then
  tail -40 "$log"
  echo "$me: dpkg-buildpackage failed ($status); the whole log is $log" >&2
  exit $status
fi
for file in "$root$(dirname "$path")"/*.deb "$root$(dirname "$path")"/*.buildinfo "$root$(dirname "$path")"/*.changes; do
  [ -e "$file" ] && cp "$file" "$out/"
done
sed -n '/^tests skipped or not run:/,$p' "$log"
echo "built into $out:"
(cd "$out" && sha256sum ./*.deb)
