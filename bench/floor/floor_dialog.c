/* The floor of the dialog's first window: a dialog of the program's size with the program's
   manifest settings (common controls 6, aware of each monitor's scale) that shows one 259 x 444
   bitmap and a button, with no C runtime. Its start does the probe the program's start does; OK
   writes the 88 files and registers as the install does (/PROGRAM=path as for floor_install) and
   turns the button into Exit, which ends it with 0. */
#include "floor_job.h"

#include <commctrl.h>

enum { kDialog = 1, kExitButton = IDOK };

static BOOL finished = FALSE;

static INT_PTR CALLBACK FloorDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_CLOSE) {
        EndDialog(dialog, 5);
        return TRUE;
    }
    if (message != WM_COMMAND || LOWORD(wParam) != IDOK) return FALSE;
    if (finished) {
        EndDialog(dialog, 0);
    } else {
        finished = TRUE;
        const WCHAR* program = ArgumentAfter(L"/PROGRAM=");
        const BOOL done = WriteAllFiles(FALSE) && program && Register(program);
        SetDlgItemTextW(dialog, kExitButton, done ? L"Exit" : L"Failed");
    }
    return TRUE;
}

void FloorDialogMain(void) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!Probe()) ExitProcess(1);
    ExitProcess((UINT)DialogBoxParamW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(kDialog), NULL, FloorDialog, 0));
}
