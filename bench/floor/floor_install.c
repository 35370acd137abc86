/* The floor of the unattended install: its job and nothing else, with no C runtime
   (floor_job.h), and the outcome's line on standard output. Exit code 0, or 1 when the game is
   not found, 3 when a file cannot be written. Only kernel32 and advapi32 are loaded. Without
   /PLAIN each file is written as the install writes it (the same-protocol floor); with it, each
   name is truncated and written in place (the plain floor). */
#include "floor_job.h"

/* True when the command line holds text. */
static BOOL CommandLineHas(const WCHAR* text) {
    const WCHAR* line = GetCommandLineW();
    int length = lstrlenW(text);
    for (; *line; ++line) {
        int i = 0;
        while (i < length && line[i] == text[i]) ++i;
        if (i == length) return TRUE;
    }
    return FALSE;
}

static void PrintLine(const char* line) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == NULL || output == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(output, line, (DWORD)lstrlenA(line), &written, NULL);
}

void FloorMain(void) {
    if (!Probe()) ExitProcess(1);
    if (!WriteAllFiles(CommandLineHas(L"/PLAIN"))) ExitProcess(3);
    PrintLine("Tamo pictures setup: all 88 files written (exit code 0)\r\n");
    ExitProcess(0);
}
