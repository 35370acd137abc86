/* The floor of the unattended install: its job and nothing else, with no C runtime
   (floor_job.h), and the outcome's line on standard output. Exit code 0, or 1 when the game is
   not found, 3 when a file cannot be written or the registration fails. Only kernel32 and
   advapi32 are loaded. Without /PLAIN each file is written as the install writes it (the
   same-protocol floor); with it, each name is truncated and written in place (the plain floor).
   /PROGRAM=path, last on the line, names the program file whose copy is kept, as the install
   keeps its own. */
#include "floor_job.h"


static void PrintLine(const char* line) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == NULL || output == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    (WriteFile)(output, line, (DWORD)lstrlenA(line), &written, NULL);  /* printed, not a file call */
}

void FloorMain(void) {
    StagesBegin();
    if (!Probe()) ExitProcess(1);
    if (!WriteAllFiles(ArgumentAfter(L"/PLAIN") != NULL)) ExitProcess(3);
    const WCHAR* program = ArgumentAfter(L"/PROGRAM=");
    if (!program || !Register(program)) ExitProcess(3);
    PrintLine("Tamo pictures setup: all 88 files written (exit code 0)\r\n");
    StagesEnd();
    ExitProcess(0);
}
