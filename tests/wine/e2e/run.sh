#!/usr/bin/env bash
# The driver of the end-to-end program (e2e_tests.exe, built beside the program under test):
# only what Linux must do around it. One prefix with fonts and a virtual desktop, an Xvfb, a
# 1 MiB tmpfs drive T:, the files made immutable (chattr, as root); then the program once for each
# group of the chosen cases, in the group's system locale, the server restarted at the group's
# display scale, with DISPLAY unset for a group without a display. A failed case leaves its
# evidence under $TEST_OUTPUT_DIR/e2e-<name>/.
#   run.sh [FILTER]   FILTER chooses cases as --gtest_filter does (default E2E_FILTER, else all);
#                     a suite case is Suite/Dialog.Case/<its name, - written _>
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
filter=${1:-${E2E_FILTER:-*}}
out=${TEST_OUTPUT_DIR:-$(mktemp -d)}/e2e-${E2E_NAME:-run}
rm -rf "$out"
mkdir -p "$out"
program=$WIN_BUILD_DIR/e2e_tests.exe

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
require_files "$program" "$WIN_BUILD_DIR/TamoPicturesSetup.exe" "$WIN_BUILD_DIR/text_hook.dll"

frozen=()
small_drive=""
cleanup() {
  local file
  for file in "${frozen[@]}"; do chattr -i "$file" 2>/dev/null || true; done
  wine_cleanup  # the server first: nothing may hold a file on the small drive when it goes
  if [ -n "$small_drive" ]; then umount "$small_drive" && rmdir "$small_drive"; fi
}
trap cleanup EXIT

export LC_ALL=C.UTF-8   # an English system, whatever the caller's; a group may ask for another
wine_prefix_create
# A virtual desktop draws frames and captions, with room for the dialog at 192 dpi.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f >/dev/null 2>&1
# Linked before the server starts, so that its drive mask has T:.
small_drive=$(mktemp -d /tmp/tamo-e2e-small.XXXXXX)
if mount -t tmpfs -o size=1m,mode=0777 tamo-e2e-small "$small_drive" 2>/dev/null; then
  ln -sfn "$small_drive" "$WINEPREFIX/dosdevices/t:"
  export E2E_SMALL_DRIVE=T:
else
  rmdir "$small_drive"
  small_drive=""
  echo "note: no tmpfs could be mounted; the full-disk cases are skipped"
fi
while IFS= read -r file; do
  if chattr +i "$file"; then frozen+=("$file"); fi
done < <(wine_run 120 "$program" --e2e-prepare | tr -d '\r')
[ ${#frozen[@]} -gt 0 ] || echo "note: no file could be made immutable; the read-only cases are skipped"

# One server that stays up between the groups (one that ends between two runs can drop the
# next); it reads the display's scale when it starts. Its first program waits for its drives:
# until the mount manager, a service that program's boot starts, has made them, there are none.
start_server() {
  wine_server_restart 60 "$program" --e2e-ready 30
}
xvfb_start 1600x1200x24
start_server || { echo "FAIL: no server for the cases (steps above)"; exit 1; }
export E2E_OUTPUT
E2E_OUTPUT=$(wine_path_of "$out")

groups=$(wine_run 120 "$program" --e2e-groups "--gtest_filter=$filter" | tr -d '\r') || {
  echo "FAIL: $groups"
  exit 1
}

# group_failures GROUP LOG STATUS: a line for each case of the group's run that failed, and one
# when the run failed without a failed case (it ended early or could not start).
failures=()
group_failures() {
  local group=$1 log=$2 run_status=$3 cases
  cases=$(sed -nE 's/^\[  FAILED  \] ([^ ,]+)(, where .*)? (\([0-9]+ ms\)|ran out of its).*/\1/p' "$log" | sort -u)
  if [ -n "$cases" ]; then
    while read -r name; do failures+=("${E2E_NAME:-run}, group '$group': $name"); done <<<"$cases"
  elif [ "$run_status" -ne 0 ]; then
    failures+=("${E2E_NAME:-run}, group '$group': the run ended with status $run_status outside a case")
  fi
}

dpi_now=96
status=0
index=0
while read -r locale dpi display count; do
  group="$locale $dpi $display"
  index=$((index + 1))
  if [ "$dpi" != "$dpi_now" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    if ! start_server; then
      failures+=("${E2E_NAME:-run}, group '$group': no server at $dpi dpi (steps above)")
      status=1
      continue
    fi
    dpi_now=$dpi
  fi
  echo "== $count case(s) in $locale at $dpi dpi, $display"
  unset_display=()
  [ "$display" = display ] || unset_display=(-u DISPLAY)
  # Into a file, not a pipe: a program a case left running would hold a pipe open. In the
  # prefix's folder, which is this run's alone (another run of the same part clears $out).
  log="$WINE_LIB_ROOT/group-$index.log"
  # Under load Wine may fail to start the program at all ("ShellExecuteEx failed", printed in
  # the group's locale): it is started again, three times at most. The program marks its start
  # first thing, so a run that started and failed is never repeated.
  started="$WINE_LIB_ROOT/group-$index.started"
  for try in 1 2 3; do
    rm -f "$started"
    run_status=0
    E2E_STARTED=$(wine_path_of "$started") E2E_GROUP=$group LC_ALL=$locale env "${unset_display[@]}" \
      timeout -k 5 900 wine "$program" "--gtest_filter=$filter" --gtest_color=no >"$log" 2>&1 || run_status=$?
    if [ "$run_status" -eq 0 ] || [ -e "$started" ] || [ "$run_status" -eq 124 ] || [ "$run_status" -eq 137 ] ||
      [ "$try" -eq 3 ]; then
      break
    fi
    echo "the group's program did not start (try $try, status $run_status): $(tr -d '\r' <"$log" | grep -v '^$' | tail -n 2 | tr '\n' ' ')"
  done
  tr -d '\r' <"$log"
  group_failures "$group" "$log" "$run_status"
  [ "$run_status" -eq 0 ] || status=1
done <<<"$groups"
if [ "$status" -ne 0 ]; then
  printf 'FAILED %s\n' "${failures[@]}"
  echo "evidence of the failed cases: $out"
fi
exit "$status"
