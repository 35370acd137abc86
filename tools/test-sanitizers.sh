#!/usr/bin/env bash
# The core under AddressSanitizer and UBSan: the unit tests, then each fuzz target for a bounded
# time. Any report fails the run. BUILD_DIR defaults to build/; FUZZ_SECONDS to 60 per target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=$(nproc)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# -O1 and line tables only, as the sanitizers' own guides advise: every report still names its
# file and line, and the build takes half the time of -O2 -g.
cmake -S "$root" -B "$build/asan" -DSETUP_SANITIZE=ON -DSETUP_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
cmake --build "$build/asan" -j "$jobs" --target unit_tests
# From an empty folder of their own, which a test that writes outside its temporary folder changes.
start=$(mktemp -d)
(cd "$start" && "$build/asan/tests/unit_tests" --gtest_brief=1)
rmdir "$start"

CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -DSETUP_FUZZ=ON -DSETUP_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/fuzz" -j "$jobs" --target fuzz_targets
"$root/tools/run-fuzz.sh" "$build/fuzz" "${FUZZ_SECONDS:-60}"
