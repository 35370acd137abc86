#pragma once
#include <cstdint>
#include <string>

#include "app/InstallLog.h"
#include "win32/Handles.h"

// The /LOG file: a plain file, created or emptied, which others may only read while it is open.
// Each line goes out at once, UTF-8 with CR LF.
class LogFileWin : public LogSink {
public:
    // 0, or the system's error code; a path that names no disk file (a device, a pipe) is refused.
    std::uint32_t Create(const std::u16string& path);
    void WriteLine(const std::string& utf8) override;

private:
    FileHandle file_;
};
