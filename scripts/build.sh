#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Quorvane into build/ (extra arguments go to CMake).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja "$@"
cmake --build build -j"$(nproc)"
