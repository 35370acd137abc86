# imports EXE: the functions its import table names, one "DLL!function" a line (DLL in capitals).
imports() {
  x86_64-w64-mingw32-objdump -p "$1" |
    awk '/^\tDLL Name: /{ dll = toupper($3) } /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/{ print dll "!" $3 }' | sort -u
}
