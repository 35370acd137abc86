#pragma once
#include <string>

// One UTF-8 line to whoever started the program from a console: to its standard output when
// that is a file or a pipe, else to the parent's console. Nothing when there is neither.
void PrintToConsole(const std::string& utf8Line);
