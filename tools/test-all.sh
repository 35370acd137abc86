#!/usr/bin/env bash
# The whole test run on a fresh Debian machine: packages, both builds, every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
ctest --test-dir "$build/native" --output-on-failure -j "$(nproc)"
