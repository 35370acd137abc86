#pragma once
#include <exception>
#include <string>

#include "win32/Win32.h"

// The report of an unexpected error: an exclamation box over owner, captioned with the
// program's name, saying what the exception carries.
void ShowErrorBox(HWND owner, std::exception_ptr error);

// An exclamation box over owner with the given caption and text (UTF-8), such as the dialog's
// own for a write error.
void ShowExclamationBox(HWND owner, const std::string& caption, const std::string& text);

// The executable's file name without folder and extension: the caption of the program's boxes.
std::wstring ProgramName();
