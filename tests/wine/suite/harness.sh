# Sourced by suite_test.sh: one Wine prefix, display and server for the whole suite, what the
# cases compare with, and the runner of the case table.

SUITE_DIR=$SOURCE_ROOT/tests/wine/suite
SUITE_CASE_LIMIT=60   # seconds; a hung case fails, the suite goes on
SUITE_FULL_DISK=""
SUITE_PASSED=0
SUITE_FAILED=0
SUITE_SKIPPED=0
# The virtual desktop: room for the dialog at 192 dpi (1264 x 912 with its frame).
export SCREEN_WIDTH=1600 SCREEN_HEIGHT=1200

suite_cleanup() {
  [ -d "${WINEPREFIX:-}/drive_c/Games" ] && chattr -R -i "$WINEPREFIX/drive_c/Games" 2>/dev/null
  if [ -n "${WINEPREFIX:-}" ]; then
    timeout 20 wineserver -k >/dev/null 2>&1
    timeout 20 wineserver -w >/dev/null 2>&1
  fi
  # Only after the server: nothing may hold a file on the small drive when it goes.
  if [ -n "$SUITE_FULL_DISK" ]; then umount "$SUITE_FULL_DISK" 2>/dev/null; fi
  wine_cleanup
}

# server_restart: a fresh server that stays up between the cases; ends whatever a case left.
server_restart() {
  timeout 20 wineserver -k >/dev/null 2>&1
  timeout 20 wineserver -w >/dev/null 2>&1
  wineserver -p
}

suite_start() {
  SUITE_BEGAN=$SECONDS
  export LC_ALL=C.UTF-8   # an English system, whatever the caller's; a case may ask for another
  wine_prefix_create
  # A virtual desktop draws the frames and captions and keeps a minimised window's caption bar
  # on the screen, as a user sees them.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${SCREEN_WIDTH}x$SCREEN_HEIGHT" /f >/dev/null 2>&1
  # A 1 MiB drive T: that the full-disk case fills; linked before the server starts, so that
  # the drive mask has it.
  local full="$WINE_LIB_ROOT/full-disk"
  mkdir -p "$full"
  if mount -t tmpfs -o size=1m,mode=0777 tamo-suite-full "$full" 2>/dev/null; then
    SUITE_FULL_DISK=$full
    ln -sfn "$full" "$WINEPREFIX/dosdevices/t:"
  fi
  export SUITE_FULL_DISK
  xvfb_start "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24"
  server_restart
  export SUITE_EXE=$WIN_BUILD_DIR/TamoPicturesSetup.exe
  export SUITE_DRIVER=$WIN_BUILD_DIR/dialog_driver.exe
  export SUITE_TEXT_EXTENTS=$WIN_BUILD_DIR/text_extents.exe
  export SUITE_EXPECTED=$WINE_LIB_ROOT/expected
  suite_expectations
}

# What the program's own resources say it must show and write, decoded without it: each strip
# as a planar picture (wrestool and ImageMagick), the side picture, the 84 thumbnails as the
# system stretches them by default, and the icon's opaque pixels at 16 and 32 pixels square.
suite_expectations() {
  local dir=$SUITE_EXPECTED exe_win
  exe_win=$(wine_path_of "$SUITE_EXE")
  mkdir -p "$dir/bmp"
  wrestool -x -t 2 "$SUITE_EXE" -o "$dir/bmp/"
  local file
  for file in "$dir"/bmp/*.bmp; do mv "$file" "$dir/bmp/${file##*_}"; done
  mogrify -path "$dir" -format rgb -depth 8 -interlace plane "$dir"/bmp/[67]*.bmp
  convert "$dir/bmp/213.bmp" "$dir/side.bmp"
  local n=0 strip rest commands=()
  while read -r strip rest; do
    commands+=(stretch "$exe_win" "$strip" 48 48 37 37 "$(wine_path_of "$dir/thumb$n.bmp")")
    n=$((n + 1))
  done < <(source "$SUITE_DIR/steps.sh" && plan)
  local size
  for size in 16 32; do
    commands+=(icon "$exe_win" 128 $size 000000 "$(wine_path_of "$dir/icon$size-black.bmp")")
    commands+=(icon "$exe_win" 128 $size ffffff "$(wine_path_of "$dir/icon$size-white.bmp")")
  done
  wine_run 60 "$SUITE_DRIVER" "${commands[@]}"
  local rows=() row
  for row in $(seq 0 11); do
    convert $(for n in $(seq $((7 * row)) $((7 * row + 6))); do echo "$dir/thumb$n.bmp"; done) +append "$dir/row$row.bmp"
    rows+=("$dir/row$row.bmp")
  done
  convert "${rows[@]}" -append "$dir/thumbnails.bmp"
  # An icon's opaque pixels are those drawn alike over black and over white.
  for size in 16 32; do
    convert "$dir/icon$size-black.bmp" "$dir/icon$size-white.bmp" -compose difference -composite -threshold 0 \
      -negate "$dir/icon$size-mask.png"
    convert "$dir/icon$size-black.bmp" "$dir/icon$size-mask.png" -compose multiply -composite \
      "$dir/icon$size-opaque.png"
  done
}

# run_cases < TABLE: each row "name | world words | scenario and its arguments"; # comments.
# SUITE_ONLY, a regular expression, runs only the cases whose names it matches; SUITE_KEEP keeps
# the folders of passed cases too.
run_cases() {
  local name world scenario
  while IFS='|' read -r name world scenario; do
    name=$(echo "$name" | xargs)
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] || continue
    [[ -z ${SUITE_ONLY:-} || $name =~ $SUITE_ONLY ]] || continue
    world=$(echo "$world" | xargs)
    [ "$world" = - ] && world=""
    # shellcheck disable=SC2086  # the scenario is its name and arguments
    run_case "$name" "$world" $scenario
  done
  local summary="$SUITE_PASSED passed, $SUITE_FAILED failed"
  [ "$SUITE_SKIPPED" -eq 0 ] || summary="$summary, $SUITE_SKIPPED skipped"
  echo "$summary ($((SECONDS - SUITE_BEGAN)) s with the set-up)"
  # A choice of cases that matches none (a case renamed) must not pass as an empty suite.
  [ $((SUITE_PASSED + SUITE_FAILED + SUITE_SKIPPED)) -gt 0 ] || { echo "FAIL: no case ran"; return 1; }
  [ "$SUITE_FAILED" -eq 0 ]
}

run_case() {
  local name=$1 world=$2 dir="$SUITE_OUT/$1" started status seconds
  shift 2
  mkdir -p "$dir"
  started=$(date +%s%N)
  timeout -k 5 "$SUITE_CASE_LIMIT" bash "$SUITE_DIR/case.sh" "$dir" "$world" "$@" </dev/null >"$dir/log.txt" 2>&1
  status=$?
  seconds=$(awk -v ns=$(($(date +%s%N) - started)) 'BEGIN { printf "%.1f", ns / 1e9 }')
  case $status in
    0)
      echo "PASS $name (${seconds} s)"
      SUITE_PASSED=$((SUITE_PASSED + 1))
      [ -n "${SUITE_KEEP:-}" ] || rm -rf "$dir"
      return
      ;;
    77)
      echo "SKIP $name: $(sed -n 's/^SKIP: //p' "$dir/log.txt" | head -1)"
      SUITE_SKIPPED=$((SUITE_SKIPPED + 1))
      return
      ;;
    124 | 137) echo "FAIL $name (${seconds} s): ran out of its $SUITE_CASE_LIMIT s" ;;
    *) echo "FAIL $name (${seconds} s)" ;;
  esac
  SUITE_FAILED=$((SUITE_FAILED + 1))
  grep '^FAIL: ' "$dir/log.txt" | head -5 | sed 's/^FAIL: /    /'
  echo "    log, dumps and captures: $dir/ ($(cd "$dir" && ls | tr '\n' ' '))"
  server_restart
}
