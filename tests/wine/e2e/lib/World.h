#pragma once
// What a case finds on the machine, written with the system's own calls: registry keys under
// HKEY_CURRENT_USER, folders and files, by their Windows paths (UTF-8).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/Handles.h"

namespace reg {
bool SetString(const std::string& key, const std::string& name, const std::string& value, DWORD type = REG_SZ);
bool SetDword(const std::string& key, const std::string& name, DWORD value);
bool SetBinary(const std::string& key, const std::string& name, const std::string& bytes);
bool CreateKey(const std::string& key);
bool DeleteTree(const std::string& key);  // true also when there was none
// Every key and value under key, one line each, sorted as the registry lists them.
std::string Listing(const std::string& key);
}  // namespace reg

namespace files {
bool MakeFolders(const std::string& path);  // every missing folder of the path
bool Write(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
std::string Read(const std::string& path);  // empty when it cannot be read
bool RemoveTree(const std::string& path);   // true also when there was none
// The files of a folder (not its subfolders'), by name.
std::vector<std::string> Names(const std::string& folder);
// Every file and folder under path with its size and write time, one line each.
std::string Listing(const std::string& path);
// The Unix path of a Windows one (Wine's own mapping); empty where there is none.
std::string UnixPath(const std::string& path);
std::uint64_t FreeBytes(const std::string& path);  // of the drive holding path (or its nearest folder)
}  // namespace files

namespace shell {
// Runs a shell command on the Unix side (Wine starts a Unix program without a handle to wait
// on) and waits until it has run: true when it succeeded within 10 s. With wait false it only
// starts it.
bool Run(const std::string& command, bool wait = true);
}  // namespace shell

// A file held open for reading, sharing only reading, as a running game holds its executable.
class HeldFile {
public:
    // Open for reading; others may do what share allows.
    explicit HeldFile(const std::string& path, DWORD share = FILE_SHARE_READ);
    bool Held() const { return file_.Valid(); }
    DWORD Error() const { return error_; }

private:
    FileHandle file_;
    DWORD error_ = 0;
};

// The files that stay read-only whatever writes them: made by --e2e-prepare before Wine's
// server starts, made immutable by the driver (which root can do and Wine cannot).
struct FrozenFile {
    const char* path;
    const char* content;
};
constexpr char kOlderPicture[] = "an older picture that stays\n";  // what a case finds before the run
constexpr char kFrozenPicturesFolder[] = "C:\\Frozen\\Pictures";
constexpr FrozenFile kFrozenFiles[] = {
    {"C:\\Frozen\\Pictures\\pi0860tamo", kOlderPicture},
    {"C:\\Frozen\\frozen.log", "old"},
};
// The frozen file is there and cannot be written (the driver could make it so).
bool IsFrozen(const FrozenFile& file);
// Writes them and prints their Unix paths for the driver; 0 when all were written.
int PrepareFrozenFiles();
