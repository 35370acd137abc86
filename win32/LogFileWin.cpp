#include "win32/LogFileWin.h"

#include "win32/FilesWin.h"

namespace {

// The file's first bytes, read from the start.
std::string StartOf(HANDLE file) {
    std::string start(kLogStartSize, '\0');
    DWORD read = 0;
    if (!ReadFile(file, start.data(), static_cast<DWORD>(start.size()), &read, nullptr)) read = 0;
    start.resize(read);
    return start;
}

}  // namespace

// One handle from the check to the writing: nothing can swap the file in between.
std::uint32_t LogFileWin::Create(const std::u16string& path) {
    FileHandle file(CreateFileW(SystemFilePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (!file.Valid()) return FailureCode();
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return ERROR_BAD_DEVICE;
    if (existed) {
        const std::string start = StartOf(file.Get());
        if (!start.empty() && !IsInstallLogStart(start)) return kNotInstallLog;
        if (SetFilePointer(file.Get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(file.Get())) {
            return FailureCode();
        }
    }
    file_ = std::move(file);
    return 0;
}

std::u16string LogFileWin::TempFolderPath() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    std::wstring path = length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : std::wstring();
    path += L"TamoPicturesSetup.log";
    return std::u16string(path.begin(), path.end());
}

// A line that cannot be written is lost; the install goes on and its exit code stands.
void LogFileWin::WriteLine(const std::string& utf8) {
    if (!file_.Valid()) return;
    const std::string line = utf8 + "\r\n";
    DWORD written = 0;
    WriteFile(file_.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}
