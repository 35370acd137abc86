#!/usr/bin/env bash
# The real files and disk seams under Wine: the two write opens, their error codes (a missing
# file or folder, a file another program holds, a full disk), reading a held file, removal,
# the system's error texts, and the drive figures of a small drive of known size.
set -euo pipefail
source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"

report_exe="$WIN_BUILD_DIR/files_report.exe"
holder="$WIN_BUILD_DIR/hold_file.exe"
require_files "$report_exe" "$holder"

small_drive=""
mounted=""
cleanup() {
  wine_cleanup  # the server first: nothing may hold files on the small drive when it goes
  if [ -n "$mounted" ]; then umount "$small_drive" || true; fi
  if [ -n "$small_drive" ]; then rmdir "$small_drive" 2>/dev/null || true; fi
}
trap cleanup EXIT

wine_prefix_create
# Wine's drive mask sees only the drive links that exist when its server starts.
small_drive=$(mktemp -d /tmp/tamo-small.XXXXXX)
if mount -t tmpfs -o size=1m,mode=0777 probe-small "$small_drive" 2>/dev/null; then
  mounted=1
  ln -sfn "$small_drive" "$WINEPREFIX/dosdevices/t:"
fi
files="$WINEPREFIX/drive_c/files"
mkdir -p "$files"
report="$WINE_LIB_ROOT/report.txt"

run() { CHECK_CASE=$1; shift; report_of 30 "$report_exe" "$@"; }
expect_content() {
  local got; got=$(cat "$1")
  [ "$got" = "$2" ] || fail "content '$got', want '$2'"
}

run create create 'C:\files\a.txt' 6
expect open 0; expect write 0; expect close 0
expect_content "$files/a.txt" wwwwww
run rewrite-keeps-the-rest rewrite 'C:\files\a.txt' XY
expect open 0; expect write 0
expect_content "$files/a.txt" XYwwww
run create-empties create 'C:\files\a.txt' 1
expect_content "$files/a.txt" w
run rewrite-missing rewrite 'C:\files\none.txt' XY
expect open 2
[ ! -e "$files/none.txt" ] || fail "the file was created"
run create-in-missing-folder create 'C:\files\none\a.txt' 1
expect open 3

# Paths as the program builds them, in any letters and of any length: a picture's doubled
# backslash, past 259 characters, and in the \\?\ form, which takes no doubled backslash itself.
letters='Bilder für Tamo Εικόνες 图片 😀'
mkdir -p "$files/$letters"
run letters create "C:\\files\\$letters\\\\pi0849tamo" 3
expect open 0; expect close 0
expect_content "$files/$letters/pi0849tamo" www
part="$letters $(printf 'd%.0s' $(seq 80))"
mkdir -p "$files/$part/$part/$part"
deep="C:\\files\\$part\\$part\\$part"
run past-259 create "$deep\\\\pi0850tamo" 2
expect open 0
expect_content "$files/$part/$part/$part/pi0850tamo" ww
run past-259-head head "$deep\\\\pi0850tamo" 2
expect read 1; expect hex 7777
run past-259-remove remove "$deep\\\\pi0850tamo"
expect removed 1
[ ! -e "$files/$part/$part/$part/pi0850tamo" ] || { echo "FAIL [past-259-remove] the file is still there"; failures=$((failures + 1)); }
run extended-form create "\\\\?\\C:\\files\\$letters\\\\c0808.txt" 1
expect open 0
expect_content "$files/$letters/c0808.txt" w

# Another program holds the file for reading: reading it still works, writing it does not.
CHECK_CASE=held
if hold "$holder" 'C:\files\a.txt'; then
  run head-of-held-file head 'C:\files\a.txt' 1
  expect read 1; expect hex 77
  run create-held-file create 'C:\files\a.txt' 1
  expect open 32
  run rewrite-held-file rewrite 'C:\files\a.txt' X
  expect open 32
  release_hold
fi

# While the installer writes a picture, no other program opens it, even to read.
for how in new existing; do
  CHECK_CASE=read-while-writing-$how
  if hold "$report_exe" "hold-$how" 'C:\files\a.txt'; then
    run "read-while-writing-$how" open-read 'C:\files\a.txt'
    expect open 32
    release_hold
  fi
done

run head-of-folder head 'C:\files' 1
expect read 0
run remove remove 'C:\files\a.txt'
expect removed 1
run remove-missing remove 'C:\files\a.txt'
expect removed 0

run describe-unknown describe 57005
expect text 'Error 57005.'
run describe-disk-full describe 112
# One line of text without the system's trailing line break.
if [ "$(wc -l <"$report")" -ne 1 ] || ! grep -qE '^text=.*[^ ]$' "$report"; then
  fail "'$(cat "$report")'"
fi

# A 1 MiB drive T: measured, then filled until a write comes up short.
if [ -n "$mounted" ]; then
  run small-drive disk 'T:\Games\Tamo.exe'
  expect type 3
  expect free 1048576
  expect spaceText 1048
  drives=$(grep -m1 '^drives=' "$report" | cut -d= -f2)
  [ $(( drives & (1 << 19) )) -ne 0 ] || fail "mask $drives lacks T:"
  run disk-full create 'T:\big.bin' 2000000
  expect open 0; expect write 112
else
  echo "note: cannot mount a small drive here; the full-disk checks are skipped"
fi
run no-such-drive disk 'Q:\Games\Tamo.exe'
expect type 1
expect spaceText 0

check_summary "files and disk under Wine"
