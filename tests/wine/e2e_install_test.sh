#!/usr/bin/env bash
# One whole installation under Wine: a complete English game is registered, OK is pressed
# through the dialog's own messages, the 84 pictures and 4 lists arrive in the pictures folder,
# the finished dialog shows Exit where it belongs, and Exit ends the program.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
out=${TEST_OUTPUT_DIR:-$(mktemp -d)}/e2e_install
rm -rf "$out"
mkdir -p "$out"
exe=$WIN_BUILD_DIR/TamoPicturesSetup.exe
driver=$WIN_BUILD_DIR/dialog_driver.exe

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/demo-game.sh"
source "$SOURCE_ROOT/tests/wine/dialog-checks.sh"
setup_pid=""
finish() {
  if [ -n "$setup_pid" ]; then kill "$setup_pid" 2>/dev/null || true; fi
  wine_cleanup
}
trap finish EXIT

wine_prefix_create
xvfb_start
demo_game_install "$WINEPREFIX" 1
pictures=$DEMO_GAME_PICTURES_DIR

drive() { wine "$driver" "$@"; }
caption="The additional pictures Tamo King Setup"
white="srgb(255,255,255)"
black="srgb(0,0,0)"

wine "$exe" >"$out/setup.log" 2>&1 &
setup_pid=$!

# --- The ready dialog: texts, places, focus, colours.
drive wait-window "$caption" 60 dump capture "$(wine_path_of "$out/ready.bmp")" >"$out/ready.txt"
expect_line "$out/ready.txt" "caption	$caption"
expect_line "$out/ready.txt" "client	629	453"
expect_line "$out/ready.txt" "focus	1"
# Popup, caption, system menu, modal frame, visible; no minimise or maximise box; own task-bar button.
expect_style "$out/ready.txt" $((0x80000000 | 0x00C00000 | 0x00080000 | 0x00000080 | 0x10000000)) \
  $((0x00020000 | 0x00010000))
expect_exstyle "$out/ready.txt" $((0x00040000)) 0
expect_controls "$out/ready.txt" <<'EOF'
1 1 1 323 301 75 22 OK
2 1 1 411 301 75 22 Cancel
1000 1 1 291 158 327 40 This program will install the additional pictures of the game Tamo King (and others) onto your system.
1001 1 1 291 197 327 14 Dectination Folder:
1002 1 1 291 226 327 15
1003 1 1 291 255 327 15
1004 1 1 438 197 180 39 C:\\Games\\Tolvaren Pictures
1005 0 1 291 255 150 20
1006 1 1 5 5 259 444
1007 1 1 500 301 88 22 About
1008 1 1 290 44 147 65 For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others
EOF
expect_pixel "$out/ready.bmp" 450 420 "$white"   # the dialog's background
expect_pixel "$out/ready.bmp" 600 238 "$white"   # inside the required-space label, past its text
expect_pixel "$out/ready.bmp" 400 7 "$black"  # the frame's top line
# The painted title stays inside the frame: its row is white at both ends.
expect_region_white "$out/ready.bmp" 268 115 30 14
expect_region_white "$out/ready.bmp" 590 115 30 14

# --- The run: OK as the button's own click; Exit appears when everything is written.
drive wait-window "$caption" 10 click 1 wait-text 2 Exit 600 dump capture "$(wine_path_of "$out/done.bmp")" \
  >"$out/done.txt"
expect_line "$out/done.txt" "focus	2"
expect_controls "$out/done.txt" <<'EOF'
1 0 0 323 301 75 22
2 1 1 410 200 75 22 Exit
1000 1 1 291 158 327 40 The additional pictures of the game Tamo setup has completed successfully
1001 0 1 291 197 327 14
1002 0 1 291 226 327 15
1003 0 1 291 255 327 15
1004 0 1 438 197 180 39
1006 1 1 5 5 259 444
1007 0 0 500 301 88 22
1008 1 1 290 44 147 65
EOF

# --- The files: 84 pictures of 131,328 bytes, 4 lists of 336, nothing else.
count=$(find "$pictures" -maxdepth 1 -type f -name 'pi*tamo' | wc -l)
[ "$count" -eq 84 ] || fail "$count picture files, want 84"
for group in 0 1 2 3; do
  for i in $(seq 0 20); do
    name=$(printf 'pi%04dtamo' $((849 + 100 * group + i)))
    size=$(stat -c %s "$pictures/$name" 2>/dev/null || echo missing)
    [ "$size" = 131328 ] || fail "$name: size $size, want 131328"
  done
  list=$(printf 'c%02d08.txt' $((8 + group)))
  size=$(stat -c %s "$pictures/$list" 2>/dev/null || echo missing)
  [ "$size" = 336 ] || fail "$list: size $size, want 336"
done
total=$(find "$pictures" -maxdepth 1 -type f | wc -l)
[ "$total" -eq 88 ] || fail "$total files in the pictures folder, want 88"
want_list=$( (for n in $(seq 849 869); do printf '%04d' "$n"; done; printf 'o%.0s' $(seq 1 252)) )
[ "$(cat "$pictures/c0808.txt")" = "$want_list" ] || fail "c0808.txt does not hold 0849..0869 and 252 o"

# Three pictures against the program's own resources, decoded independently: planar RGB, top row first.
for pair in 664:0849 678:0857 748:1169; do
  strip=${pair%%:*}
  number=${pair##*:}
  wrestool -x -t 2 -n "$strip" "$exe" -o "$out/strip$strip.bmp"
  convert "$out/strip$strip.bmp" -depth 8 -interlace plane "rgb:$out/want$number"
  cmp -s "$out/want$number" "$pictures/pi${number}tamo" || fail "pi${number}tamo differs from strip $strip"
done

# The finished picture: first and last thumbnails over the side picture, the bar's area white.
expect_pixel "$out/done.bmp" 5 5 "$(pixel "$out/strip664.bmp" 0 0)"
expect_pixel "$out/done.bmp" 227 412 "$(pixel "$out/strip748.bmp" 0 0)"
expect_pixel "$out/done.bmp" 450 285 "$white"
expect_pixel "$out/done.bmp" 400 448 "$black"   # the frame's bottom line

# --- Exit ends the program; every file was written, so it says so (app/ExitCode.h: Installed).
drive wait-window "$caption" 10 click 2 wait-gone 30
wait_exit "$setup_pid" 30
setup_pid=""
[ "$EXIT_CODE" -eq 0 ] || fail "the program ended with code $EXIT_CODE after Exit, want 0"

check_summary "$out" "e2e install"
