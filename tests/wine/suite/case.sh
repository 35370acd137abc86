#!/usr/bin/env bash
# One case of the suite, in a process of its own so that the suite can bound its time. Lays out
# the case's world, runs its scenario, and ends with 0 (passed), 1 (failed) or 77 (skipped).
# Arguments: CASE_DIR WORLD SCENARIO [ARGUMENTS...]; the suite exports the SUITE_* settings, the
# Wine prefix and the display.
set -uo pipefail
CASE_DIR=$1
world=$2
shift 2

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/lib/demo-game.sh"
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"
source "$SOURCE_ROOT/tests/wine/lib/layout.sh"
for part in texts world steps scenarios; do
  source "$SOURCE_ROOT/tests/wine/suite/$part.sh"
done

skip() {
  echo "SKIP: $*" >&2
  exit 77
}

# A failed case leaves what the screen showed and what the dialog on top held.
leave_evidence() {
  import -window root "$CASE_DIR/screen.png" 2>/dev/null
  timeout 10 wine "$SUITE_DRIVER" wait-window "" 0 dump >"$CASE_DIR/top-dialog.txt" 2>/dev/null
}

finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then leave_evidence; fi
  stop_setup
  [ -z "${HOLD_STOP:-}" ] || release_hold   # lets go of a held picture
  exit "$status"
}
trap finish EXIT
trap 'fail "the case ran out of time"; exit 1' TERM

# Every Wine program of the case runs in the case's locale: a program that starts in another
# code page than the last one rewrites the prefix's font settings, under the feet of one that
# is choosing its fonts.
for word in $world; do
  case $word in locale=*) export LC_ALL=${word#locale=} ;; esac
done
# shellcheck disable=SC2086  # the world is a list of words
world_build $world
[ "$CHECK_FAILURES" -eq 0 ] || exit 1
"scenario_$1" "${@:2}"
[ "$CHECK_FAILURES" -eq 0 ]
