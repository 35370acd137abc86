#!/usr/bin/env bash
# Where the unattended run spends its time beyond the same-protocol floor: builds the program and
# the floor with their calls timed (SETUP_STAGE_TIMES: each seam's time, and the floor's registry,
# file and disk calls, printed at the end of the run) into build/stages/, then runs
# bench/unattended_floor.sh on them in split mode: /S, the floor and /S with a log, in random
# rounds, and prints the medians of each stage for /S and for the floor and what /S spends beyond
# the floor. The time outside the program's main (Wine's process start, the C runtime's start and
# exit) is the whole run's, from spawn to reaped, less its main's. WIDTHS, RUNS (default 30), WARMUP
# and CPUS as for bench/unattended_floor.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stages=$root/build/stages
cross() {  # cross FOLDER TOOLCHAIN
  cmake -S "$root" -B "$stages/$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" -DSETUP_STAGE_TIMES=ON >/dev/null
  cmake --build "$stages/$1" -j "$(nproc)" --target TamoPicturesSetup floor_install floor_dialog window_poller >/dev/null
}
cross win32 mingw-w64.cmake
cross win32-x86 mingw-w64-i686.cmake
SPLIT=1 DIALOG=0 RUNS=${RUNS:-30} BUILD_DIR=$stages "$root/bench/unattended_floor.sh"
