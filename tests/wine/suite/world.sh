# Sourced by a suite case: lays out what the case finds on the machine. world_build takes the
# case's world words; with none it is the complete game Tamo King (tests/wine/lib/demo-game.sh) without a
# language file, so English. The words change that layout:
#   no-maker-key          no Software\Tolvaren at all (the folders stay on the disk)
#   commonfiles-only      only Software\Tolvaren\CommonFiles
#   lang-file=D           curlanguage.txt holds D
#   lang-number=N         the game key's "Lang" is the number N
#   exe-elsewhere         "CommandLine" names a readable Tamo.exe outside the game folder, which
#                         has none
#   decoys                "Tamo 1.1" (Russian) and "Tamo Figures" (quoted "CommandLine",
#                         Esperanto), complete otherwise, are listed before "Tamo King"
#   readonly-picture=NNNN an existing picture file piNNNNtamo that cannot be written
#   held-picture=NNNN     an existing picture file piNNNNtamo that another program holds open
#                         for reading, sharing only reading, until the case ends
#   pictures=missing      "Pictures" names a folder that does not exist
#   pictures=full-disk    "Pictures" is T:\Pictures, on a 1 MiB drive (SUITE_FULL_DISK) that a
#                         run fills
#   pictures=letters      "Pictures" is C:\Games\Bilder für Tamo Εικόνες 图片 😀
#   pictures=deep         "Pictures" is a folder 300 characters deep: its picture paths pass 259
#   pictures=empty        "Pictures" is the empty text, and the case runs in C:\ (its current drive)
#   key=letters           the game key is "Tamo 王国" instead of "Tamo King" (give it first)
#   game=letters          the game folder is C:\Games\Café 王国 (give it before lang-file)
#   locale=NAME           the case runs with that system locale (LC_ALL, set by case.sh), such
#                         as ru_RU.UTF-8 for a Russian Windows; otherwise the suite's, English
#   dpi=N                 the display's scale is N dots per inch (96 otherwise); CASE_DPI
# After world_build: GAMES_DIR (the Unix folder holding every game file), PICTURES_DIR (the
# pictures folder's Unix path) and PICTURES_WIN (as the registry names it).

MAKER_KEY='HKCU\Software\Tolvaren'
GAME_KEY="$MAKER_KEY\\Tamo King"

reg_set() {  # KEY NAME TYPE DATA
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 || fail "wine reg add $1 /v $2 failed"
}

# decoy_game NAME LANGUAGE_DIGIT COMMAND_LINE: a game key with its folder, executable and language.
decoy_game() {
  local dir="$GAMES_DIR/$1"
  mkdir -p "$dir"
  printf 'MZ' >"$dir/Tamo.exe"
  printf '%s' "$2" >"$dir/curlanguage.txt"
  reg_set "$MAKER_KEY\\$1" CommandLine REG_SZ "$3"
  reg_set "$MAKER_KEY\\$1" Directory REG_SZ "C:\\Games\\$1"
}

# set_display_dpi N: the display's scale for the programs started from now on; the server reads
# it when it starts. A marker beside the prefix tells the next case to put back 96.
set_display_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    fail "could not set the display's scale to $1 dpi"
  timeout 20 wineserver -k >/dev/null 2>&1
  timeout 20 wineserver -w >/dev/null 2>&1
  if [ "$1" = 96 ]; then rm -f "$WINEPREFIX/../scaled-display"; else : >"$WINEPREFIX/../scaled-display"; fi
}

world_reset() {
  local drive_c="$WINEPREFIX/drive_c"
  [ ! -e "$WINEPREFIX/../scaled-display" ] || set_display_dpi 96
  [ -d "$drive_c/Games" ] && chattr -R -i "$drive_c/Games" 2>/dev/null
  rm -rf "$drive_c/Games"
  wine reg delete "$MAKER_KEY" /f >/dev/null 2>&1 || true
  if [ -n "${SUITE_FULL_DISK:-}" ]; then rm -rf "${SUITE_FULL_DISK:?}"/*; fi
}

world_build() {
  world_reset
  demo_game_install "$WINEPREFIX"
  GAMES_DIR="$WINEPREFIX/drive_c/Games"
  PICTURES_DIR=$DEMO_GAME_PICTURES_DIR
  PICTURES_WIN='C:\Games\Tolvaren Pictures'
  rm -f "$DEMO_GAME_DIR/curlanguage.txt"
  CASE_DPI=96
  local word
  for word in "$@"; do
    case $word in
      no-maker-key) wine reg delete "$MAKER_KEY" /f >/dev/null 2>&1 || fail "could not remove $MAKER_KEY" ;;
      commonfiles-only) wine reg delete "$GAME_KEY" /f >/dev/null 2>&1 || fail "could not remove $GAME_KEY" ;;
      lang-file=*) printf '%s' "${word#*=}" >"$DEMO_GAME_DIR/curlanguage.txt" ;;
      lang-number=*) reg_set "$GAME_KEY" Lang REG_DWORD "${word#*=}" ;;
      exe-elsewhere)
        mkdir -p "$GAMES_DIR/Launcher"
        mv "$DEMO_GAME_DIR/Tamo.exe" "$GAMES_DIR/Launcher/Tamo.exe"
        reg_set "$GAME_KEY" CommandLine REG_SZ 'C:\Games\Launcher\Tamo.exe'
        ;;
      decoys)
        decoy_game "Tamo 1.1" 4 'C:\Games\Tamo 1.1\Tamo.exe'
        decoy_game "Tamo Figures" 3 '"C:\Games\Tamo Figures\Tamo.exe"'
        ;;
      readonly-picture=*)
        local file="$PICTURES_DIR/pi${word#*=}tamo"
        printf 'an older picture that stays\n' >"$file"
        chattr +i "$file" || { skip "chattr +i is not supported here"; return; }
        ;;
      held-picture=*)
        local held="$PICTURES_DIR/pi${word#*=}tamo"
        printf 'an older picture that stays\n' >"$held"
        hold "$WIN_BUILD_DIR/hold_file.exe" "$(wine_path_of "$held")"
        ;;
      pictures=missing)
        PICTURES_WIN='C:\Games\Not There'
        PICTURES_DIR="$GAMES_DIR/Not There"
        reg_set "$MAKER_KEY\\CommonFiles" Pictures REG_SZ "$PICTURES_WIN"
        ;;
      pictures=full-disk)
        [ -n "${SUITE_FULL_DISK:-}" ] || { skip "no tmpfs could be mounted for a full disk"; return; }
        PICTURES_WIN='T:\Pictures'
        PICTURES_DIR="$SUITE_FULL_DISK/Pictures"
        mkdir -p "$PICTURES_DIR"
        reg_set "$MAKER_KEY\\CommonFiles" Pictures REG_SZ "$PICTURES_WIN"
        ;;
      pictures=letters | pictures=deep)
        local name='Bilder für Tamo Εικόνες 图片 😀'
        if [ "$word" = pictures=deep ]; then
          local part; part="Tiefer Ordner für Bilder 图片 $(printf 'd%.0s' $(seq 60))"
          name="$part\\$part\\$part\\$part"
        fi
        PICTURES_WIN="C:\\Games\\$name"
        PICTURES_DIR="$GAMES_DIR/${name//\\//}"
        mkdir -p "$PICTURES_DIR"
        reg_set "$MAKER_KEY\\CommonFiles" Pictures REG_SZ "$PICTURES_WIN"
        ;;
      pictures=empty)
        reg_set "$MAKER_KEY\\CommonFiles" Pictures REG_SZ ""
        cd "$WINEPREFIX/drive_c" || fail "no drive C: folder"
        ;;
      key=letters)
        wine reg delete "$GAME_KEY" /f >/dev/null 2>&1 || fail "could not remove $GAME_KEY"
        GAME_KEY="$MAKER_KEY\\Tamo 王国"
        reg_set "$GAME_KEY" CommandLine REG_SZ 'C:\Games\Tamo King\Tamo.exe'
        reg_set "$GAME_KEY" Directory REG_SZ 'C:\Games\Tamo King'
        ;;
      game=letters)
        mv "$DEMO_GAME_DIR" "$GAMES_DIR/Café 王国"
        DEMO_GAME_DIR="$GAMES_DIR/Café 王国"
        reg_set "$GAME_KEY" CommandLine REG_SZ 'C:\Games\Café 王国\Tamo.exe'
        reg_set "$GAME_KEY" Directory REG_SZ 'C:\Games\Café 王国'
        ;;
      locale=*) ;;
      dpi=*) CASE_DPI=${word#*=}; set_display_dpi "$CASE_DPI" ;;
      *) fail "unknown world word '$word'" ;;
    esac
  done
}

# world_state: every file and folder the case laid out, with sizes and times, what C:\ holds,
# and the maker's registry keys, to tell whether the program wrote anything.
world_state() {
  { find "$GAMES_DIR" -printf '%P %s %T@\n'; [ -z "${SUITE_FULL_DISK:-}" ] || find "$SUITE_FULL_DISK" -printf 'T:%P %s %T@\n'
    find "$WINEPREFIX/drive_c" -mindepth 1 -maxdepth 1 -printf 'C:\\%P %y\n'; } |
    sort
  wine reg query "$MAKER_KEY" /s 2>/dev/null | tr -d '\r'
}
