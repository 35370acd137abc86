#!/usr/bin/env bash
# The unattended install against its floors under one warm Wine, for each width in its own prefix:
# /S versus bench/floor/floor_install.c, which does the same job (the probe's registry reads and
# file checks, the 88 files, the printed line) with no C runtime, once writing each file in place
# (the plain floor) and once as /S does, whole under a new name and then moved into place
# (/ONESTEP, the same-protocol floor). Each program runs into an emptied pictures folder and into
# one that holds the 88 files already, by its own loader and by plain `wine`; each round runs
# every kind once in a fresh random order; the first WARMUP rounds are dropped. Printed: the
# medians, and the median and spread of the per-round ratios (targets: /S at most 1.2 times the
# same-protocol floor and 1.3 times the plain one). BEFORE_DIR, a build folder of another
# commit, adds its /S to the rounds. Then the dialog's time to its first window and from OK to
# Exit (DIALOG=0 skips it).
# WIDTHS defaults to "64 32", RUNS to 30, WARMUP to 3; BUILD_DIR to build/; RAW=1 prints each run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-30}
warmup=${WARMUP:-3}
source "$root/tests/wine/lib/wine-lib.sh"
source "$root/tests/wine/lib/demo-game.sh"
trap wine_cleanup EXIT

# quantiles: min, first quartile, median, third quartile, max of the numbers on stdin.
quantiles() {
  sort -g | awk '{ v[NR] = $1 }
    function q(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1 < NR ? f + 1 : NR] - v[f]) }
    END { printf "%g %g %g %g %g\n", v[1], q(0.25), q(0.5), q(0.75), v[NR] }'
}
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# one_run STATE LOADER PROGRAM ARGS...: microseconds of one run into the pictures folder, emptied
# first for STATE "empty", as the last run left it (the 88 files) for "present"; the run must
# end with 0 and leave the 88 files and nothing else.
one_run() {
  local state=$1
  shift
  [ "$state" = present ] || find "$pictures" -mindepth 1 -delete
  local start end code=0 out="$WINE_LIB_ROOT/out.txt"
  start=${EPOCHREALTIME/./}
  "$@" >"$out" 2>/dev/null || code=$?
  end=${EPOCHREALTIME/./}
  local written
  written=$(find "$pictures" -mindepth 1 | wc -l)
  if [ "$code" -ne 0 ] || [ "$written" -ne 88 ]; then
    echo "failed (exit code $code, $written files): $*" >&2
    exit 1
  fi
  echo $((end - start))
}

# report NAME SILENT_TIMES FLOOR_TIMES: medians and the per-round ratio's spread of one loader.
report() {
  local name=$1 silent=$2 floor=$3 s f r
  read -ra s < <(tr ' ' '\n' <<<"$silent" | quantiles)
  read -ra f < <(tr ' ' '\n' <<<"$floor" | quantiles)
  read -ra r < <(paste -d' ' <(tr ' ' '\n' <<<"$silent") <(tr ' ' '\n' <<<"$floor") | awk '{ print $1 / $2 }' | quantiles)
  printf '  %-48s %6s ms : %6s ms (medians); ratio median %.2f, quartiles %.2f-%.2f, range %.2f-%.2f\n' \
    "$name:" "$(ms "${s[2]}")" "$(ms "${f[2]}")" "${r[2]}" "${r[1]}" "${r[3]}" "${r[0]}" "${r[4]}"
}

measure_width() {
  local width=$1 dir arch loader
  if [ "$width" = 64 ]; then
    dir=$build/win32 arch=win64 loader=/usr/lib/wine/wine64
  else
    dir=$build/win32-x86 arch=win32 loader=/usr/lib/wine/wine
  fi
  local exe=$dir/TamoPicturesSetup.exe floor=$dir/floor_install.exe driver=$dir/dialog_driver.exe
  require_files "$exe" "$floor" "$driver"
  WINE_ARCH=$arch wine_prefix_create
  demo_game_install "$WINEPREFIX" 1
  pictures=$DEMO_GAME_PICTURES_DIR
  # One server for the whole series: the one regedit started would end between runs, and every
  # run after that would pay a server start and the prefix's services (seconds).
  wineserver -k || true
  wineserver -w || true
  wineserver -p

  local before=""
  if [ -n "${BEFORE_DIR:-}" ]; then
    before=$BEFORE_DIR/${dir#"$build"/}/TamoPicturesSetup.exe
    require_files "$before"
  fi
  # Each kind: a state, a loader, a program and its arguments.
  local -a kinds=()
  local state run
  for state in empty present; do
    for run in "$loader" wine; do
      kinds+=("$state $run $exe /S" "$state $run $floor" "$state $run $floor /ONESTEP")
      [ -z "$before" ] || kinds+=("$state $run $before /S")
    done
  done
  local -a times=()
  local round i t
  one_run empty wine "$floor" >/dev/null   # the 88 files for a first "present" run
  for round in $(seq 1 $((warmup + runs))); do
    for i in $(seq 0 $((${#kinds[@]} - 1)) | shuf); do
      # shellcheck disable=SC2086  # each kind is a state, a loader, a program and its arguments
      t=$(one_run ${kinds[$i]})
      [ -z "${RAW:-}" ] || echo "round $round: $t us: ${kinds[$i]}" >&2
      [ "$round" -gt "$warmup" ] && times[i]+="$t "
    done
  done
  echo "$width-bit, $runs rounds after $warmup dropped, in random order:"
  local per=$(((${#kinds[@]}) / 4)) base name
  local -a names=("empty, own loader" "empty, plain wine" "present, own loader" "present, plain wine")
  for i in 0 1 2 3; do
    base=$((i * per))
    name=${names[i]}
    report "$name, /S : same-protocol floor" "${times[base]% }" "${times[base + 2]% }"
    report "$name, /S : plain floor" "${times[base]% }" "${times[base + 1]% }"
    report "$name, same-protocol : plain floor" "${times[base + 2]% }" "${times[base + 1]% }"
    [ -z "$before" ] || report "$name, before /S : plain floor" "${times[base + 3]% }" "${times[base + 1]% }"
  done

  if [ "${DIALOG:-1}" != 0 ]; then
    xvfb_start
    local caption="The additional pictures Tamo King Setup" first_times=() run_times=() started pid
    for _ in $(seq 1 $(((runs + 2) / 3))); do
      find "$pictures" -mindepth 1 -delete
      started=${EPOCHREALTIME/./}
      wine "$exe" >/dev/null 2>&1 &
      pid=$!
      wine "$driver" wait-window "$caption" 60 >/dev/null
      first_times+=($((${EPOCHREALTIME/./} - started)))
      started=${EPOCHREALTIME/./}
      wine "$driver" wait-window "$caption" 10 click 1 wait-text 2 Exit 60 >/dev/null
      run_times+=($((${EPOCHREALTIME/./} - started)))
      wine "$driver" wait-window "$caption" 10 click 2 wait-gone 30 >/dev/null
      wait "$pid" || true
    done
    local first run
    first=$(printf '%s\n' "${first_times[@]}" | quantiles | cut -d' ' -f3)
    run=$(printf '%s\n' "${run_times[@]}" | quantiles | cut -d' ' -f3)
    echo "  dialog: first window $(ms "$first") ms, OK to Exit $(ms "$run") ms (medians of ${#first_times[@]}, the driver's start included)"
  fi
  wine_cleanup
}

for width in ${WIDTHS:-64 32}; do measure_width "$width"; done
