#include "win32/Console.h"

#include "win32/Handles.h"
#include "win32/Wide.h"

namespace {

bool IsRedirected(HANDLE output) {
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(output);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

// True when there is a console to write to: the parent's, now borrowed, or one the program has
// already (Wine gives one in a terminal; borrowing is then refused with access denied).
bool AttachParentConsole() {
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

void WriteToConsole(const std::wstring& text) {
    const FileHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr));
    if (!console.Valid()) return;
    DWORD written = 0;
    WriteConsoleW(console.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

void PrintToConsole(const std::string& utf8Line) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsRedirected(output)) {
        const std::string line = utf8Line + "\r\n";
        DWORD written = 0;
        WriteFile(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    if (AttachParentConsole()) WriteToConsole(Widen(utf8Line + "\r\n"));
}
