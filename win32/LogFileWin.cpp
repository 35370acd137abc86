#include "win32/LogFileWin.h"

#include "win32/FilesWin.h"

std::uint32_t LogFileWin::Create(const std::u16string& path) {
    FileHandle file(CreateFileW(SystemFilePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return FailureCode();
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return ERROR_BAD_DEVICE;
    file_ = std::move(file);
    return 0;
}

// A line that cannot be written is lost; the install goes on and its exit code stands.
void LogFileWin::WriteLine(const std::string& utf8) {
    if (!file_.Valid()) return;
    const std::string line = utf8 + "\r\n";
    DWORD written = 0;
    WriteFile(file_.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}
