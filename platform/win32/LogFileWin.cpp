/*
 * Writes the log as UTF-8 lines to a newly created or emptied file, which others may read
 * meanwhile; until Create succeeds, WriteLine does nothing.
 */
#include "platform/win32/LogFileWin.h"

LogFileWin::~LogFileWin() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::uint32_t LogFileWin::Create(const std::u16string& path) {
    const std::wstring widePath(path.begin(), path.end());
    const HANDLE handle = CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // 0 means success to the caller, so a failure without a code gets a general one.
        return error != 0 ? error : ERROR_GEN_FAILURE;
    }
    // A device name such as NUL opens without error but is no disk file.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return ERROR_BAD_DEVICE;
    }
    handle_ = handle;
    return 0;
}

// A line that cannot be written is lost; the install goes on and its exit code stands.
void LogFileWin::WriteLine(const std::string& utf8) {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    const std::string line = utf8 + "\r\n";
    DWORD written = 0;
    WriteFile(handle_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}
