#!/usr/bin/env bash
# The demo on a fresh Debian machine: installs the packages, builds, makes a throwaway Wine
# prefix with an installed game Tamo King, and runs the real setup program in it.
#   With a reachable X display the dialog opens there for you to press OK and then Exit.
#   Without one (or with DEMO_HEADLESS=1) it runs on its own Xvfb and OK is pressed for you.
# Either way the finished dialog is saved as a PNG and the installed files are listed. A second
# run, with OK pressed for you, meets a picture another program holds open and shows what the
# dialog then says; it is saved as a PNG too.
# DEMO_DPI=144 (or another scale) shows the dialog at that display scale instead of 96 dpi.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
demo=$build/demo

"$root/tools/install-deps.sh"
BUILD_DIR=$build "$root/tools/build.sh"

exe=$build/win32/TamoPicturesSetup.exe
driver=$build/win32/dialog_driver.exe
caption="The additional pictures Tamo King Setup"
source "$root/tests/wine/lib/wine-lib.sh"
source "$root/tests/wine/lib/demo-game.sh"

setup_pid=""
watcher_pid=""
finish() {
  [ -z "${HOLD_STOP:-}" ] || release_hold
  for pid in "$watcher_pid" "$setup_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  wine_cleanup
}
export KEEP_WINE_PREFIX=1   # the prefix stays for you to look at; the output says where
trap finish EXIT

rm -rf "$demo"
mkdir -p "$demo"
echo "Making a Wine prefix with the game Tamo King installed..."
wine_prefix_create
demo_game_install "$WINEPREFIX" 1
if [ -n "${DEMO_DPI:-}" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DEMO_DPI" /f >/dev/null 2>&1
  wineserver -k || true
  wineserver -w || true
fi
screenshot_bmp=$demo/finished.bmp
screenshot=$demo/finished.png

drive() { wine "$driver" "$@"; }

# run_pressing_ok BMP: the setup with OK pressed for it; the finished dialog saved as BMP, then Exit.
run_pressing_ok() {
  wine "$exe" >>"$demo/setup.log" 2>&1 &
  setup_pid=$!
  drive wait-window "$caption" 120 click 1 wait-text 2 Exit 600 capture "$(wine_path_of "$1")"
  drive wait-window "$caption" 10 click 2 wait-gone 30
  wait_for 30 bash -c "! kill -0 $setup_pid 2>/dev/null" || echo "The setup did not end after Exit." >&2
  wait "$setup_pid" 2>/dev/null || true
  setup_pid=""
}

if [ -z "${DEMO_HEADLESS:-}" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "The setup opens on your display $DISPLAY: press OK, watch the pictures arrive, then Exit."
  # Saves the finished dialog as soon as Exit appears, however long you take.
  drive wait-window "$caption" 120 wait-text 2 Exit 86400 capture "$(wine_path_of "$screenshot_bmp")" \
    >/dev/null 2>&1 &
  watcher_pid=$!
  wine "$exe" >"$demo/setup.log" 2>&1 || true
  kill "$watcher_pid" 2>/dev/null || true
  wait "$watcher_pid" 2>/dev/null || true
  watcher_pid=""
else
  echo "No display to use: running on a private Xvfb and pressing OK for you."
  xvfb_start
  run_pressing_ok "$screenshot_bmp"
fi

echo "Once more, while another program holds pi0860tamo open (OK is pressed for you)..."
skipped_bmp=$demo/skipped.bmp
held="$DEMO_GAME_PICTURES_DIR/pi0860tamo"
[ -f "$held" ] || printf 'an older picture\n' >"$held"
fail() { echo "$*" >&2; }   # what hold says when the file could not be held
if hold "$build/win32/hold_file.exe" "$(wine_path_of "$held")"; then
  run_pressing_ok "$skipped_bmp"
  release_hold
fi
HOLD_STOP=""

for name in finished skipped; do
  if [ -f "$demo/$name.bmp" ]; then
    convert "$demo/$name.bmp" "$demo/$name.png"
    rm -f "$demo/$name.bmp"
  fi
done

echo
echo "Installed into the pictures folder $DEMO_GAME_PICTURES_DIR"
echo "  (C:\\Games\\Tolvaren Pictures in the prefix):"
ls -l "$DEMO_GAME_PICTURES_DIR" | tee "$demo/installed-files.txt"
echo
echo "Pictures:       $(find "$DEMO_GAME_PICTURES_DIR" -maxdepth 1 -type f -name 'pi*tamo' | wc -l) of 84 (131,328 bytes each)"
echo "Group lists:    $(find "$DEMO_GAME_PICTURES_DIR" -maxdepth 1 -type f -name 'c*.txt' | wc -l) of 4 (336 bytes each)"
if [ -f "$screenshot" ]; then
  echo "Screenshot:     $screenshot"
else
  echo "Screenshot:     none (the run was not finished)"
fi
if [ -f "$demo/skipped.png" ]; then
  echo "With a file held: $demo/skipped.png"
fi
echo "Game folder:    $DEMO_GAME_DIR"
echo "Wine prefix:    $WINEPREFIX"
echo "File list:      $demo/installed-files.txt"
echo "Run it again:   WINEPREFIX=$WINEPREFIX wine $exe"
echo "Remove it all:  rm -rf $WINE_LIB_ROOT"
