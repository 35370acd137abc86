#!/usr/bin/env bash
# Built again from the same sources in another folder, both executables come out byte for
# byte as the test command's build made them.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${WIN_X86_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
work=$(mktemp -d /tmp/tamo-rebuild.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The sources at another path, without any build folder.
mkdir "$work/elsewhere"
tar -C "$SOURCE_ROOT" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/elsewhere" -xf -
failures=0
rebuild() {  # rebuild TOOLCHAIN FIRST_BUILD_DIR
  local dir="$work/$1"
  cmake -S "$work/elsewhere" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$work/elsewhere/cmake/$1" -DSETUP_WINE_TOOLS=OFF >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target TamoPicturesSetup >/dev/null
  if cmp "$2/TamoPicturesSetup.exe" "$dir/TamoPicturesSetup.exe"; then
    echo "$(sha256sum <"$dir/TamoPicturesSetup.exe" | cut -d' ' -f1)  $1: the same"
  else
    echo "FAIL: $1 builds differ" >&2
    failures=$((failures + 1))
  fi
}
rebuild mingw-w64.cmake "$WIN_BUILD_DIR"
rebuild mingw-w64-i686.cmake "$WIN_X86_BUILD_DIR"
[ "$failures" -eq 0 ]
