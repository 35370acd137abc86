# shellcheck shell=bash
# imports EXE: the functions its import table names, one "DLL!function" a line (DLL in capitals).
imports() {
  x86_64-w64-mingw32-objdump -p "$1" |
    awk '/^\tDLL Name: /{ dll = toupper($3) } /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/{ print dll "!" $3 }' | sort -u
}

# late_imports EXE BUILD_DIR: the same for the functions bound at their first call; their names
# are among the strings of the .didat section (32-bit) or of .idata (64-bit), their DLLs those
# whose export lists (BUILD_DIR/delay) hold them.
late_imports() {
  local names def dll
  names=$(mktemp)
  x86_64-w64-mingw32-objcopy -O binary --only-section=.didat --only-section=.idata "$1" "$names.bin"
  strings -n 2 "$names.bin" | sort -u >"$names"
  for def in "$2"/delay/*.def; do
    dll=$(basename "$def" .def | tr a-z A-Z).DLL
    sed -n 's/^  \([^@]*\).*$/\1/p' "$def" | sort -u | comm -12 - "$names" | sed "s/^/$dll!/"
  done
  rm -f "$names" "$names.bin"
}
