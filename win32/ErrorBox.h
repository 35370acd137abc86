#pragma once
#include <exception>
#include <string>

#include "win32/Win32.h"

// The program's one kind of error report: an exclamation box over owner, captioned with the
// program's name, saying what the exception carries (a file error's path and the system's reason).
void ShowErrorBox(HWND owner, std::exception_ptr error);

// An exclamation box over owner with the dialog's own caption and text (as the window takes texts).
void ShowExclamationBox(HWND owner, const std::string& caption, const std::string& text);

// The executable's file name without folder and extension: the caption of the program's boxes.
std::wstring ProgramName();
