# Sourced by the Wine tests: checks over dialog_driver dumps and captures. Each failed check
# prints a line and counts in DIALOG_CHECK_FAILURES; check_summary ends the test with the verdict.

DIALOG_CHECK_FAILURES=0

fail() {
  echo "FAIL: $*" >&2
  DIALOG_CHECK_FAILURES=$((DIALOG_CHECK_FAILURES + 1))
}

# expect_controls DUMP < rows: each row "id visible enabled x y width height [text]" must match
# the dump's control line; the text, when given, as dialog_driver escapes it.
expect_controls() {
  local dump=$1 id visible enabled x y w h text line got
  while read -r id visible enabled x y w h text; do
    [ -n "$id" ] || continue
    line=$(awk -F'\t' -v id="$id" '$1 == "control" && $2 == id' "$dump")
    if [ -z "$line" ]; then
      fail "$dump: no control $id"
      continue
    fi
    got=$(printf '%s' "$line" | awk -F'\t' '{print $4, $5, $6, $7, $8, $9}')
    [ "$got" = "$visible $enabled $x $y $w $h" ] ||
      fail "$dump: control $id is '$got' (visible enabled x y w h), want '$visible $enabled $x $y $w $h'"
    if [ -n "$text" ]; then
      got=$(printf '%s' "$line" | cut -f10)
      [ "$got" = "$text" ] || fail "$dump: control $id reads '$got', want '$text'"
    fi
  done
}

# expect_line DUMP LINE: the dump holds exactly this line (fields separated by tabs).
expect_line() {
  grep -qxF "$2" "$1" || fail "$1: no line '$(printf '%s' "$2" | tr '\t' ' ')'"
}

# dump_field DUMP KEY N: field N of the line that starts with KEY.
dump_field() {
  awk -F'\t' -v key="$2" -v n="$3" '$1 == key { print $n; exit }' "$1"
}

# expect_style DUMP SET CLEAR: the window's style has every bit of SET and none of CLEAR;
# expect_exstyle the same for the extended style.
expect_style() { expect_style_field "$1" 2 "$2" "$3" style; }
expect_exstyle() { expect_style_field "$1" 3 "$2" "$3" "extended style"; }
expect_style_field() {
  local value
  value=$(dump_field "$1" style "$2")
  [ -n "$value" ] || { fail "$1: no style line"; return; }
  if (((value & $3) != $3)) || (((value & $4) != 0)); then
    fail "$1: $5 $value, want the bits $3 set and $4 clear"
  fi
}

# expect_region_white IMAGE X Y WIDTH HEIGHT: nothing but white there.
expect_region_white() {
  local least
  least=$(convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:minima]' info:)
  [ "$least" = 1 ] || fail "$1: the area $4 x $5 at ($2, $3) is not all white"
}

# pixel IMAGE X Y: the colour as ImageMagick names it, such as srgb(255,255,255).
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: pixel ($2, $3) is $got, want $4"
}

# wait_exit PID SECONDS: waits for the program to end; its exit code in EXIT_CODE (124: still
# running). Not in a subshell: only the shell that started the program can wait for it.
wait_exit() {
  EXIT_CODE=0
  if ! wait_for "$2" bash -c "! kill -0 $1 2>/dev/null"; then
    EXIT_CODE=124
    return 0
  fi
  wait "$1" || EXIT_CODE=$?
}

check_summary() {
  if [ "$DIALOG_CHECK_FAILURES" -ne 0 ]; then
    echo "$DIALOG_CHECK_FAILURES check(s) failed; dumps and captures in $1" >&2
    exit 1
  fi
  echo "$2: all checks passed"
}
