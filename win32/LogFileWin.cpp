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
std::uint32_t LogFileWin::Create(const std::u16string& path, const PlaceCheck& takesARunsPlace) {
    const std::wstring systemPath = SystemFilePath(path);
    FileHandle file(CreateFileW(systemPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (!file.Valid()) return FailureCode();
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return ERROR_BAD_DEVICE;
    if (takesARunsPlace && takesARunsPlace(file.Get(), systemPath)) {
        if (!existed) {
            // Deleted through the handle: this open made it, and the name is no other's.
            FILE_DISPOSITION_INFO disposition = {TRUE};
            SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition);
        }
        return kRunsFile;
    }
    if (existed) {
        const std::string start = StartOf(file.Get());
        if (!start.empty() && !IsInstallLogStart(start)) return kNotInstallLog;
        if (SetFilePointer(file.Get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(file.Get())) {
            return FailureCode();
        }
    }
    file_ = std::move(file);
    end_ = 0;
    return 0;
}

// The folder found as GetTempPathW is documented to find it: the first of TMP, TEMP and
// USERPROFILE that is set, made full, with a backslash after it. Wine's own answer for a
// device's name (a TEMP of NUL) comes out garbled; this gives the device's form, \\.\NUL\.
std::u16string LogFileWin::TempFolderPath() {
    std::wstring path;
    for (const wchar_t* name : {L"TMP", L"TEMP", L"USERPROFILE"}) {
        wchar_t value[MAX_PATH + 1] = {};
        const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH + 1);
        if (length == 0 || length > MAX_PATH) continue;
        wchar_t full[MAX_PATH + 1] = {};
        const DWORD fullLength = GetFullPathNameW(value, MAX_PATH + 1, full, nullptr);
        if (fullLength > 0 && fullLength <= MAX_PATH) path.assign(full, fullLength);
        break;
    }
    if (path.empty()) {
        wchar_t folder[MAX_PATH + 1] = {};
        const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
        if (length > 0 && length <= MAX_PATH) path.assign(folder, length);
    }
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    path += L"TamoPicturesSetup.log";
    return std::u16string(path.begin(), path.end());
}

// The whole line in one write. A line the disk cannot take whole is cut off again and the log
// ends there; the install goes on and its exit code stands.
void LogFileWin::WriteLine(const std::string& utf8) {
    if (!file_.Valid()) return;
    const std::string line = utf8 + "\r\n";
    DWORD written = 0;
    if (WriteFile(file_.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) && written == line.size()) {
        end_ += written;
        return;
    }
    LARGE_INTEGER end = {};
    end.QuadPart = static_cast<LONGLONG>(end_);
    if (SetFilePointerEx(file_.Get(), end, nullptr, FILE_BEGIN)) SetEndOfFile(file_.Get());
    file_.Close();
}
