#!/usr/bin/env bash
# Both executables start on Windows 7 SP1: their import tables name only functions of the
# reviewed list, and no window, graphics or shell library is loaded at start by the 64-bit one.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${WIN_X86_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
source "$SOURCE_ROOT/tests/build/imports.sh"
list=$SOURCE_ROOT/tests/build/windows7-imports.txt
failures=0
for exe in "$WIN_BUILD_DIR/TamoPicturesSetup.exe" "$WIN_X86_BUILD_DIR/TamoPicturesSetup.exe"; do
  unknown=$(imports "$exe" | grep -vxFf <(grep -v '^#' "$list") || true)
  if [ -n "$unknown" ]; then
    echo "FAIL: $exe imports what the Windows 7 list does not hold:" $unknown >&2
    failures=$((failures + 1))
  fi
done
late=$(imports "$WIN_BUILD_DIR/TamoPicturesSetup.exe" | grep -E '^(USER32|GDI32|COMCTL32|SHELL32)\.DLL!' || true)
if [ -n "$late" ]; then
  echo "FAIL: the 64-bit program loads at start:" $late >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "imports: all in Windows 7 SP1; the 64-bit program loads no window library at start"
