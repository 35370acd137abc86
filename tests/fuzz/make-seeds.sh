#!/usr/bin/env bash
# Writes the start-probe seeds and the malformed strips of corpus/. The valid strip is made by
# tools/run-fuzz.sh when it runs, so that the strip's bytes are not kept twice.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
probe=$here/corpus/start_probe
strip=$here/corpus/strip_reader
mkdir -p "$probe" "$strip"

hex() { printf "$(printf '\\x%02x' "$@")"; }   # bytes given as numbers
lit() { hex "${#1}"; printf '%s' "$1"; }          # a length byte, then the text

# Drive type 3, only C:, free-space query works and gives 1,000,000,000 bytes; maker key present.
disk_ok() { hex 3  4 0 0 0  0  0 0xCA 0x9A 0x3B 0 0 0 0  1; }

# CommonFiles holding "Pictures" as a text value.
common_files() { hex 2 0x10; hex 1; lit "$1"; }

# "Tamo <name>" holding CommandLine, Directory and optionally Lang (a number, kind 3).
game_key() {  # name commandLine directory [lang]
  hex 1; lit "$1"
  if [ $# -ge 4 ]; then hex 0x0E; else hex 0x06; fi
  hex 1; lit "$2"
  hex 1; lit "$3"
  if [ $# -ge 4 ]; then hex 3 "$4" 0 0 0; fi
}

file_of() { hex "$1" "$2"; }   # path kind (0 command line, 1 exe in folder, 2 language file), key index

{ disk_ok; hex 2; common_files 'C:\Pics'; game_key King 'C:\Games\King\King.exe' 'C:\Games\King'
  hex 3; file_of 0 1; hex 1; printf M; file_of 1 1; hex 1; printf M; file_of 2 1; hex 1; printf 5
} >"$probe/complete-game-ukrainian"

{ disk_ok; hex 2; game_key Figures 'D:\Tamo\Figures.exe' 'D:\Tamo' 2; common_files 'D:\Pictures'
  hex 2; file_of 0 0; hex 2; printf MZ; file_of 1 0; hex 1; printf M
} >"$probe/lang-number-esperanto"

# The first matching key lacks its executable; the second is complete but its folder's copy is empty.
{ disk_ok; hex 3; game_key 'Puzzles' 'C:\P\P.exe' 'C:\P'; game_key 'King' 'C:\K\K.exe' 'C:\K2' 4
  common_files 'C:\Pics'
  hex 2; file_of 0 1; hex 1; printf M; file_of 1 1; hex 0
} >"$probe/second-key-empty-exe"

# Names the filter or the listing must pass over: "Tamo 1.1x", a 50-character name, bytes above 0x7F.
{ disk_ok; hex 4; hex 5; lit 'x'; hex 0x06 1; lit 'C:\x.exe'; hex 1; lit 'C:\'
  hex 3 50 0 0x41 0; hex 0 2 0xE9 0xFF 0; game_key King 'C:\G\K.exe' 'C:\G'
  hex 2; file_of 0 3; hex 1; printf M; file_of 1 3; hex 1; printf M
} >"$probe/names-passed-over"

# A command line of 1024 bytes without a zero, a "Lang" of 1025 bytes, and a drive that fails.
{ hex 5  0xFF 0xFF 0xFF 0xFF  1  0 0 0 0 0 0 0 0  1; hex 2; common_files 'C:\Pics'
  hex 1; lit 'King'; hex 0x0E; hex 2 0x00 0x04 0x43 0; hex 1; lit 'C:'; hex 2 0x01 0x04 0x31 1
  hex 1; file_of 0 1; hex 3; printf 'MZ\0'
} >"$probe/long-values"

: >"$strip/empty"
head -c 40 /dev/zero >"$strip/zero-header"
# A strip header saying 912 x 48 at 8 bits, with nothing after it.
{ hex 40 0 0 0  0x90 3 0 0  48 0 0 0  1 0 8 0  0 0 0 0  0 0xAB 0 0; head -c 16 /dev/zero; } >"$strip/header-only"
