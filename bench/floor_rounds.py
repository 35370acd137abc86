#!/usr/bin/env python3
"""The rounds of bench/unattended_floor.sh in one prepared prefix with its server running.

Every program is started directly by its own Wine loader (posix_spawn) and timed from the spawn to
the end of a blocking wait; a watchdog thread kills a run that hangs. Peak memory is measured in
rounds of its own, through GNU time. Each round runs every kind once in a fresh random order; the first rounds are dropped. A
run counts only when it ends with 0 and leaves exactly the 88 files, whole, in the pictures folder.

The dialog kinds are watched by bench/floor/window_poller.exe, started (and polling every
millisecond) before each dialog: the first window is timed from the dialog's spawn to the
poller's "window" line on a pipe, OK to Exit by the poller itself, from its Enter key to the
button's new text.

Arguments are NAME=VALUE pairs (see bench/unattended_floor.sh). Prints medians and, for each
comparison, the median, quartiles and range of the per-round ratio.
"""
import os
import random
import signal
import statistics
import sys
import threading
import time

PICTURE_SIZE = 131328
LIST_SIZE = 336
FILE_COUNT = 88
WATCHDOG_SECONDS = 120
ENV = dict(os.environ)
OUTPUT = os.path.join(os.environ.get("TMPDIR", "/tmp"), "printed.txt")
STAGES = os.path.join(os.environ.get("TMPDIR", "/tmp"), "stages.txt")
PEAK = os.path.join(os.environ.get("TMPDIR", "/tmp"), "peak.txt")
# Peak memory through GNU time's wait4 in a process of its own: a child of this script would
# report the script's own peak (posix_spawn's child shares its memory until the exec).
TIME = "/usr/bin/time"


def quantiles(values):
    """min, first quartile, median, third quartile, max."""
    ordered = sorted(values)
    if len(ordered) == 1:
        return ordered * 5
    q = statistics.quantiles(ordered, n=4, method="inclusive")
    return [ordered[0], q[0], q[1], q[2], ordered[-1]]


def spread(values):
    v = quantiles(values)
    return f"{v[2]:.2f} (quartiles {v[1]:.2f}-{v[3]:.2f}, range {v[0]:.2f}-{v[4]:.2f})"


def spawn(argv, stdout_fd=None, errors="/dev/null"):
    actions = [(os.POSIX_SPAWN_OPEN, 0, "/dev/null", os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, errors, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    if stdout_fd is None:  # a file, as a script that keeps the printed line
        actions.append((os.POSIX_SPAWN_OPEN, 1, OUTPUT, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644))
    else:
        actions.append((os.POSIX_SPAWN_DUP2, stdout_fd, 1))
    return os.posix_spawn(argv[0], argv, ENV, file_actions=actions)


class Watchdog:
    """Kills pid when it runs past the limit; the wait itself blocks."""

    def __init__(self, pid):
        self.timer = threading.Timer(WATCHDOG_SECONDS, lambda: os.kill(pid, signal.SIGKILL))
        self.timer.start()

    def stop(self):
        self.timer.cancel()


def wait(pid):
    dog = Watchdog(pid)
    _, status = os.waitpid(pid, 0)
    dog.stop()
    return os.waitstatus_to_exitcode(status)


def clear(folder):
    for name in os.listdir(folder):
        os.unlink(os.path.join(folder, name))


def check_files(folder, what):
    entries = {e.name: e.stat().st_size for e in os.scandir(folder)}
    pictures = [n for n in entries if n.startswith("pi") and n.endswith("tamo")]
    lists = [n for n in entries if n.startswith("c") and n.endswith("08.txt")]
    whole = all(entries[n] == PICTURE_SIZE for n in pictures) and all(entries[n] == LIST_SIZE for n in lists)
    if len(entries) != FILE_COUNT or len(pictures) + len(lists) != FILE_COUNT or not whole:
        sys.exit(f"failed: {what} left {len(entries)} files ({sorted(entries)[:4]}...), not the 88 whole ones")


def clear_install(folder, copy):
    """A first install's start: no pictures and no kept program copy."""
    clear(folder)
    if os.path.exists(copy):
        os.unlink(copy)


def check_install(folder, copy, size, what):
    check_files(folder, what)
    if not os.path.isfile(copy) or os.path.getsize(copy) != size:
        sys.exit(f"failed: {what} kept no whole program copy at {copy}")


def run_silent(kind, places, measure_memory=False, stages=False):
    """Milliseconds of one run, or with measure_memory its peak memory in MB; with stages, also
    the split the stage-timed build prints on standard error."""
    state, argv = kind[1], kind[2]
    folder, copy, size = places
    if len(kind) > 3:  # a program of another build keeps a copy of itself
        size = os.path.getsize(kind[3])
    if state == "empty":
        clear_install(folder, copy)
    if measure_memory:
        argv = [TIME, "-f", "%M", "-o", PEAK] + argv
    start = time.perf_counter_ns()
    pid = spawn(argv, errors=STAGES if stages else "/dev/null")
    code = wait(pid)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if code != 0:
        sys.exit(f"failed: exit code {code}: {' '.join(argv)}")
    check_install(folder, copy, size, " ".join(argv))
    if stages:
        return elapsed, read_stages(" ".join(argv))
    if not measure_memory:
        return elapsed
    with open(PEAK) as said:
        return int(said.read().split()[-1]) / 1024


def read_stages(what):
    """The milliseconds of each stage of the stage-timed build's line "stages main=us name=us..."."""
    with open(STAGES, errors="replace") as said:
        for line in said:
            if line.startswith("stages "):
                return {k: int(float(v)) / 1000 for k, v in (item.split("=") for item in line.split()[1:])}
    sys.exit(f"failed: no stage times from {what}")


SPLIT_ROWS = [("process start, C runtime, exit", "outside"), ("registry calls", "registry"),
              ("file calls", "files"), ("drive and space calls", "disk"), ("resources", "resources"),
              ("log", "log"), ("conversion and the program's own code", "own")]


def split_of(elapsed, stages):
    """The run's time by stage: outside wWinMain, each seam's, and the rest of main's."""
    row = dict(stages)
    row["outside"] = elapsed - stages["main"]
    row["own"] = stages["main"] - sum(v for k, v in stages.items() if k != "main")
    row["whole"] = elapsed
    return row


def print_split(kinds, kept):
    for state in ("empty", "present"):
        got = {k[0]: [split_of(e, st) for e, st in kept[i]] for i, k in enumerate(kinds) if k[1] == state}
        ours, floor, logged = got["/S"], got["same-protocol floor"], got["/S /LOG"]

        def med(rows, key):
            return statistics.median(r.get(key, 0.0) for r in rows)
        print(f"  {'first install' if state == 'empty' else 'the 88 files and the copy present'}"
              f" (medians, ms)                  /S    floor   beyond")
        for name, key in SPLIT_ROWS + [("whole run", "whole")]:
            if key == "log":
                a, b = med(logged, "log"), 0.0
                name = "log (/S /LOG=, its lines)"
            else:
                a, b = med(ours, key), med(floor, key)
            print(f"    {name:<46} {a:7.2f} {b:7.2f} {a - b:+7.2f}")


class PollerSilent(Exception):
    pass


def read_line(stream, what):
    line = stream.readline().decode(errors="replace").strip()
    if not line:
        raise PollerSilent(what)
    return line


def run_dialog(kind, places, loader, poller):
    """One dialog run; once more when the poller ended without a word (under load Wine now and
    then fails to start a program), with the first try's ending printed."""
    try:
        return try_dialog(kind, places, loader, poller)
    except PollerSilent as silent:
        print(f"the poller said nothing before \"{silent}\" ({kind[0]}): tried again", file=sys.stderr)
        return try_dialog(kind, places, loader, poller)


def try_dialog(kind, places, loader, poller):
    _, argv, caption, button = kind
    folder, copy, size = places
    clear_install(folder, copy)
    read_end, write_end = os.pipe()
    poller_pid = spawn([loader, poller, caption, str(button), "Exit"], write_end)
    os.close(write_end)
    pid = None
    try:
        said = os.fdopen(read_end, "rb", buffering=0)
        if read_line(said, "ready") != "ready":
            sys.exit("failed: the poller did not start")
        start = time.perf_counter_ns()
        pid = spawn(argv)
        if read_line(said, "window") != "window":
            sys.exit(f"failed: no window of {' '.join(argv)}")
        first = (time.perf_counter_ns() - start) / 1e6
        finished = read_line(said, "finished").split()
        if len(finished) != 2 or finished[0] != "finished":
            sys.exit(f"failed: the poller saw no Exit in {' '.join(argv)}")
    except PollerSilent:
        said.close()
        for ended in (poller_pid, pid):
            if ended is not None:
                os.kill(ended, signal.SIGKILL)
                wait(ended)
        raise
    code = wait(pid)
    poller_code = wait(poller_pid)
    said.close()
    if code != 0 or poller_code != 0:
        sys.exit(f"failed: exit code {code} (poller {poller_code}): {' '.join(argv)}")
    check_install(folder, copy, size, " ".join(argv))
    return first, float(finished[1]) / 1000


def rounds(kinds, runs, warmup, run):
    """Per kind, the list of results of the kept rounds."""
    kept = [[] for _ in kinds]
    for number in range(warmup + runs):
        order = list(range(len(kinds)))
        random.shuffle(order)
        for i in order:
            result = run(kinds[i])
            if os.environ.get("RAW"):
                print(f"round {number + 1}: {kinds[i][0]}: {result}", file=sys.stderr)
            if number >= warmup:
                kept[i].append(result)
    return kept


def ratios(a, b):
    return [x / y for x, y in zip(a, b)]


def main():
    args = dict(a.split("=", 1) for a in sys.argv[1:])
    runs, warmup = int(args["runs"]), int(args["warmup"])
    loader, folder, exe, floor = args["loader"], args["pictures"], args["exe"], args["floor"]
    before = args.get("before", "")
    # The floors keep a copy of the program's file, as the program keeps one of itself.
    program = "/PROGRAM=" + args["exe_windows"]
    places = (folder, args["copy"], os.path.getsize(exe))
    header = f"{args['width']}-bit, {runs} rounds after {warmup} dropped, each in a fresh random order"
    print(f"{header}, pinned to cores {sorted(os.sched_getaffinity(0))}:")

    if args.get("split") == "1":
        kinds = []
        for state in ("empty", "present"):
            kinds += [("/S", state, [loader, exe, "/S"]), ("same-protocol floor", state, [loader, floor, program]),
                      ("/S /LOG", state, [loader, exe, "/S", "/LOG=C:\\bench-split.log"])]
        run_silent(("first", "empty", [loader, floor, program]), places)
        kept = rounds(kinds, runs, warmup, lambda kind: run_silent(kind, places, stages=True))
        print_split(kinds, kept)
        return

    kinds = []
    for state in ("empty", "present"):
        kinds += [("/S", state, [loader, exe, "/S"]),
                  ("same-protocol floor", state, [loader, floor, program]),
                  ("plain floor", state, [loader, floor, "/PLAIN", program])]
        if before:
            kinds.append(("before /S", state, [loader, before, "/S"], before))
    run_silent(("first", "empty", [loader, floor, program]), places)  # what a first "present" run finds
    kept = rounds(kinds, runs, warmup, lambda kind: run_silent(kind, places))
    memory_runs = int(args.get("memory_runs", 5))
    peaks = rounds(kinds, memory_runs, 1, lambda kind: run_silent(kind, places, measure_memory=True))
    per = len(kinds) // 2
    for s, state in enumerate(("empty folder", "the 88 files present")):
        times = {kinds[s * per + i][0]: kept[s * per + i] for i in range(per)}
        peak = {kinds[s * per + i][0]: peaks[s * per + i] for i in range(per)}
        medians = ", ".join(f"{name} {statistics.median(t):.1f} ms" for name, t in times.items())
        print(f"  {state}: {medians} (medians)")
        print(f"    /S : same-protocol floor          {spread(ratios(times['/S'], times['same-protocol floor']))}")
        print(f"    /S : plain floor                  {spread(ratios(times['/S'], times['plain floor']))}")
        print(f"    same-protocol : plain floor       {spread(ratios(times['same-protocol floor'], times['plain floor']))}")
        if before:
            print(f"    before /S : same-protocol floor   {spread(ratios(times['before /S'], times['same-protocol floor']))}")
        print(f"    peak memory, /S : same-protocol floor {spread(ratios(peak['/S'], peak['same-protocol floor']))}"
              f" ({statistics.median(peak['/S']):.1f} MB : {statistics.median(peak['same-protocol floor']):.1f} MB,"
              f" {memory_runs} rounds)")

    if args.get("dialog", "1") == "0":
        return
    dialog_kinds = [("dialog", [loader, exe], "The additional pictures Tamo King Setup", 2),
                    ("dialog floor", [loader, args["dialog_floor"], program], "Floor dialog", 1)]
    dialog_runs = int(args.get("dialog_runs", runs))
    kept = rounds(dialog_kinds, dialog_runs, warmup,
                  lambda kind: run_dialog(kind, places, loader, args["poller"]))
    ours, floors = kept
    first = [f for f, _ in ours], [f for f, _ in floors]
    done = [d for _, d in ours], [d for _, d in floors]
    print(f"  dialog, {dialog_runs} rounds: first window {statistics.median(first[0]):.1f} ms : "
          f"{statistics.median(first[1]):.1f} ms, OK to Exit {statistics.median(done[0]):.1f} ms : "
          f"{statistics.median(done[1]):.1f} ms (medians, the dialog : its floor)")
    print(f"    first window : floor              {spread(ratios(*first))}")
    print(f"    OK to Exit : floor                {spread(ratios(*done))}")


if __name__ == "__main__":
    main()
