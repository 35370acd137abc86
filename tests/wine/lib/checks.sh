# Sourced by every Wine test: one way to count and report failed checks. A failed check prints
# one "FAIL:" line, with the case in CHECK_CASE when the test names its cases; check_summary
# ends the test with the verdict.

CHECK_FAILURES=0
CHECK_CASE=""

fail() {
  echo "FAIL: ${CHECK_CASE:+[$CHECK_CASE] }$*" >&2
  CHECK_FAILURES=$((CHECK_FAILURES + 1))
}

# check_summary NAME [WHERE]: "NAME: all checks passed", or the count of failures (and where
# their evidence is) and the test fails.
check_summary() {
  if [ "$CHECK_FAILURES" -ne 0 ]; then
    echo "$1: $CHECK_FAILURES check(s) failed${2:+; evidence in $2}" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}

# expect KEY WANT: the report tools' output (the file in $report) holds the line KEY=WANT.
expect() {
  grep -qxF -- "$1=$2" "$report" || fail "$1: want '$2', got '$(grep -m1 "^$1=" "$report" || true)'"
}

# report_of LIMIT PROGRAM ARGS...: the program's printed report (CR removed) into $report; a
# program that ends badly is a failed check naming its code and what Wine said, not a silent stop.
report_of() {
  local status=0 errors="$report.err"
  wine_run "$@" 2>"$errors" | tr -d '\r' >"$report" || status=$?
  [ "$status" -eq 0 ] || fail "$(basename "$2") ${*:3} ended with $status: $(tr -d '\r' <"$errors" | tail -n 3)"
  rm -f "$errors"
}
