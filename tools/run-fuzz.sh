#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build for a bounded time, from the seed corpus that the
# build's make_fuzz_seeds writes into a throwaway folder. Any crash fails the run; its input is
# kept under FUZZ_BUILD/crashes/. Each seed folder NAME seeds the target NAME_fuzz.
# Usage: tools/run-fuzz.sh FUZZ_BUILD [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_build=$1
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The valid strip is one the program embeds.
"$fuzz_build/tests/fuzz/make_fuzz_seeds" "$work/corpus" "$root/res/strips/strip664.bmp"
targets=()
for seeds in "$work"/corpus/*/; do targets+=("$(basename "$seeds")"); done

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/crashes/$target"
  "$fuzz_build/tests/fuzz/${target}_fuzz" -seed=1 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/crashes/$target/" \
    "$work/corpus/$target" >"$work/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$target.log")
    echo "fuzz $target: $runs executions, $rate per second, no crash"
  else
    failed=1
    echo "fuzz $target: FAILED"
    tail -n 60 "$work/$target.log"
    mkdir -p "$fuzz_build/crashes/$target"
    cp -r "$work/crashes/$target/." "$fuzz_build/crashes/$target/"
    echo "failing inputs kept in $fuzz_build/crashes/$target"
  fi
done
exit "$failed"
