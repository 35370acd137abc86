#!/usr/bin/env bash
# The unattended install and the exit codes under Wine: every code of the table, the log of a
# full run and of a run with a read-only picture file, the line printed to the caller's output,
# the installer switches (/VERYSILENT and the launchers' set, a bare /LOG, /SILENT), a /LOG= on
# a file that is not our log, the usage box, and that a start without arguments is still the dialog.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
out=${TEST_OUTPUT_DIR:-$(mktemp -d)}/silent
rm -rf "$out"
mkdir -p "$out"
exe=$WIN_BUILD_DIR/TamoPicturesSetup.exe
driver=$WIN_BUILD_DIR/dialog_driver.exe

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/demo-game.sh"
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"
require_files "$exe" "$driver"

frozen=()       # files made immutable, made mutable again on exit
small_drive=""
mounted=""
setup_pid=""
finish() {
  if [ -n "$setup_pid" ]; then kill "$setup_pid" 2>/dev/null || true; fi
  local file
  for file in "${frozen[@]}"; do chattr -i "$file" 2>/dev/null || true; done
  wine_cleanup  # the server first: nothing may hold files on the small drive when it goes
  if [ -n "$mounted" ]; then umount "$small_drive" || true; fi
  if [ -n "$small_drive" ]; then rmdir "$small_drive" 2>/dev/null || true; fi
}
trap finish EXIT

wine_prefix_create
xvfb_start
wineserver -p  # one server for the whole test: one that ends between two runs can drop the next
demo_game_install "$WINEPREFIX" 1
pictures=$DEMO_GAME_PICTURES_DIR
logs="$WINEPREFIX/drive_c/logs"
mkdir -p "$logs"

# silent NAME ARGS...: one unattended run, bounded: a box waiting for a click would hang it.
# Leaves its exit code in $code and what it printed in $printed (CR removed).
silent() {
  CHECK_CASE=$1; shift
  local file; file=$out/$(printf '%s' "$CHECK_CASE" | tr -c 'A-Za-z0-9._-' '_')
  code=0
  wine_run 30 "$exe" "$@" >"$file.out" 2>"$file.err" || code=$?
  printed=$(tr -d '\r' <"$file.out")
}
expect_code() { [ "$code" -eq "$1" ] || fail "exit code $code, want $1"; }
# The run printed exactly this one line.
expect_printed() {
  [ "$printed" = "Tamo pictures setup: $1" ] || fail "printed '$printed', want 'Tamo pictures setup: $1'"
}
# The run printed one line that begins so.
expect_printed_start() {
  [ "$(printf '%s\n' "$printed" | wc -l)" -eq 1 ] && [[ "$printed" == "Tamo pictures setup: $1"* ]] ||
    fail "printed '$printed', want one line beginning 'Tamo pictures setup: $1'"
}
# dialog NAME CAPTION ARGS...: starts the program with a window in the background and waits
# for its window (started once more if Wine could not start it).
dialog() {
  CHECK_CASE=$1
  local caption=$2 reason
  shift 2
  wine "$exe" "$@" >/dev/null 2>"$out/dialog.err" &
  setup_pid=$!
  wait_for 10 shown_or_ended "$caption"
  if ! kill -0 "$setup_pid" 2>/dev/null && reason=$(wine_start_failure "$out/dialog.err"); then
    echo "started the program again: $reason" >&2
    wine "$exe" "$@" >/dev/null 2>"$out/dialog.err" &
    setup_pid=$!
    wait_for 10 shown_or_ended "$caption"
  fi
}
shown_or_ended() { wine "$driver" wait-window "$1" 0 2>/dev/null || ! kill -0 "$setup_pid" 2>/dev/null; }
# dialog_code: waits for the windowed program to end and leaves its exit code in $code.
dialog_code() {
  wait_exit "$setup_pid" 10
  code=$EXIT_CODE
  setup_pid=""
  [ "$code" -ne 124 ] || fail "the program did not end"
}
files_in() { find "$1" -maxdepth 1 -type f | wc -l; }
empty_pictures() { find "$pictures" -mindepth 1 -delete; }

# expected_files FOLDER: the log's "written" lines of a whole run, in the order of the run.
expected_files() {
  local group i
  for group in 0 1 2 3; do
    for i in $(seq 0 20); do printf 'written: %s\\\\pi%04dtamo\n' "$1" $((849 + 100 * group + i)); done
    printf 'written: %s\\c%02d08.txt\n' "$1" $((8 + group))
  done
}

# The log's form: UTF-8 text, no byte-order mark, every line ended by CR LF.
expect_log_form() {
  local log=$1
  [ "$(head -c 4 "$log")" = "Tamo" ] || fail "$log does not begin with its header (a byte-order mark?)"
  [ "$(grep -c $'\r$' "$log")" -eq "$(wc -l <"$log")" ] || fail "$log has lines without CR LF"
  iconv -f UTF-8 -t UTF-8 "$log" >/dev/null 2>&1 || fail "$log is not UTF-8"
}

found_lines() {
  cat <<'EOF'
Tamo pictures setup, unattended install
game key: Tamo King
pictures folder: C:\Games\Tolvaren Pictures
game folder: C:\Games\Tamo King
executable: C:\Games\Tamo King\Tamo.exe
free space: <figure> Kb
language: English
EOF
}

# log_text LOG: the log without CR, its free-space figure replaced (it is the host's disk).
log_text() { tr -d '\r' <"$1" | sed -E 's/^free space: [0-9]+ Kb$/free space: <figure> Kb/'; }

# --- 0: a full run, with the log.
silent full /S '/LOG=C:\logs\full.log'
expect_code 0
expect_printed "all 88 files written (exit code 0)"
[ "$(files_in "$pictures")" -eq 88 ] || fail "$(files_in "$pictures") files in the pictures folder, want 88"
{ found_lines; expected_files 'C:\Games\Tolvaren Pictures'; echo "outcome: all 88 files written (exit code 0)"; } \
  >"$out/full.want"
log_text "$logs/full.log" >"$out/full.got"
diff -u "$out/full.want" "$out/full.got" >&2 || fail "the log differs from the expected one (diff above)"
expect_log_form "$logs/full.log"

# Switches in any case; without /LOG nothing but the pictures is written; a second run rewrites.
before=$(files_in "$logs")
silent lower-case /verysilent
expect_code 0
expect_printed "all 88 files written (exit code 0)"
[ "$(files_in "$logs")" -eq "$before" ] || fail "a run without /LOG left a log"

# What launchers pass to other installers: the same run.
empty_pictures
silent launcher-set /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /SP- /nocancel /NOICONS
expect_code 0
expect_printed "all 88 files written (exit code 0)"
[ "$(files_in "$pictures")" -eq 88 ] || fail "$(files_in "$pictures") files in the pictures folder, want 88"

# A bare /LOG: the user's temporary folder, under the program's name; a second run replaces it.
temp_log="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Temp/TamoPicturesSetup.log"
[ -d "$(dirname "$temp_log")" ] || temp_log="$WINEPREFIX/drive_c/users/$(id -un)/Temp/TamoPicturesSetup.log"
for round in 1 2; do
  silent "bare-log $round" /S /LOG
  expect_code 0
  [ "$(tr -d '\r' <"$temp_log" 2>/dev/null | tail -n 1)" = "outcome: all 88 files written (exit code 0)" ] ||
    fail "no log at $temp_log"
  [ "$(grep -c '^outcome: ' "$temp_log")" -eq 1 ] || fail "the log was not replaced"
done

# /LOG= naming a file that is not our log leaves it as it is; an empty file or our log is used.
printf 'MZ\x90\x00 stands in for the game\n' >"$logs/Tamo.exe"
printf '2' >"$logs/curlanguage.txt"
for name in Tamo.exe curlanguage.txt; do
  cp "$logs/$name" "$out/$name.before"
  silent "not-our-log $name" /S "/LOG=C:\\logs\\$name"
  expect_code 6
  expect_printed "the log file could not be created: C:\\logs\\$name (it exists and is not a log of this program; left as it is) (exit code 6)"
  cmp -s "$logs/$name" "$out/$name.before" || fail "$name was changed"
done
: >"$logs/empty.log"
silent empty-log /S '/LOG=C:\logs\empty.log'
expect_code 0
[ "$(head -n 1 "$logs/empty.log" | tr -d '\r')" = "Tamo pictures setup, unattended install" ] || fail "the empty file got no log"

# The line reaches a pipe, and a terminal (Wine's console) as well as a file.
CHECK_CASE=pipe
printed=$(wine_run 30 "$exe" /S 2>/dev/null | tr -d '\r') || fail "the run failed"
expect_printed "all 88 files written (exit code 0)"
CHECK_CASE=terminal
script -qec "timeout 30 wine '$exe' /S" /dev/null </dev/null 2>/dev/null | tr -d '\r' >"$out/terminal.out" ||
  fail "the run failed"
grep -qF "Tamo pictures setup: all 88 files written (exit code 0)" "$out/terminal.out" ||
  fail "the terminal shows '$(cat -v "$out/terminal.out")'"

# --- Folders and names in any letters, as the user's system holds them, and a log whose own path
# has such letters: the log names them as the system gave them.
drive_c="$WINEPREFIX/drive_c"
maker='HKCU\Software\Tolvaren'
# use_game KEY GAME_FOLDER PICTURES_FOLDER: the game key, its folder with Tamo.exe and the pictures
# folder, every one named as given (Windows paths); the Tamo King key goes.
use_game() {
  local game_unix="$drive_c/${2#C:\\}" pictures_unix="$drive_c/${3#C:\\}"
  game_unix=${game_unix//\\//} pictures_unix=${pictures_unix//\\//}
  mkdir -p "$game_unix" "$pictures_unix"
  [ -e "$game_unix/Tamo.exe" ] || cp "$DEMO_GAME_DIR/Tamo.exe" "$game_unix/Tamo.exe"
  wine reg delete "$maker\\Tamo King" /f >/dev/null 2>&1
  wine reg add "$maker\\$1" /v CommandLine /t REG_SZ /d "$2\\Tamo.exe" /f >/dev/null 2>&1
  wine reg add "$maker\\$1" /v Directory /t REG_SZ /d "$2" /f >/dev/null 2>&1
  wine reg add "$maker\\CommonFiles" /v Pictures /t REG_SZ /d "$3" /f >/dev/null 2>&1
  use_pictures=$pictures_unix
}
restore_game() {
  wine reg delete "$maker\\$1" /f >/dev/null 2>&1
  demo_game_install "$WINEPREFIX" 1
}
letters_key='Tamo 王国'
letters_game='C:\Games\Café 王国'
letters_pictures='C:\Games\Bilder für Tamo Εικόνες 图片 😀'
letters_log='C:\logs\Журнал 日志 ü.log'
use_game "$letters_key" "$letters_game" "$letters_pictures"
silent letters /S "/LOG=$letters_log"
expect_code 0
expect_printed "all 88 files written (exit code 0)"
[ "$(files_in "$use_pictures")" -eq 88 ] || fail "$(files_in "$use_pictures") files in $letters_pictures, want 88"
{ found_lines | sed -e "s|^game key: .*|game key: $letters_key|" \
    -e "s|^pictures folder: .*|pictures folder: ${letters_pictures//\\/\\\\}|" \
    -e "s|^game folder: .*|game folder: ${letters_game//\\/\\\\}|" \
    -e "s|^executable: .*|executable: ${letters_game//\\/\\\\}\\\\Tamo.exe|"
  expected_files "$letters_pictures"; echo "outcome: all 88 files written (exit code 0)"; } >"$out/letters.want"
log_text "$logs/Журнал 日志 ü.log" >"$out/letters.got"
diff -u "$out/letters.want" "$out/letters.got" >&2 || fail "the log differs from the expected one (diff above)"
expect_log_form "$logs/Журнал 日志 ü.log"
restore_game "$letters_key"

# A pictures folder 300 characters deep: its picture paths pass the system's 259.
part="Bilder für Tamo 图片 $(printf 'd%.0s' $(seq 60))"
deep_pictures="C:\\Games\\$part\\$part\\$part\\$part"
use_game 'Tamo King' 'C:\Games\Tamo King' "$deep_pictures"
[ "${#deep_pictures}" -gt 300 ] || fail "the deep folder has only ${#deep_pictures} characters"
# Its log goes as deep.
mkdir -p "$logs/$part/$part/$part/$part"
silent deep /S "/LOG=C:\\logs\\$part\\$part\\$part\\$part\\deep.log"
expect_code 0
[ "$(files_in "$use_pictures")" -eq 88 ] || fail "$(files_in "$use_pictures") files in the deep folder, want 88"
log_text "$logs/$part/$part/$part/$part/deep.log" | grep -E '^(written|skipped|failed): ' >"$out/deep.got"
expected_files "$deep_pictures" | diff -u - "$out/deep.got" >&2 || fail "the deep log's file lines differ (diff above)"
rm -rf "$drive_c/Games/$part" "$logs/$part"
restore_game 'Tamo King'

# An empty or blank "Pictures" value is no folder: with the current drive C:, nothing lands in
# C:\ or the current folder.
for value in '' '   '; do
  wine reg add "$maker\\CommonFiles" /v Pictures /t REG_SZ /d "$value" /f >/dev/null 2>&1
  root_before=$(ls -A "$drive_c")
  rm -f "$logs/blank.log"
  cd "$logs"
  silent "pictures \"$value\"" /S '/LOG=C:\logs\blank.log'
  cd - >/dev/null
  expect_code 1
  expect_printed "no complete game installation found (exit code 1)"
  grep -qx $'pictures folder: not found\r' "$logs/blank.log" || fail "the log does not say the pictures folder is not found"
  [ "$(ls -A "$drive_c")" = "$root_before" ] || fail "files appeared in C:\\: $(ls -A "$drive_c" | tr '\n' ' ')"
  [ "$(find "$logs" -name 'c*08.txt' -o -name 'pi*tamo' | wc -l)" -eq 0 ] || fail "files were written in the current folder"
done
restore_game 'Tamo King'

# --- 2: a picture file that cannot be opened for writing.
empty_pictures
readonly_file="$pictures/pi0850tamo"
printf 'kept' >"$readonly_file"
frozen+=("$readonly_file")
if chattr +i "$readonly_file"; then
  silent read-only /S '/LOG=C:\logs\read-only.log'
  expect_code 2
  skipped_head="Files not written: 1 of 88. The first, pi0850tamo, could not be opened: "
  skipped_tail=" Close the program that uses it, then run the setup again. (exit code 2)"
  expect_printed_start "$skipped_head"
  [[ "$printed" == *"$skipped_tail" ]] || fail "printed '$printed', want it to end '$skipped_tail'"
  [ "$(cat "$readonly_file")" = kept ] || fail "the read-only file was changed"
  log_text "$logs/read-only.log" >"$out/read-only.got"
  { found_lines
    expected_files 'C:\Games\Tolvaren Pictures' | sed -E 's/^written: (.*pi0850tamo)$/skipped: \1 (error 5: <reason>)/'
    echo "outcome: $skipped_head<reason>$skipped_tail"; } >"$out/read-only.want"
  # The reason is the system's own text for error 5; it must be there, whatever its words.
  sed -E 's/(pi0850tamo \(error 5: ).+\)$/\1<reason>)/; s/(could not be opened: ).+( Close the program)/\1<reason>\2/' \
    "$out/read-only.got" >"$out/read-only.cmp"
  diff -u "$out/read-only.want" "$out/read-only.cmp" >&2 || fail "the log differs from the expected one (diff above)"
  grep -qE 'pi0850tamo \(error 5: [^)]+\)$' "$out/read-only.got" || fail "no reason for the skipped file"
  expect_log_form "$logs/read-only.log"
  chattr -i "$readonly_file"

  # --- 6: a log file that cannot be created stops the program before anything is installed.
  frozen_log="$logs/frozen.log"
  printf 'old' >"$frozen_log"
  frozen+=("$frozen_log")
  chattr +i "$frozen_log"
  empty_pictures
  silent log-read-only /S '/LOG=C:\logs\frozen.log'
  expect_code 6
  [ "$(cat "$frozen_log")" = old ] || fail "the read-only log file was changed"
  expect_printed_start 'the log file could not be created: C:\logs\frozen.log (error 5: '
  [[ "$printed" == *") (exit code 6)" ]] || fail "printed '$printed'"
  [ "$(files_in "$pictures")" -eq 0 ] || fail "files were installed"
else
  CHECK_CASE=read-only
  fail "cannot make a file immutable here (chattr +i needs root on ext4)"
fi

empty_pictures
for target in 'C:\no such folder\x.log' 'C:\logs' 'NUL'; do
  silent "log-not-created $target" /S "/LOG=$target"
  expect_code 6
  expect_printed_start "the log file could not be created: $target (error "
  [ "$(files_in "$pictures")" -eq 0 ] || fail "files were installed"
done

# --- 4: a bad command line under /S: no box, no log, nothing installed.
for arguments in '/S /NOPE' '/NOPE /s' '/S /LOG=' "/S /LOG=C:\\logs\\a.log /LOG=C:\\logs\\b.log" \
  '/SILENT /NOPE'; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  silent "bad $arguments" $arguments
  expect_code 4
  expect_printed_start "bad command line: "
  [[ "$printed" == *" (exit code 4)" ]] || fail "printed '$printed'"
done
for arguments in '/S /?' '/VERYSILENT /?'; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  silent "help $arguments" $arguments
  expect_code 4
  [[ "$printed" == "Usage: TamoPicturesSetup"* ]] || fail "printed '$printed', want the usage"
done
[ ! -e "$logs/a.log" ] && [ ! -e "$logs/b.log" ] || fail "a bad command line created a log"
[ "$(files_in "$pictures")" -eq 0 ] || fail "a bad command line installed files"

# --- 3: a full disk stops the run; the file being written is not left behind.
small_drive=$(mktemp -d /tmp/tamo-silent-small.XXXXXX)
CHECK_CASE=disk-full
if mount -t tmpfs -o size=1m,mode=0777 silent-small "$small_drive"; then
  mounted=1
  mkdir "$small_drive/Pictures"
  ln -sfn "$small_drive" "$WINEPREFIX/dosdevices/t:"
  wine reg add 'HKCU\Software\Tolvaren\CommonFiles' /v Pictures /t REG_SZ /d 'T:\Pictures' /f >/dev/null 2>&1
  silent disk-full /S '/LOG=C:\logs\disk-full.log'
  expect_code 3
  log_text "$logs/disk-full.log" >"$out/disk-full.got"
  written=$(grep -c '^written: ' "$out/disk-full.got" || true)
  [ "$written" -gt 0 ] && [ "$written" -lt 88 ] || fail "$written files written on a 1 MiB drive"
  [ "$(files_in "$small_drive/Pictures")" -eq "$written" ] ||
    fail "$(files_in "$small_drive/Pictures") files on the drive, the log says $written"
  # The next picture is the one that did not fit (fewer than 21 fit, so no list came between).
  failed_line=$(tail -n 2 "$out/disk-full.got" | head -n 1)
  want_start='failed: T:\Pictures\\'$(printf 'pi%04dtamo' $((849 + written)))' (error 112: '
  [[ "$failed_line" == "$want_start"*")" ]] || fail "the log's last file line is '$failed_line', want '$want_start...)'"
  stopped_head="Setup stopped: $(printf 'pi%04dtamo' $((849 + written))) could not be written. "
  stopped_tail=" Free some space on drive T:, then run the setup again. $written of 88 files written. (exit code 3)"
  last_line=$(tail -n 1 "$out/disk-full.got")
  [[ "$last_line" == "outcome: $stopped_head"?*"$stopped_tail" ]] ||
    fail "the log ends '$last_line', want 'outcome: $stopped_head<reason>$stopped_tail'"
  expect_printed_start "$stopped_head"
  [[ "$printed" == *"$stopped_tail" ]] || fail "printed '$printed', want it to end '$stopped_tail'"
  # /SILENT on the same drive: the error shows in the dialog, no box waits, the dialog closes.
  find "$small_drive/Pictures" -mindepth 1 -delete
  dialog disk-full-self-driven "The additional pictures Tamo King Setup" /SILENT
  dialog_code
  expect_code 3
  wine reg add 'HKCU\Software\Tolvaren\CommonFiles' /v Pictures /t REG_SZ /d 'C:\Games\Tolvaren Pictures' /f \
    >/dev/null 2>&1
else
  fail "cannot mount a small tmpfs drive here (needs root)"
fi

# --- The dialog: without arguments it is still the dialog, and its ending sets the code.
caption="The additional pictures Tamo King Setup"

dialog no-arguments "$caption"
wine "$driver" wait-window "$caption" 0 dump >"$out/no-arguments.dump" || fail "no dialog appeared"
grep -qxF "caption	$caption" "$out/no-arguments.dump" || fail "no dialog with the caption '$caption'"
grep -qE '^control	1	Button	1	1	.*	OK$' "$out/no-arguments.dump" || fail "the dialog shows no OK button"
wine "$driver" wait-window "$caption" 0 click 2 wait-gone 10 >/dev/null || fail "Cancel did not close the dialog"
dialog_code
expect_code 5
[ "$(files_in "$pictures")" -eq 0 ] || fail "Cancel installed files"

# /SILENT: the dialog shows, installs without a click, shows the outcome and closes itself;
# with /LOG it keeps the same log under its own header.
dialog self-driven "$caption" /SILENT '/LOG=C:\logs\dialog.log'
dialog_code
expect_code 0
[ "$(files_in "$pictures")" -eq 88 ] || fail "$(files_in "$pictures") files in the pictures folder, want 88"
{ echo "Tamo pictures setup, install from the dialog"; found_lines | tail -n +2
  expected_files 'C:\Games\Tolvaren Pictures'; echo "outcome: all 88 files written (exit code 0)"; } >"$out/dialog.want"
log_text "$logs/dialog.log" | diff -u "$out/dialog.want" - >&2 || fail "the dialog's log differs (diff above)"
empty_pictures

wine reg delete 'HKCU\Software\Tolvaren\Tamo King' /f >/dev/null 2>&1
dialog not-found "$caption"
wine "$driver" wait-window "$caption" 0 click 2 wait-gone 10 >/dev/null ||
  fail "the not-found dialog did not appear and close"
dialog_code
expect_code 1

dialog not-found-self-driven "$caption" /SILENT
dialog_code
expect_code 1

# --- 1: the same missing game without a window.
silent no-game /S '/LOG=C:\logs\no-game.log'
expect_code 1
expect_printed "no complete game installation found (exit code 1)"
printf '%s\n' "Tamo pictures setup, unattended install" "game key: none found" \
  "outcome: no complete game installation found (exit code 1)" >"$out/no-game.want"
log_text "$logs/no-game.log" | diff -u "$out/no-game.want" - >&2 || fail "the log differs (diff above)"
[ "$(files_in "$pictures")" -eq 0 ] || fail "files were installed"

# --- The usage box: for /? and for an argument not understood, with a window; code 4.
for arguments in '/?' '/X'; do
  dialog "usage $arguments" "$caption" "$arguments"
  wine "$driver" wait-window "$caption" 0 dump >"$out/usage.dump" || fail "no usage box"
  grep -qF 'Exit codes:' "$out/usage.dump" || fail "the box does not list the exit codes"
  if [ "$arguments" = '/?' ]; then
    ! grep -qF 'Not understood' "$out/usage.dump" || fail "/? is reported as not understood"
  else
    grep -qF "Not understood: $(printf '%s' "$arguments" | sed 's/\\/\\\\/g')" "$out/usage.dump" ||
      fail "the box does not name $arguments"
  fi
  wine "$driver" wait-window "$caption" 0 click 1 wait-gone 10 >/dev/null || fail "OK did not close the box"
  dialog_code
  expect_code 4
done

check_summary "silent install and exit codes under Wine" "$out"
