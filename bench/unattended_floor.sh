#!/usr/bin/env bash
# The unattended install against its floor under one warm Wine, for each width in its own prefix:
# /S versus bench/floor/floor_install.c, which does the same job (the probe's registry reads and
# file checks, the 88 files, the printed line) with no C runtime. Every run writes into an
# emptied pictures folder; each round runs both programs by their own loader and by plain `wine`
# in an order rotated from round to round; the first WARMUP rounds are dropped. Printed: the
# medians, and the median and spread of the per-round ratio (target: at most 1.3 by the own
# loader). Then the dialog's time to its first window and from OK to Exit (DIALOG=0 skips it).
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

# one_run LOADER PROGRAM ARGS...: microseconds of one run into an emptied pictures folder; the
# run must end with 0 and leave the 88 files.
one_run() {
  find "$pictures" -mindepth 1 -delete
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
  printf '  %-22s /S %6s ms, floor %6s ms (medians); ratio median %.2f, quartiles %.2f-%.2f, range %.2f-%.2f\n' \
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

  local -a kinds=("$loader $exe /S" "$loader $floor" "wine $exe /S" "wine $floor")
  local -a times=("" "" "" "")
  local round k i
  for round in $(seq 1 $((warmup + runs))); do
    for k in 0 1 2 3; do
      i=$(((round + k) % 4))
      local t
      # shellcheck disable=SC2086  # each kind is a loader, a program and its arguments
      t=$(one_run ${kinds[$i]})
      [ -z "${RAW:-}" ] || echo "round $round: $t us: ${kinds[$i]}" >&2
      [ "$round" -gt "$warmup" ] && times[$i]+="$t "
    done
  done
  echo "$width-bit, $runs rounds after $warmup dropped:"
  report "own loader" "${times[0]% }" "${times[1]% }"
  report "plain wine" "${times[2]% }" "${times[3]% }"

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
