#!/usr/bin/env bash
# The start probe over the real registry, files and disk under Wine: which game key is chosen,
# the folders, the executable checks, the language, the free-space figure, and how registry
# values reach the core. Wine lists subkeys sorted by name, case-insensitively; the layouts
# below rely on that order.
set -euo pipefail
source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"
trap wine_cleanup EXIT

probe="$WIN_BUILD_DIR/probe_report.exe"
holder="$WIN_BUILD_DIR/hold_file.exe"
require_files "$probe" "$holder"
out_dir="${TEST_OUTPUT_DIR:-/tmp}/probe"
mkdir -p "$out_dir"

wine_prefix_create
drive_c="$WINEPREFIX/drive_c"
maker='HKCU\Software\Tolvaren'
report="$out_dir/report.txt"

# Game files: each executable starts with "MZ"; King's language file says Ukrainian.
mkdir -p "$drive_c/Games/King" "$drive_c/Games/Puzzles" "$drive_c/Games/Old" "$drive_c/Games/Figures" \
         "$drive_c/Games/Belarus" "$drive_c/Tamo/Pictures"
for exe in King/King.exe Puzzles/Puzzles.exe Old/Old.exe Figures/Figures.exe Belarus/King.exe; do
  printf 'MZ' >"$drive_c/Games/$exe"
done
printf 'MZ' >"$drive_c/King.exe"
printf '5' >"$drive_c/Games/King/curlanguage.txt"

# load_keys: replaces the maker key with the REGEDIT 5 text on stdin (UTF-8, without header).
load_keys() {
  local file="$WINE_LIB_ROOT/keys.reg"
  wine reg delete "$maker" /f >/dev/null 2>&1 || true
  { printf 'Windows Registry Editor Version 5.00\n\n'; cat; } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16 >"$file"
  wine regedit /S "$(wine_path_of "$file")"
}

run_probe() {
  report_of 30 "$probe" "$@"
  cp "$report" "$out_dir/$CHECK_CASE.txt"
}

expect_flags() {  # pictures, game folder, executable, normal layout
  expect picturesFolderFound "$1"; expect gameFolderFound "$2"; expect exeFound "$3"; expect normalLayout "$4"
}

header='[HKEY_CURRENT_USER\Software\Tolvaren'
pictures="$header\\CommonFiles]
\"Pictures\"=\"C:\\\\Tamo\\\\Pictures\""

# --- The first complete game key in listing order, while another program holds its executable.
CHECK_CASE=normal
load_keys <<EOF
$pictures

$header\\Tamo 1.1]
"CommandLine"="C:\\\\Games\\\\Old\\\\Old.exe"
"Directory"="C:\\\\Games\\\\Old"

$header\\Tamo 1.10]
"CommandLine"="C:\\\\Games\\\\Old\\\\Old.exe"
"Directory"="C:\\\\Games\\\\Old"

$header\\Tamo Args]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe -window"
"Directory"="C:\\\\Games\\\\King"

$header\\Tamo Figures]
"CommandLine"="\\"C:\\\\Games\\\\Figures\\\\Figures.exe\\""
"Directory"="C:\\\\Games\\\\Figures"

$header\\Tamo King]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"
"Lang"=dword:00000002

$header\\Tamo Puzzles]
"CommandLine"="C:\\\\Games\\\\Puzzles\\\\Puzzles.exe"
"Directory"="C:\\\\Games\\\\Puzzles"

$header\\Tamo ü]

$header\\Tamo Я]
EOF
hold "$holder" 'C:\Games\King\King.exe'
run_probe
release_hold
expect gameKeyNames 'CommonFiles|Tamo 1.1|Tamo 1.10|Tamo Args|Tamo Figures|Tamo King|Tamo Puzzles|Tamo ü|Tamo Я'
expect gameKeyCount 9
expect gameKeyName 'Tamo King'
expect gameKeyPath 'Software\Tolvaren\Tamo King'
expect exeName '\King.exe'
expect picturesFolder 'C:\Tamo\Pictures'
expect gameFolder 'C:\Games\King'
expect pathBuffer 'C:\Games\King\King.exe'
expect_flags 1 1 1 1
expect fileHead 35
expect languageIndex 3
expect textsLoaded 17
expect title 'Установка додаткових картинок Тамо Королева'
expect requiredLine 'Необхідно:   11040 Kb'
# Drive C: is the prefix's folder; others write to that disk meanwhile, so allow some drift.
space=$(grep -m1 '^spaceText=' "$report" | cut -d= -f2)
free_kb=$(( $(df --output=avail -B1 "$drive_c" | tail -n1) / 1000 ))
if ! [[ "$space" =~ ^[0-9]+$ ]] || [ $(( space > free_kb ? space - free_kb : free_kb - space )) -gt $(( free_kb / 50 + 100000 )) ]; then
  fail "spaceText '$space', the disk has $free_kb Kb free"
fi
expect availableLine "Вільно:   $space Kb"

# --- No language file: the number in "Lang" decides by its lowest byte (260 = 0x104).
CHECK_CASE=registry-language
load_keys <<EOF
$pictures

$header\\Tamo King]
"CommandLine"="C:\\\\Games\\\\Belarus\\\\King.exe"
"Directory"="C:\\\\Games\\\\Belarus"
"Lang"=dword:00000104
EOF
run_probe
expect_flags 1 1 1 1
expect langValue 0401
expect languageIndex 4
expect title 'Усталёўка дадатковых малюначкаў для гульні'

# --- A 49-character name is listed; one of 50 is passed over, and the game after it is found.
CHECK_CASE=long-names
name49="Tamo 0$(printf 'x%.0s' $(seq 43))"
name50="Tamo A$(printf 'x%.0s' $(seq 44))"
load_keys <<EOF
$pictures

$header\\$name49]

$header\\$name50]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"

$header\\Tamo King]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"
EOF
run_probe
expect gameKeyNames "CommonFiles|$name49|Tamo King"
expect gameKeyName 'Tamo King'
expect_flags 1 1 1 1

# --- The same limits in characters, whatever the letters: 47 Chinese ones make a game's name,
# 48 do not (the listing still takes them).
case_name=long-chinese-names
zh47="Tamo $(printf '王%.0s' $(seq 42))"
zh48="Tamo $(printf '国%.0s' $(seq 43))"
load_keys <<EOF
$pictures

$header\\$zh48]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"

$header\\$zh47]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"
EOF
run_probe
expect gameKeyCount 3
expect gameKeyName "$zh47"
expect_flags 1 1 1 1

# --- A blank "Pictures" names no folder: not found, as if it were missing.
case_name=blank-pictures
load_keys <<EOF
$header\\CommonFiles]
"Pictures"="   "

$header\\Tamo King]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"
EOF
run_probe
expect picturesFolder ''
expect_flags 0 1 1 0

# --- "CommandLine" at a drive's root: the choice takes it, but the game folder's check names a folder.
CHECK_CASE=root-executable
load_keys <<EOF
$pictures

$header\\Tamo King]
"CommandLine"="C:\\\\King.exe"
"Directory"="C:\\\\Games\\\\Belarus"
"Lang"=dword:00000001
EOF
run_probe
expect gameKeyName 'Tamo King'
expect exeName '\'
expect pathBuffer 'C:\Games\Belarus\'
expect_flags 1 1 0 0
expect languageIndex 1
expect textsLoaded 17
expect spaceText 11111

# --- No "Pictures": the game folder is still read, nothing else is, and the texts are English.
CHECK_CASE=no-pictures
load_keys <<EOF
$header\\CommonFiles]

$header\\Tamo King]
"CommandLine"="C:\\\\Games\\\\King\\\\King.exe"
"Directory"="C:\\\\Games\\\\King"
EOF
run_probe
expect gameFolder 'C:\Games\King'
expect_flags 0 1 1 0
expect languageIndex 0
expect title 'The additional pictures Tamo King Setup'
expect spaceText 11111

# --- No maker key at all.
CHECK_CASE=no-maker-key
wine reg delete "$maker" /f >/dev/null 2>&1 || true
run_probe
expect gameKeyCount 0
expect_flags 1 1 1 0
expect textsLoaded 0

# --- Value data as the program sees it: text in UTF-8, numbers as bytes, at most 1024 bytes as
# the registry counts them (two a character for text, with its NUL).
CHECK_CASE=values
values='HKCU\Software\ProbeValues'
x510=$(printf 'x%.0s' $(seq 510))
add() { wine reg add "$values" /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1; }
add Text REG_SZ 'Тамо Королева'
add Number REG_DWORD 260
add Zero REG_DWORD 0
add Empty REG_SZ ''
add Text511 REG_SZ "${x510}x"
add Text512 REG_SZ "${x510}xx"
add Binary1024 REG_BINARY "$(printf '41%.0s' $(seq 1024))"
add Binary1025 REG_BINARY "$(printf '41%.0s' $(seq 1025))"
add Expand REG_EXPAND_SZ '%SystemRoot%\x'
add Multi REG_MULTI_SZ 'first\0second'
add Foreign REG_SZ 'Tamo 中'
add Astral REG_SZ '😀'
check_value() {  # name read length [hex]
  CHECK_CASE="values-$1"
  run_probe value 'Software\ProbeValues' "$1"
  expect read "$2"
  expect length "$3"
  [ $# -lt 4 ] || expect hex "$4"
}
check_value Text 1 25 d0a2d0b0d0bcd0be20d09ad0bed180d0bed0bbd0b5d0b2d0b0
check_value Number 1 2 0401
check_value Zero 1 0
check_value Empty 1 0
check_value Text511 1 511
check_value Text512 0 0
check_value Binary1024 1 1024
check_value Binary1025 0 0
check_value Expand 1 12 "$(printf 'C:\\windows\\x' | od -An -tx1 | tr -d ' \n')"
check_value Multi 1 5 6669727374
check_value Foreign 1 8 54616d6f20e4b8ad
check_value Astral 1 4 f09f9880
check_value Missing 0 0

check_summary "probe under Wine" "$out_dir"
