#!/usr/bin/env bash
# Both executables run on Windows 7 SP1: what they import, at load time or at first call, is
# only functions of the reviewed list, and no window, graphics, shell or accessibility library
# loads at start.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${WIN_X86_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
source "$SOURCE_ROOT/tests/build/imports.sh"
list=$SOURCE_ROOT/tests/build/windows7-imports.txt
failures=0
for build in "$WIN_BUILD_DIR" "$WIN_X86_BUILD_DIR"; do
  exe=$build/TamoPicturesSetup.exe
  late=$(late_imports "$exe" "$build")
  [ -n "$late" ] || { echo "FAIL: $exe binds nothing at first call" >&2; failures=$((failures + 1)); }
  unknown=$({ imports "$exe"; echo "$late"; } | grep -vxFf <(grep -v '^#' "$list") || true)
  if [ -n "$unknown" ]; then
    echo "FAIL: $exe imports what the Windows 7 list does not hold:" $unknown >&2
    failures=$((failures + 1))
  fi
  early=$(imports "$exe" | grep -E '^(USER32|GDI32|COMCTL32|SHELL32|OLEACC|OLE32|OLEAUT32)\.DLL!' || true)
  if [ -n "$early" ]; then
    echo "FAIL: $exe loads at start:" $early >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "imports: all in Windows 7 SP1; no window, graphics, shell or accessibility library loads at start"
