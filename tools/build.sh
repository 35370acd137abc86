#!/usr/bin/env bash
# Builds the native core with its tests and the Windows executable. BUILD_DIR defaults to build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=$(nproc)
cmake -S "$root" -B "$build/win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build/win32" -j "$jobs"
cmake -S "$root" -B "$build/native" -DWIN_BUILD_DIR="$build/win32" >/dev/null
cmake --build "$build/native" -j "$jobs"
