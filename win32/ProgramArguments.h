#pragma once
#include <string>
#include <vector>

// The program's own command line split as the system splits it, without the program's name.
std::vector<std::u16string> ProgramArguments();
