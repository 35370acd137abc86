# shellcheck shell=bash
# Sourced by the shell tests: one way to count and report failed checks. A failed check prints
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
