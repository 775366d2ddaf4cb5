#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing Quorvane need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev file clang-14 clang-format
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-l10n-tools qt6-translations-l10n qt6-base-private-dev
  libqt6sql6-sqlite qt6-svg-dev libgl-dev libssl-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool openbox x11-utils imagemagick poppler-utils desktop-file-utils appstream xdg-utils groff-base lintian
  jq
  # The tests of quorvane-table's output under decimal-comma locales, and of
  # the README's recipe for spreading a batch with GNU parallel.
  locales-all parallel
  # The test of hostile requests on a private accessibility bus.
  dbus-daemon at-spi2-core python3-dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$(basename "$0"): missing Debian packages and no sudo here; as root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
