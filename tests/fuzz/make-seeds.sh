#!/usr/bin/env bash
# Writes the start-probe seeds and the malformed strips of corpus/ (layout in ProbeWorld.h).
# The valid strip is made by tools/run-fuzz.sh when it runs, so that its bytes are not kept twice.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
probe=$here/corpus/start_probe
strip=$here/corpus/strip_reader
mkdir -p "$probe" "$strip"

hex() { printf "$(printf '\\x%02x' "$@")"; }   # bytes given as numbers
lit() { hex "${#1}"; printf '%s' "$1"; }          # a length byte, then the text
# Value data stored as text: an ASCII text of up to 127 characters as UTF-16, low byte first.
text_value() {
  hex 1 $((2 * ${#1}))
  local i
  for ((i = 0; i < ${#1}; i++)); do printf '%s\0' "${1:i:1}"; done
  hex 1
}
number_value() { hex 3 "$1" 0 0 0; hex 0; }       # a 32-bit number below 256

# Drive type 3, only C:, free-space query works and gives 1,000,000,000 bytes; maker key present.
disk_ok() { hex 3  4 0 0 0  0  0 0xCA 0x9A 0x3B 0 0 0 0  1; }

# CommonFiles holding "Pictures" as a text value.
common_files() { hex 2 0x10; text_value "$1"; }

file() { hex "${#1}"; printf '%s' "$1"; }   # content of up to 3 bytes

# "Tamo NAME" with CommandLine and Directory as texts, then, each left out when "-": "Lang" as a
# number, the executable at the command line, the one in the folder, the language file.
game_key() {  # name commandLine directory lang exe folderExe languageFile
  local holds=0x06
  [ "$4" != - ] && holds=$((holds | 0x08))
  [ "$5" != - ] && holds=$((holds | 0x20))
  [ "$6" != - ] && holds=$((holds | 0x40))
  [ "$7" != - ] && holds=$((holds | 0x80))
  hex 1; lit "$1"; hex "$holds"
  text_value "$2"
  text_value "$3"
  if [ "$4" != - ]; then number_value "$4"; fi
  if [ "$5" != - ]; then file "$5"; fi
  if [ "$6" != - ]; then file "$6"; fi
  if [ "$7" != - ]; then file "$7"; fi
}

series() { hex "$1"; lit "$2"; }   # count, shared name
no_series() { series 0 ''; hex 0; }   # and no subkeys after it

{ disk_ok; hex 2; common_files 'C:\Pics'
  game_key King 'C:\Games\King\King.exe' 'C:\Games\King' - M M 5; no_series
} >"$probe/complete-game-ukrainian"

{ disk_ok; hex 2; game_key Figures 'D:\Tamo\Figures.exe' 'D:\Tamo' 2 MZ M -; common_files 'D:\Pictures'
  no_series
} >"$probe/lang-number-esperanto"

# "Lang" as the text "3" (English: only the bytes 0 to 4 name a language), and a language file
# beginning with "9" (English, "Lang" unread).
{ disk_ok; hex 2; common_files 'C:\Pics'
  hex 1; lit 'King'; hex $((0x0E | 0x60)); text_value 'C:\K\K.exe'; text_value 'C:\K'; text_value '3'
  file M; file M; no_series
} >"$probe/lang-text-digit"
{ disk_ok; hex 2; common_files 'C:\Pics'; game_key King 'C:\K\K.exe' 'C:\K' 1 M M 9; no_series
} >"$probe/language-file-nine"

# The first matching key lacks its executable; the second is complete but its folder's copy is empty.
{ disk_ok; hex 3; game_key Puzzles 'C:\P\P.exe' 'C:\P' - - - -; game_key King 'C:\K\K.exe' 'C:\K2' 4 M '' -
  common_files 'C:\Pics'; no_series
} >"$probe/second-key-empty-exe"

# Names passed over: "Tamo 1.1x" by the filter; by the listing, which goes on after them, a
# 50-character name and one that is no exact text (bytes above 0x7F).
{ disk_ok; hex 5; hex 5; lit 'x'; hex 0x26; text_value 'C:\x.exe'; text_value 'C:\'; file M
  hex 3 50 0 0x41 0; hex 0 2 0xE9 0xFF 0; game_key King 'C:\G\K.exe' 'C:\G' - M M -; common_files 'C:\Pics'
  no_series
} >"$probe/names-passed-over"

# A command line of 1024 bytes without a zero, a "Lang" of 1025 bytes, and a drive that fails.
{ hex 5  0xFF 0xFF 0xFF 0xFF  1  0 0 0 0 0 0 0 0  1; hex 2; common_files 'C:\Pics'
  hex 1; lit 'King'; hex 0x6E; hex 2 0x00 0x04 0x43 0 0; text_value 'C:\'; hex 2 0x01 0x04 0x31 1 0
  file $'MZ\x01'; file M; no_series
} >"$probe/long-values"

# A game folder of 127 characters, the longest text a seed holds.
{ disk_ok; hex 2; common_files 'C:\Pics'
  hex 1; lit 'King'; hex $((0x06 | 0x60)); text_value 'C:\G\K.exe'; text_value "C:\\$(printf 'd%.0s' $(seq 124))"
  file M; file M; no_series
} >"$probe/long-game-folder"

# Other subkeys before a complete game: after 47 it is the 48th name, the last one kept.
for others in 47 48; do
  { disk_ok; hex 1; common_files 'C:\Pics'; series $((others - 1)) 'Other '
    hex 1; game_key King 'C:\G\K.exe' 'C:\G' - M M -
  } >"$probe/game-after-$others-others"
done

: >"$strip/empty"
head -c 40 /dev/zero >"$strip/zero-header"
# A strip header saying 912 x 48 at 8 bits, with nothing after it.
{ hex 40 0 0 0  0x90 3 0 0  48 0 0 0  1 0 8 0  0 0 0 0  0 0xAB 0 0; head -c 16 /dev/zero; } >"$strip/header-only"
