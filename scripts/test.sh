#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Named here in case the build folder was configured without them: a build
# without tests must not pass as a test run.
scripts/build.sh -DQUORVANE_BUILD_TESTS=ON -DQUORVANE_BUILD_BENCH=ON
cd build
ctest --output-on-failure --no-tests=error -j"$(nproc)"
