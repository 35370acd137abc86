# shellcheck shell=bash
# Sourced by the end-to-end driver, the demo and the benchmark: a throwaway Wine prefix and, when
# asked, an Xvfb display. Everything started here is ended by wine_cleanup, which the caller puts
# in an EXIT trap.

WINE_LIB_XVFB_PID=""
WINE_LIB_ROOT=""

# wine_prefix_create [DIR]: a fresh prefix in DIR (default: a new temporary folder), ready in ~8 s.
wine_prefix_create() {
  WINE_LIB_ROOT=${1:-$(mktemp -d /tmp/tamo-wine.XXXXXX)}
  mkdir -p "$WINE_LIB_ROOT/tmp"
  export WINEPREFIX="$WINE_LIB_ROOT/prefix"
  export TMPDIR="$WINE_LIB_ROOT/tmp"   # the wineserver socket lives here: one server per run
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=${WINE_ARCH:-win64}   # win32 for the 32-bit program's prefix
  wine wineboot -i >/dev/null 2>&1
  # The dialog font must be the real one, or a dialog unit is 7 px wide instead of 6.
  ln -sf /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
  # A crash must end the process (exit code 5), not wait for a click.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -k || true
  wineserver -w || true
}

# require_files FILE...: ends the run when a file the test needs has not been built.
require_files() {
  local file
  for file in "$@"; do
    [ -f "$file" ] || { echo "missing $file (cross build first)" >&2; exit 1; }
  done
}

# wine_path_of UNIXPATH: the same place as the prefix's Windows sees it (drive Z: is /).
wine_path_of() {
  printf 'Z:%s' "$(printf '%s' "$1" | sed 's#/#\\#g')"
}

# xvfb_start [WxHxD]: an Xvfb (1024x768, 24-bit depth unless given) on a free display; exports
# DISPLAY.
xvfb_start() {
  local fdfile="$WINE_LIB_ROOT/display"
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  WINE_LIB_XVFB_PID=$!
  local _
  for _ in $(seq 1 100); do
    if [ -s "$fdfile" ]; then
      DISPLAY=":$(head -n1 "$fdfile")"
      export DISPLAY
      return 0
    fi
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}

# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds or time runs out.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# wine_start_failure ERRORS: the line of the file in which Wine says it could not start a
# program (under load its start may fail with "ShellExecuteEx failed: Internal error"); fails
# when there is none.
wine_start_failure() {
  grep -m1 -E 'ShellExecuteEx failed|wine: could not|wine: failed|wine client error' "$1" 2>/dev/null
}

# wine_run SECONDS PROGRAM ARGS...: the program under Wine, ended after SECONDS; started once
# more when Wine could not start it, with the reason printed. Its errors go to stderr.
wine_run() {
  local limit=$1 errors status reason
  shift
  errors=$(mktemp)
  status=0
  timeout -k 5 "$limit" wine "$@" 2>"$errors" || status=$?
  if [ "$status" -ne 0 ] && reason=$(wine_start_failure "$errors"); then
    echo "started $(basename "$1") again: $reason" >&2
    status=0
    timeout -k 5 "$limit" wine "$@" 2>"$errors" || status=$?
  fi
  cat "$errors" >&2
  rm -f "$errors"
  return "$status"
}

# hold HOLDER ARGS...: a program that holds a file open, started in the background as
# HOLDER ARGS READYFILE STOPFILE (once more if Wine could not start it); returns when it has
# the file open, else calls the caller's fail with what went wrong. release_hold lets it go.
hold() {
  local ready="$WINE_LIB_ROOT/held" errors="$WINE_LIB_ROOT/holder.err" try reason
  HOLD_STOP="$WINE_LIB_ROOT/release"
  for try in 1 2; do
    rm -f "$ready" "$HOLD_STOP"
    wine "$@" "$(wine_path_of "$ready")" "$(wine_path_of "$HOLD_STOP")" >/dev/null 2>"$errors" &
    HOLD_PID=$!
    wait_for 10 eval "[ -e '$ready' ] || ! kill -0 $HOLD_PID 2>/dev/null"
    [ -e "$ready" ] && return 0
    # Only a program that Wine could not start gets a second start.
    if kill -0 "$HOLD_PID" 2>/dev/null || [ "$try" = 2 ] || ! reason=$(wine_start_failure "$errors"); then break; fi
    echo "started $(basename "$1") again: $reason" >&2
  done
  fail "$(basename "$1") did not open the file: $(cat "$errors")"
  release_hold
  return 1
}
release_hold() {
  touch "$HOLD_STOP"
  wait "$HOLD_PID" || true
}

# wine_prefix_programs: the programs running in this prefix (the server and its processes) on
# one line, each with how many run ("1 C:\windows\system32\services.exe,2 ...").
wine_prefix_programs() {
  local proc
  for proc in /proc/[0-9]*; do
    if tr '\0' '\n' 2>/dev/null <"$proc/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      tr '\0' ' ' 2>/dev/null <"$proc/cmdline" | cut -c1-60 | sed 's/ *$//'
      echo
    fi
  done | grep -E '^([A-Za-z]:\\|[^ ]*wineserver)' | sort | uniq -c | sed 's/^ *//' | tr '\n' ',' | sed 's/,$//'
}

# wine_server_restart SECONDS CHECK...: ends this prefix's server with its programs, starts a
# persistent one and runs the Wine program CHECK, which ends 0 once what the caller needs of the
# new server answers (its drives, say); CHECK is the first program of the new server, so the
# server's services start from it, in the caller's environment and with its output in a file
# (they keep what they inherit open). A start whose CHECK fails or runs past SECONDS is made
# again, three times at most; then it says which step did not work and what ran in the prefix.
wine_server_restart() {
  local limit=$1 try step status output="$WINE_LIB_ROOT/server-check.txt"
  shift
  for try in 1 2 3; do
    timeout 30 wineserver -k >/dev/null 2>&1 || true   # none running: nothing to end
    if ! timeout 30 wineserver -w >/dev/null 2>&1; then
      step="the old server did not end within 30 s"
    elif ! wineserver -p >"$output" 2>&1; then   # into a file: the server it leaves running keeps it open
      step="the server did not start: $(tr '\n' ' ' <"$output")"
    else
      status=0
      timeout -k 5 "$limit" wine "$@" >"$output" 2>&1 </dev/null || status=$?
      if [ "$status" -eq 0 ]; then
        [ "$try" = 1 ] || echo "server started at try $try" >&2
        return 0
      fi
      step="$(basename "$1") ${*:2} ended with status $status: $(grep -v '^$' "$output" | tail -n 3 | tr -d '\r' | tr '\n' ' ')"
    fi
    echo "server start $try: $step; running: $(wine_prefix_programs)" >&2
  done
  echo "the server could not be started: $step" >&2
  return 1
}

# wine_cleanup: ends the wineserver and the Xvfb this run started, and removes the prefix
# unless KEEP_WINE_PREFIX is set.
wine_cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then
    timeout 20 wineserver -k >/dev/null 2>&1 || true
    timeout 20 wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "$WINE_LIB_XVFB_PID" ]; then
    kill "$WINE_LIB_XVFB_PID" 2>/dev/null || true
    wait "$WINE_LIB_XVFB_PID" 2>/dev/null || true
    WINE_LIB_XVFB_PID=""
  fi
  if [ -n "$WINE_LIB_ROOT" ] && [ -z "${KEEP_WINE_PREFIX:-}" ]; then
    rm -rf "$WINE_LIB_ROOT"
  fi
}
