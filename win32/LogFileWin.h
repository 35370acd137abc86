#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/InstallLog.h"
#include "win32/Handles.h"

// The /LOG file: a plain file, created or emptied, which others may only read while it is open.
// Each line goes out at once, UTF-8 with CR LF, whole or not at all: a line the disk cannot take
// whole is cut off again, and no line follows it.
class LogFileWin : public LogSink {
public:
    // Whether the opened file (its handle and the path it was opened by) is one the run writes.
    using PlaceCheck = std::function<bool(HANDLE file, const std::wstring& systemPath)>;
    // 0, or the system's error code; a path that names no disk file (a device, a pipe) is
    // refused, and so is (kNotInstallLog, the file untouched) an existing file that is neither
    // empty nor a log of this program: a mistyped path must not empty the game's files. Before
    // anything is read or written, the opened file is checked: kRunsFile when it is one the run
    // writes, the file left as it was, or gone again when the open made it.
    std::uint32_t Create(const std::u16string& path, const PlaceCheck& takesARunsPlace = {});
    static constexpr std::uint32_t kNotInstallLog = ERROR_FILE_EXISTS;
    static constexpr std::uint32_t kRunsFile = 0x20000001;  // the program's own code (bit 29)
    // Where a bare /LOG writes: TamoPicturesSetup.log in the user's temporary folder.
    static std::u16string TempFolderPath();
    void WriteLine(const std::string& utf8) override;

private:
    FileHandle file_;
    std::uint64_t end_ = 0;  // where the last whole line ends
};
