#!/usr/bin/env bash
# The whole test run on a fresh Debian machine: packages, both builds, the sanitizer and fuzz
# runs, every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
"$root/tools/test-sanitizers.sh"
ctest --test-dir "$build/native" --output-on-failure -j "$(nproc)"
