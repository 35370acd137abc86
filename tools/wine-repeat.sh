#!/usr/bin/env bash
# The whole Wine part of the tests (ctest -L wine, every part side by side) N times in a row,
# on what tools/build.sh built: one line a run with its time, each failure with its part, group
# and case, and the tally at the end. Exits 1 when any run failed. Run it pinned to chosen cores
# with taskset, as CI's machine has them: taskset -c 0,1 tools/wine-repeat.sh 20
#   tools/wine-repeat.sh N [LOG_DIR]   each run's ctest output is kept as LOG_DIR/run-K.log, a
#                                      failed run's evidence as LOG_DIR/run-K-evidence/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:?usage: wine-repeat.sh N [LOG_DIR]}
logs=${2:-$(mktemp -d /tmp/tamo-wine-repeat.XXXXXX)}
mkdir -p "$logs"
failed=0
total=0
for run in $(seq 1 "$runs"); do
  log=$logs/run-$run.log
  start=$SECONDS
  status=0
  ctest --test-dir "$build/native" -L wine --output-on-failure -j 3 >"$log" 2>&1 || status=$?
  seconds=$((SECONDS - start))
  total=$((total + seconds))
  if [ "$status" -eq 0 ]; then
    echo "run $run: passed in $seconds s"
  else
    failed=$((failed + 1))
    echo "run $run: FAILED in $seconds s"
    # run.sh names each failed case with its part and group; a part that ended without that
    # line (its start, a time-out) is named by ctest.
    grep -E '^FAILED ' "$log" | sed 's/^/  /' || true
    grep -E '^\s*[0-9]+ - .*\((Failed|Timeout|Not Run)' "$log" | sed 's/^ */  ctest: /' || true
    # The next run's parts clear their evidence folders first: keep this run's beside its log.
    cp -r "$build/native/tests/wine-output" "$logs/run-$run-evidence" 2>/dev/null || true
  fi
done
echo "$((runs - failed)) of $runs runs passed, $((total / runs)) s a run on average; logs in $logs"
[ "$failed" -eq 0 ]
