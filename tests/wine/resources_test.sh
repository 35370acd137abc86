#!/usr/bin/env bash
# The executable's resources, read by an independent tool: every number the program asks for is
# a numeric resource of the right type, and the pictures are the committed files byte for byte.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
out=${TEST_OUTPUT_DIR:-$(mktemp -d)}/resources
rm -rf "$out"
mkdir -p "$out"
exe=$WIN_BUILD_DIR/TamoPicturesSetup.exe
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"

wrestool -l "$exe" >"$out/list.txt"
has() { grep -q -- "--type=$1 --name=$2 " "$out/list.txt"; }

# type name what
while read -r type name what; do
  has "$type" "$name" || fail "no $what (type $type, number $name)"
done <<'ROWS'
5 100 About box template
5 102 main dialog template
14 128 icon group
3 1 icon image
6 7 string block of the system-menu entry (101)
16 1 version information
24 1 application manifest
2 213 side picture
ROWS
for n in $(seq 664 748); do
  if [ "$n" -eq 672 ]; then
    ! has 2 672 || fail "there is a bitmap 672; the plan has none"
    continue
  fi
  has 2 "$n" || fail "no bitmap $n"
done
[ "$(grep -c -- '--type=2 ' "$out/list.txt")" -eq 85 ] || fail "not 85 bitmaps (84 strips and the side picture)"

# Bitmaps as files (wrestool adds the file header) against the committed pictures.
for n in 213 664 678 748; do
  wrestool -x -t 2 -n "$n" "$exe" -o "$out/bitmap$n.bmp"
done
cmp -s "$out/bitmap213.bmp" "$SOURCE_ROOT/res/side213.bmp" || fail "bitmap 213 is not res/side213.bmp"
for n in 664 678 748; do
  cmp -s "$out/bitmap$n.bmp" "$SOURCE_ROOT/res/strips/strip$n.bmp" || fail "bitmap $n is not res/strips/strip$n.bmp"
done

# The version information as UTF-16 text: the fields the product states.
wrestool -x --raw -t 16 -n 1 "$exe" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' >"$out/version.txt"
for text in "9, 0" "The additional pictures Tamo Setup v9.0" \
  "This program will install the additional pictures of the game Tamo" "040904B0"; do
  grep -qF "$text" "$out/version.txt" || fail "the version information lacks \"$text\""
done
wrestool -x --raw -t 24 -n 1 "$exe" >"$out/manifest.xml"
grep -q 'Microsoft.Windows.Common-Controls' "$out/manifest.xml" || fail "the manifest asks for no common controls"
grep -q 'level="asInvoker"' "$out/manifest.xml" || fail "the manifest does not run as invoker"

check_summary "resources" "$out"
