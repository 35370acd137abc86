#include "win32/ProgramArguments.h"

#include <memory>

#include "win32/Win32.h"

#include <shellapi.h>

namespace {

struct FreeLocal {
    void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

std::vector<std::u16string> ProgramArguments() {
    int count = 0;
    const std::unique_ptr<wchar_t*, FreeLocal> argv(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::u16string> arguments;
    if (!argv) return arguments;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument(argv.get()[i]);
        arguments.emplace_back(argument.begin(), argument.end());
    }
    return arguments;
}
