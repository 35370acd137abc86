#pragma once
#include <cstdint>
#include <string>

#include "app/InstallLog.h"
#include "win32/Handles.h"

// The /LOG file: a plain file, created or emptied, which others may only read while it is open.
// Each line goes out at once, UTF-8 with CR LF.
class LogFileWin : public LogSink {
public:
    // 0, or the system's error code; a path that names no disk file (a device, a pipe) is
    // refused, and so is (kNotInstallLog, the file untouched) an existing file that is neither
    // empty nor a log of this program: a mistyped path must not empty the game's files.
    std::uint32_t Create(const std::u16string& path);
    static constexpr std::uint32_t kNotInstallLog = ERROR_FILE_EXISTS;
    // Where a bare /LOG writes: TamoPicturesSetup.log in the user's temporary folder.
    static std::u16string TempFolderPath();
    void WriteLine(const std::string& utf8) override;

private:
    FileHandle file_;
};
