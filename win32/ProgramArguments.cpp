#include "win32/ProgramArguments.h"

#include <cstdlib>

// The C runtime splits the command line before wWinMain (-municode fills __wargv); asking the
// shell to split it again would load shell32, user32 and gdi32 into every /S run.
std::vector<std::u16string> ProgramArguments() {
    std::vector<std::u16string> arguments;
    if (!__wargv) return arguments;
    for (int i = 1; i < __argc; ++i) {
        const std::wstring argument(__wargv[i]);
        arguments.emplace_back(argument.begin(), argument.end());
    }
    return arguments;
}
