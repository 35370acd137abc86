#!/usr/bin/env bash
# Builds the native core with its tests and both Windows executables: 64-bit in build/win32,
# 32-bit in build/win32-x86. BUILD_DIR defaults to build/. Prints each executable's sha256.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=$(nproc)
cross() {  # cross FOLDER TOOLCHAIN
  cmake -S "$root" -B "$build/$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" >/dev/null
  cmake --build "$build/$1" -j "$jobs"
}
cross win32 mingw-w64.cmake
cross win32-x86 mingw-w64-i686.cmake
cmake -S "$root" -B "$build/native" -DWIN_BUILD_DIR="$build/win32" -DWIN_X86_BUILD_DIR="$build/win32-x86" >/dev/null
cmake --build "$build/native" -j "$jobs"
echo "sha256 of the executables:"
(cd "$build" && sha256sum win32/TamoPicturesSetup.exe win32-x86/TamoPicturesSetup.exe)
