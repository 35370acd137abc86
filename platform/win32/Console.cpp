#include "platform/win32/Console.h"

#include "platform/win32/Win32.h"

namespace {

std::wstring WideFromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

bool IsRedirected(HANDLE output) {
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(output);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

// A program without a console of its own borrows the parent's; one that has one already
// (Wine gives it one in a terminal) is refused with access denied and keeps its own.
bool HasConsole() {
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

void WriteToConsole(const std::wstring& text) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(console);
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
    if (HasConsole()) WriteToConsole(WideFromUtf8(utf8Line + "\r\n"));
}
