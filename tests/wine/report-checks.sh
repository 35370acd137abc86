# Sourced by the Wine tests of the report tools (files_report, probe_report), which print
# key=value lines. The test sets report (the file of the last run), case_name and failures.

# expect KEY WANT: the report holds the line KEY=WANT; otherwise a FAIL line and one more failure.
expect() {
  local key=$1 want=$2
  if ! grep -qxF -- "$key=$want" "$report"; then
    echo "FAIL [$case_name] $key: want '$want', got '$(grep -m1 "^$key=" "$report" || true)'"
    failures=$((failures + 1))
  fi
}
