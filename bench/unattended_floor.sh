#!/usr/bin/env bash
# The unattended install and the dialog against their floors under one warm Wine, each width in a
# prefix of its own (bench/floor_rounds.py runs the rounds): /S against bench/floor/floor_install.c,
# which does the same job with no C runtime, once as /S writes (each file whole under a new name,
# then moved into place: the same-protocol floor) and once truncating each name in place
# (CREATE_ALWAYS: the plain floor), into an emptied pictures folder and into one that holds the 88
# files; then the dialog's first window and its OK to Exit against bench/floor/floor_dialog.c.
# Every program is started by its own loader, all of it pinned to the cores CPUS (default the
# last core alone: with the program and the server on one core a run's time is the work both do,
# not how soon the other core wakes, which on a virtual machine moved single runs by half), with
# one persistent server; each round runs every kind once in a fresh random order and the first
# WARMUP rounds are dropped.
# WIDTHS defaults to "64 32", RUNS to 40, WARMUP to 5, MEMORY_RUNS (peak memory) to 5, DIALOG_RUNS
# to RUNS (DIALOG=0 skips the dialog); BUILD_DIR to build/. BEFORE_DIR, a build folder of another
# commit, adds its /S to the rounds (it keeps a copy of itself: with the files present, each
# program then finds the other's copy and writes its own). RAW=1 prints each run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cpus=${CPUS:-$(($(nproc) - 1))}
if [ "${BENCH_PINNED:-}" != "$cpus" ]; then
  BENCH_PINNED=$cpus exec taskset -c "$cpus" "$0" "$@"
fi
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-40}
warmup=${WARMUP:-5}
source "$root/tests/wine/lib/wine-lib.sh"
source "$root/tests/wine/lib/demo-game.sh"
trap wine_cleanup EXIT

measure_width() {
  local width=$1 dir arch loader
  if [ "$width" = 64 ]; then
    dir=$build/win32 arch=win64 loader=/usr/lib/wine/wine64
  else
    dir=$build/win32-x86 arch=win32 loader=/usr/lib/wine/wine
  fi
  local -a files=("$dir/TamoPicturesSetup.exe" "$dir/floor_install.exe" "$dir/floor_dialog.exe" "$dir/window_poller.exe")
  require_files "${files[@]}"
  local before=""
  if [ -n "${BEFORE_DIR:-}" ]; then
    before=$BEFORE_DIR/${dir#"$build"/}/TamoPicturesSetup.exe
    require_files "$before"
  fi
  WINE_ARCH=$arch wine_prefix_create
  demo_game_install "$WINEPREFIX" 1
  # One server for the whole series: the one regedit started would end between runs, and every
  # run after that would pay a server start and the prefix's services (seconds).
  wineserver -k || true
  wineserver -w || true
  wineserver -p
  [ "${DIALOG:-1}" = 0 ] || [ "${SPLIT:-0}" = 1 ] || xvfb_start
  python3 "$root/bench/floor_rounds.py" width="$width" runs="$runs" warmup="$warmup" \
    memory_runs="${MEMORY_RUNS:-5}" dialog="${DIALOG:-1}" dialog_runs="${DIALOG_RUNS:-$runs}" loader="$loader" \
    pictures="$DEMO_GAME_PICTURES_DIR" exe="${files[0]}" exe_windows="$(wine_path_of "${files[0]}")" \
    copy="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Tamo additional pictures/TamoPicturesSetup.exe" \
    floor="${files[1]}" \
    dialog_floor="${files[2]}" poller="${files[3]}" before="$before" split="${SPLIT:-0}"
  wine_cleanup
}

for width in ${WIDTHS:-64 32}; do measure_width "$width"; done
