# shellcheck shell=bash
# Sourced by the demo and the benchmark: a complete installation of the game Tamo King in a Wine
# prefix, as the game's own setup leaves it for the current user.

# demo_game_install PREFIX [LANGUAGE_DIGIT]: the game folder C:\Games\Tamo King with Tamo.exe and
# curlanguage.txt (default "1", English), the empty shared pictures folder C:\Games\Tolvaren
# Pictures, and the registry keys naming both. Sets DEMO_GAME_DIR and DEMO_GAME_PICTURES_DIR
# to the two folders' Unix paths.
demo_game_install() {
  local prefix=$1 language=${2:-1}
  DEMO_GAME_DIR="$prefix/drive_c/Games/Tamo King"
  DEMO_GAME_PICTURES_DIR="$prefix/drive_c/Games/Tolvaren Pictures"
  mkdir -p "$DEMO_GAME_DIR" "$DEMO_GAME_PICTURES_DIR"
  printf 'MZ\x90\x00 stands in for the game\n' >"$DEMO_GAME_DIR/Tamo.exe"
  printf '%s' "$language" >"$DEMO_GAME_DIR/curlanguage.txt"
  local reg="$prefix/drive_c/tamo-game.reg"
  cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Tolvaren\Tamo King]
"CommandLine"="C:\\Games\\Tamo King\\Tamo.exe"
"Directory"="C:\\Games\\Tamo King"

[HKEY_CURRENT_USER\Software\Tolvaren\CommonFiles]
"Pictures"="C:\\Games\\Tolvaren Pictures"
REG
  WINEPREFIX=$prefix wine regedit /S 'C:\tamo-game.reg' >/dev/null 2>&1
  rm -f "$reg"
  export DEMO_GAME_DIR DEMO_GAME_PICTURES_DIR
}
