#!/usr/bin/env bash
# An include that runs up or sideways between the layers stops the build with the rule it breaks.
# In a scratch copy of the sources: the tree as it is configures; then each row adds one include
# (to a C file too) and expects the configure to fail with the row's line, and each allowed one,
# however spelt, configures; the first row is also added after a
# configure, where the build must stop before compiling; and an include the check cannot read
# (through a macro) still finds no header in the layer's include view.
set -euo pipefail
: "${SOURCE_ROOT:?}"
work=$(mktemp -d /tmp/tamo-floors.XXXXXX)
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir "$src"
tar -C "$SOURCE_ROOT" --exclude=./build --exclude=./.git -cf - . | tar -C "$src" -xf -

# file | the include added | the line the configure or build must print
rows=(
  'install/InstallRun.cpp|#include "app/RunPhase.h"|install/InstallRun.cpp includes app/RunPhase.h: install/ may include only seams/, core/, probe/, texts/ and itself'
  'core/Utf8.cpp|#include "probe/Discovery.h"|core/Utf8.cpp includes probe/Discovery.h: core/ may include only seams/ and itself'
  'seams/Files.h|#include "core/Utf8.h"|seams/Files.h includes core/Utf8.h: seams/ may include only its own headers'
  'probe/Discovery.cpp|  # include "../texts/Language.h"|probe/Discovery.cpp includes ../texts/Language.h: probe/ may include only seams/, core/ and itself'
  'texts/Language.cpp|#include "res/resource.h"|texts/Language.cpp includes res/resource.h: texts/ may include only seams/, core/, probe/ and itself'
  'app/RunPhase.cpp|#include "win32/Wide.h"|app/RunPhase.cpp includes win32/Wide.h: app/ may include only seams/, core/, probe/, texts/, install/, res/ and itself'
  'probe/Discovery.cpp|#include "core/../app/RunPhase.h"|probe/Discovery.cpp includes core/../app/RunPhase.h: probe/ may include only seams/, core/ and itself'
  'probe/Planted.c|#include "app/RunPhase.h"|probe/Planted.c includes app/RunPhase.h: probe/ may include only seams/, core/ and itself'
)
# file | an include the rule allows, however spelt
allowed=(
  'probe/Discovery.cpp|#include "../core/Version.h"'
  'probe/Discovery.cpp|#include "./Discovery.h"'
  'app/RunPhase.cpp|#include "../res/resource.h"'
)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
configure() { cmake -S "$src" -B "$1" -G "Unix Makefiles" -DSETUP_BENCH=OFF >"$work/out" 2>&1; }
# A file that is not there is made for the include and removed after it.
add_include() { rm -f "$work/saved"; [ ! -e "$src/$1" ] || cp "$src/$1" "$work/saved"; printf '%s\n' "$2" >>"$src/$1"; }
restore() { if [ -e "$work/saved" ]; then cp "$work/saved" "$src/$1"; else rm -f "$src/$1"; fi; }
expect_line() {  # expect_line WHAT LINE: the last step failed and printed LINE
  if grep -qF -- "$2" "$work/out"; then echo "ok: $1"; else fail "$1: no line '$2'"; tail -n 20 "$work/out" >&2; fi
}

configure "$work/built" || { fail "the tree as it is does not configure"; cat "$work/out" >&2; exit 1; }

for row in "${rows[@]}"; do
  IFS='|' read -r file include line <<<"$row"
  add_include "$file" "$include"
  if configure "$work/fresh"; then fail "$file: configured with $include"; else expect_line "$file, configure" "$line"; fi
  restore "$file"
done

for row in "${allowed[@]}"; do
  IFS='|' read -r file include <<<"$row"
  add_include "$file" "$include"
  if configure "$work/fresh"; then echo "ok: $file, $include allowed"; else fail "$file: refused $include"; tail -n 5 "$work/out" >&2; fi
  restore "$file"
done

IFS='|' read -r file include line <<<"${rows[0]}"
add_include "$file" "$include"
if cmake --build "$work/built" --target install_layer >"$work/out" 2>&1; then
  fail "$file: built with $include"
else
  expect_line "$file, build" "$line"
  if grep -q 'Building CXX' "$work/out"; then fail "$file: compiling began before the check"; fi
fi
restore "$file"

add_include "$file" $'#define UPWARD "app/RunPhase.h"\n#include UPWARD'
if make -C "$work/built" install/InstallRun.cpp.o >"$work/out" 2>&1; then
  fail "$file: compiled with an include through a macro"
else
  expect_line "$file, include view" "app/RunPhase.h: No such file or directory"
fi
restore "$file"
[ "$failures" -eq 0 ]
