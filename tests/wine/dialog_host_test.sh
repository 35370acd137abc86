#!/usr/bin/env bash
# The Windows dialog host under Wine: the About box from the button and from the system menu
# (its size, places, centring and colours), the ways of closing the main dialog, Russian texts
# and the not-found layout drawn readably, and the error box when a full disk stops the run,
# after which Exit still ends the program.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
out=${TEST_OUTPUT_DIR:-$(mktemp -d)}/dialog_host
rm -rf "$out"
mkdir -p "$out"
exe=$WIN_BUILD_DIR/TamoPicturesSetup.exe
driver=$WIN_BUILD_DIR/dialog_driver.exe

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/demo-game.sh"
source "$SOURCE_ROOT/tests/wine/dialog-checks.sh"
setup_pid=""
full_disk=""
finish() {
  if [ -n "$setup_pid" ]; then kill "$setup_pid" 2>/dev/null || true; fi
  if [ -n "$full_disk" ]; then umount "$full_disk" 2>/dev/null || true; fi
  wine_cleanup
}
trap finish EXIT

wine_prefix_create
xvfb_start
demo_game_install "$WINEPREFIX" 1
pictures=$DEMO_GAME_PICTURES_DIR

drive() { wine "$driver" "$@"; }
main_caption="The additional pictures Tamo King Setup"
about_caption="About Ondrel"
white="srgb(255,255,255)"
sc_close=61536
no_game=1        # the exit codes of app/ExitCode.h
write_failed=3
cancelled=5

start_setup() {
  wine "$exe" >>"$out/setup.log" 2>&1 &
  setup_pid=$!
}

# expect_exit CASE CODE: the program ends within 30 s with that code.
expect_exit() {
  wait_exit "$setup_pid" 30
  setup_pid=""
  [ "$EXIT_CODE" = "$2" ] || fail "$1: the program ended with code $EXIT_CODE, want $2"
}

# centre DUMP: the frame's centre on the screen, "x y".
centre() {
  awk -F'\t' '$1 == "frame" { printf "%d %d", $2 + $4 / 2, $3 + $5 / 2; exit }' "$1"
}

# --- The About box, from the button and then from the system menu; the close box ends the program.
start_setup
drive wait-window "$main_caption" 60 dump >"$out/main.txt"
drive wait-window "$main_caption" 5 click 1007 \
  wait-window "$about_caption" 10 dump capture "$(wine_path_of "$out/about.bmp")" >"$out/about.txt"
expect_line "$out/about.txt" "caption	$about_caption"
expect_line "$out/about.txt" "client	380	107"
expect_line "$out/about.txt" "focus	1"
expect_controls "$out/about.txt" <<'EOF'
1100 1 1 17 28 32 32
1101 1 1 60 16 216 13 The additional pictures Tamo Setup v9.0
1102 1 1 60 42 206 13 Copyright (C) 2026 Tolvaren
1 1 1 290 16 75 23 OK
1103 1 1 60 68 189 13 All rights reserved.
EOF
read -r main_x main_y <<<"$(centre "$out/main.txt")"
read -r about_x about_y <<<"$(centre "$out/about.txt")"
if [ $((main_x - about_x)) -lt -1 ] || [ $((main_x - about_x)) -gt 1 ] ||
  [ $((main_y - about_y)) -lt -1 ] || [ $((main_y - about_y)) -gt 1 ]; then
  fail "the About box is centred at ($about_x, $about_y), the main dialog at ($main_x, $main_y)"
fi
expect_pixel "$out/about.bmp" 370 100 "$white"   # the box's background
expect_pixel "$out/about.bmp" 245 75 "$white"    # inside the second notice line, past its text

drive wait-window "$about_caption" 5 key escape wait-gone 10 || fail "Escape did not close the About box"
drive wait-window "$main_caption" 5 syscommand 16 wait-window "$about_caption" 10 click 1 wait-gone 10 ||
  fail "the system menu's entry did not open an About box that OK closes"
drive wait-window "$main_caption" 5 syscommand "$sc_close" wait-gone 10 || fail "the close box left the dialog open"
expect_exit "close box" "$cancelled"
[ -z "$(ls -A "$pictures")" ] || fail "closing without OK wrote into the pictures folder"

# --- Escape in the ready dialog ends the program as cancelled.
start_setup
drive wait-window "$main_caption" 60 key escape wait-gone 10 || fail "Escape left the dialog open"
expect_exit "escape" "$cancelled"

# --- OK the moment the dialog shows, before it could paint: the side picture is painted before
# the run starts, so the thumbnails stay (index 0 at (5, 5) is strip 664's top-left corner).
start_setup
drive wait-window "$main_caption" 60 click 1 wait-text 2 Exit 600 capture "$(wine_path_of "$out/ahead.bmp")" ||
  fail "OK at once did not run the installation"
for strip in 664 665; do wrestool -x -t 2 -n "$strip" "$exe" -o "$out/strip$strip.bmp"; done
expect_pixel "$out/ahead.bmp" 5 5 "$(pixel "$out/strip664.bmp" 0 0)"
expect_pixel "$out/ahead.bmp" 42 5 "$(pixel "$out/strip665.bmp" 0 0)"
drive wait-window "$main_caption" 5 click 2 wait-gone 10 || fail "Exit left the dialog open"
expect_exit "OK at once" 0
rm -f "$pictures"/*

# expect_ink IMAGE X Y WIDTH HEIGHT WHAT: something dark is drawn there.
expect_ink() {
  local least
  least=$(convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format '%[fx:minima]' info:)
  awk -v v="$least" 'BEGIN { exit !(v < 0.5) }' || fail "$1: nothing drawn for $6 in $4 x $5 at ($2, $3)"
}

# distinct_ink_rows IMAGE X Y WIDTH HEIGHT: how many different shares of dark pixels the rows
# with ink have. Letters give many; a font without them draws boxes, every row alike.
distinct_ink_rows() {
  local row
  for row in $(seq "$3" $(($3 + $5 - 1))); do
    convert "$1" -crop "$4x1+$2+$row" +repage -colorspace Gray -threshold 50% -format '%[fx:mean]\n' info:
  done | grep -vx 1 | sort -u | wc -l
}

# --- Russian: the painted title and count line and the controls show their letters.
wine reg delete 'HKCU\Software\Tolvaren' /f >/dev/null 2>&1
demo_game_install "$WINEPREFIX" 4
russian_title="hex:$(printf '%s' 'Установка дополнительных картинок для игры' | od -An -tx1 | tr -d ' \n')"
start_setup
drive wait-window "$russian_title" 60 dump capture "$(wine_path_of "$out/russian.bmp")" >"$out/russian.txt"
expect_line "$out/russian.txt" "control	2	Button	1	1	411	301	75	22	Отмена"
expect_ink "$out/russian.bmp" 290 112 300 23 "the painted title"
rows=$(distinct_ink_rows "$out/russian.bmp" 290 112 300 23)
[ "$rows" -ge 5 ] || fail "the painted Russian title looks like boxes ($rows kinds of ink row)"
drive wait-window "$russian_title" 5 key escape wait-gone 10 || fail "Escape left the Russian dialog open"
expect_exit "russian" "$cancelled"

# --- No game: the not-found layout keeps the web address above the empty space line.
wine reg delete 'HKCU\Software\Tolvaren' /f >/dev/null 2>&1
start_setup
drive wait-window "$main_caption" 60 dump capture "$(wine_path_of "$out/notfound.bmp")" >"$out/notfound.txt"
expect_line "$out/notfound.txt" "focus	2"
order=$(awk -F'\t' '$1 == "control" && ($2 == 1003 || $2 == 1005) { printf "%s ", $2 }' "$out/notfound.txt")
[ "$order" = "1005 1003 " ] || fail "stacking of the web address and the space line is '$order', want 1005 above 1003"
expect_ink "$out/notfound.bmp" 294 258 110 12 "the web address"
drive wait-window "$main_caption" 5 key enter wait-gone 10 || fail "Enter left the not-found dialog open"
expect_exit "no game" "$no_game"
demo_game_install "$WINEPREFIX" 1

# --- A full disk stops the run: the error box, captioned as the dialog, names the file and the
# reason; Exit still ends it.
full_disk="$WINE_LIB_ROOT/full"
mkdir -p "$full_disk"
if mount -t tmpfs -o size=1m,mode=0777 tamo-full "$full_disk" 2>/dev/null; then
  mkdir "$full_disk/Pictures"
  ln -sfn "$full_disk" "$WINEPREFIX/dosdevices/t:"
  wine reg add 'HKCU\Software\Tolvaren\CommonFiles' /v Pictures /d 'T:\Pictures' /f >/dev/null 2>&1
  start_setup
  drive wait-window "$main_caption" 60 click 1 || fail "could not start the run"
  # The box has the dialog's caption and lies above it; it is the one with an owner.
  wait_for 300 drive wait-window "$main_caption" 0 owner 2>/dev/null || fail "no error box after the disk filled"
  drive wait-window "$main_caption" 0 dump >"$out/error.txt"
  grep -qF 'T:\\Pictures\\pi0856tamo\r\n\r\n' "$out/error.txt" || fail "the error box does not name T:\\Pictures\\pi0856tamo"
  grep -qE '\\r\\n\\r\\n.+\\r\\n\\r\\n.+$' "$out/error.txt" ||
    fail "the error box does not give the system's reason and what to do"
  drive wait-window "$main_caption" 5 click 1 wait-gone 10 || fail "the error box's OK did not close it"
  drive wait-window "$main_caption" 5 wait-text 2 Exit 10 dump >"$out/stopped.txt" ||
    fail "no Exit after the stopped run"
  exit_state=$(awk -F'\t' '$1 == "control" && $2 == 2 { print $4, $5, $10 }' "$out/stopped.txt")
  [ "$exit_state" = "1 1 Exit" ] || fail "after the stopped run the Exit button is '$exit_state', want visible, enabled"
  drive wait-window "$main_caption" 5 click 2 wait-gone 10 || fail "Exit left the stopped dialog open"
  expect_exit "full disk" "$write_failed"
  ls -l "$full_disk/Pictures" >"$out/full-disk.txt"
  whole=$(find "$full_disk/Pictures" -type f -size 131328c | wc -l)
  [ "$whole" -eq 7 ] || fail "$whole whole pictures on the full disk, want the 7 that fit"
  [ -z "$(find "$full_disk/Pictures" -name 'pi085[7-9]tamo' -o -name 'c*.txt')" ] ||
    fail "files after the failed one were written"
else
  echo "SKIP full disk: tmpfs cannot be mounted here" >&2
  full_disk=""
fi

check_summary "$out" "dialog host"
