#!/usr/bin/env bash
# The unattended install against its floor under one warm Wine: /S writing the 88 files versus
# a plain program writing files of the same sizes (floor_install), runs interleaved, medians
# and their ratio printed (target: at most 1.3). Also the dialog's time to its first window
# and from OK to Exit. WIN_BUILD_DIR defaults to build/win32; RUNS to 15.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WIN_BUILD_DIR:-$root/build/win32}
runs=${RUNS:-15}
exe=$build/TamoPicturesSetup.exe
floor=$build/floor_install.exe
driver=$build/dialog_driver.exe
source "$root/tests/wine/lib/wine-lib.sh"
source "$root/tests/wine/lib/demo-game.sh"
require_files "$exe" "$floor" "$driver"
trap wine_cleanup EXIT
wine_prefix_create
xvfb_start
demo_game_install "$WINEPREFIX" 1
pictures=$DEMO_GAME_PICTURES_DIR
mkdir -p "$WINEPREFIX/drive_c/floor"
wineserver -p 2>/dev/null || true

now() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
timed() { local t code=0; t=$(now); "$@" >/dev/null 2>&1 || code=$?; [ "$code" -eq 0 ] || { echo "failed ($code): $*" >&2; exit 1; }; echo $(($(now) - t)); }

# Warm-up: the server, the page cache and the prefix's first-run work.
for _ in 1 2; do timed wine "$exe" /S >/dev/null; timed wine "$floor" 'C:\floor' >/dev/null; done
silent_times=() floor_times=()
for _ in $(seq 1 "$runs"); do
  find "$pictures" -mindepth 1 -delete
  silent_times+=("$(timed wine "$exe" /S)")
  floor_times+=("$(timed wine "$floor" 'C:\floor')")
done
silent=$(printf '%s\n' "${silent_times[@]}" | median)
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)
echo "unattended /S: $(seconds "$silent") s median of $runs"
echo "floor (88 files, kernel32 only): $(seconds "$floor_median") s median of $runs"
echo "ratio: $(awk -v a="$silent" -v b="$floor_median" 'BEGIN { printf "%.2f", a / b }') (target <= 1.30)"

# The dialog: start to its window found, OK to Exit shown (the driver's own start included).
caption="The additional pictures Tamo King Setup"
first_times=() run_times=()
for _ in $(seq 1 $(( (runs + 2) / 3 ))); do
  find "$pictures" -mindepth 1 -delete
  started=$(now)
  wine "$exe" >/dev/null 2>&1 &
  pid=$!
  wine "$driver" wait-window "$caption" 60 >/dev/null
  first_times+=($(($(now) - started)))
  started=$(now)
  wine "$driver" wait-window "$caption" 10 click 1 wait-text 2 Exit 60 >/dev/null
  run_times+=($(($(now) - started)))
  wine "$driver" wait-window "$caption" 10 click 2 wait-gone 30 >/dev/null
  wait "$pid" || true
done
echo "dialog: first window $(seconds "$(printf '%s\n' "${first_times[@]}" | median)") s, OK to Exit $(seconds "$(printf '%s\n' "${run_times[@]}" | median)") s (medians of ${#first_times[@]})"
