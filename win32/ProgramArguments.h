#pragma once
#include <string>
#include <vector>

// The program's own command line as the C runtime split it, without the program's name.
std::vector<std::u16string> ProgramArguments();
