#pragma once
#include "win32/Win32.h"

// The display scale of a window, in dots per inch: its monitor's where the system knows it
// (Windows 10), else the system's. The newer functions are looked up when the program runs, so
// that it still starts on Windows 7 and 8.
int WindowDpi(HWND window);

// The dialog manager leaves the dialog and its controls alone when the scale changes: the
// dialog's own handler lays them out and gives them their fonts (Windows 10).
void KeepDialogLayoutOnDpiChange(HWND dialog);
