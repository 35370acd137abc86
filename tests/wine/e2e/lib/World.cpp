/*
 * Sets up and inspects the surroundings of a test: registry values under the current user, files
 * and folders, Unix commands run from inside Wine, and files held open or expected to refuse
 * writing. Registry calls go through Split, which fixes the root, and most file calls through
 * Long, which makes long paths usable. Both Listing functions turn a tree into text that can be
 * compared before and after a step. Removing what is already absent counts as success, so cleaning
 * up can be repeated.
 */
#include "tests/wine/e2e/lib/World.h"

#include <algorithm>
#include <cstdio>

#include "tests/wine/e2e/lib/Text.h"

namespace {

struct Key {
    HKEY root;
    std::wstring path;
};

// Everything lands under HKEY_CURRENT_USER: the two prefixes are cut off, and a key without one is
// taken as relative to that root. So HKCU\Software\X and Software\X name the same key.
Key Split(const std::string& key) {
    std::string path = key;
    for (const char* prefix : {"HKCU\\", "HKEY_CURRENT_USER\\"}) {
        if (StartsWith(path, prefix)) path = path.substr(std::string(prefix).size());
    }
    return {HKEY_CURRENT_USER, W(path)};
}

bool SetValue(const std::string& key, const std::string& name, DWORD type, const void* data, DWORD size) {
    const Key k = Split(key);
    HKEY opened = nullptr;
    // Creates the key with any missing parents, or opens it when it exists, so a value can be set
    // without calling CreateKey first.
    if (RegCreateKeyExW(k.root, k.path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const OwnedKey owned(opened);
    return RegSetValueExW(opened, W(name).c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

// Lists a key's values before going down into its subkeys, each under its full path in brackets. A
// subkey that cannot be opened is left out and the rest still listed.
void ListKey(HKEY key, const std::string& path, std::string& out) {
    out += "[" + path + "]\n";
    for (DWORD i = 0;; ++i) {
        wchar_t name[16384];
        DWORD nameLength = 16384, type = 0, size = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::string data(size, '\0');
        // The call before has overwritten the length with that of the name found, so the full
        // capacity is given again.
        nameLength = 16384;
        RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        out += "  " + Utf8(name) + " type " + std::to_string(type) + " " + std::to_string(size) + " bytes\n";
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY sub = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
        const OwnedKey owned(sub);
        ListKey(sub, path + "\\" + Utf8(name), out);
    }
}

std::wstring Long(const std::string& path) {
    std::wstring wide = W(path);
    // Paths reach their classic limit at 260 characters, and at 248 for creating a folder; from
    // 240 on the prefix lifts it. Such a path is no longer normalised by the system, so it has to
    // be absolute and written with backslashes. One that already has the prefix is left alone.
    if (wide.size() >= 240 && wide.compare(0, 4, L"\\\\?\\") != 0) wide = L"\\\\?\\" + wide;
    return wide;
}

// The path is what gets opened, while relative is what gets printed, growing by one name a level.
// A folder that is missing or cannot be searched adds no lines.
void ListTree(const std::string& path, const std::string& relative, std::vector<std::string>& lines) {
    WIN32_FIND_DATAW found = {};
    const HANDLE search = FindFirstFileW(Long(path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = Utf8(found.cFileName);
        // These two entries lead back to the folder itself and its parent; following them would
        // never end.
        if (name == "." || name == "..") continue;
        const std::string inner = relative.empty() ? name : relative + "\\" + name;
        // Size and write time each come as two 32-bit halves: a high part of 1 and a low part of 5
        // make 4294967301. The time stays in raw FILETIME units of 100 ns.
        const unsigned long long size = (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        const unsigned long long time =
            (static_cast<unsigned long long>(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime;
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        lines.push_back(inner + (folder ? " folder " : " ") + std::to_string(size) + " " + std::to_string(time));
        if (folder) ListTree(path + "\\" + name, inner, lines);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

namespace reg {

bool SetString(const std::string& key, const std::string& name, const std::string& value, DWORD type) {
    const std::wstring wide = W(value);
    // The size is in bytes and includes the terminating null: "ab" is stored as 3 units, 6 bytes.
    return SetValue(key, name, type, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

bool SetDword(const std::string& key, const std::string& name, DWORD value) {
    return SetValue(key, name, REG_DWORD, &value, sizeof value);
}

bool SetBinary(const std::string& key, const std::string& name, const std::string& bytes) {
    return SetValue(key, name, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
}

bool CreateKey(const std::string& key) {
    const Key k = Split(key);
    HKEY opened = nullptr;
    if (RegCreateKeyExW(k.root, k.path.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(opened);
    return true;
}

bool DeleteTree(const std::string& key) {
    const Key k = Split(key);
    const LSTATUS status = RegDeleteTreeW(k.root, k.path.c_str());
    if (status == ERROR_FILE_NOT_FOUND) return true;
    return status == ERROR_SUCCESS;
}

std::string Listing(const std::string& key) {
    const Key k = Split(key);
    HKEY opened = nullptr;
    // An absent key gets a line of its own, so its listing differs from that of a key that is
    // there but empty.
    if (RegOpenKeyExW(k.root, k.path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "no key " + key + "\n";
    const OwnedKey owned(opened);
    std::string out;
    ListKey(opened, key, out);
    return out;
}

}  // namespace reg

namespace files {

bool MakeFolders(const std::string& path) {
    // The search starts past the drive's "C:\". For C:\a\b it creates C:\a, then finds no further
    // backslash, and substr with npos gives the whole path as the last folder. Folders that
    // already exist are passed over.
    for (std::size_t at = path.find('\\', 3); ; at = path.find('\\', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!CreateDirectoryW(Long(part).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
        if (at == std::string::npos) return true;
    }
}

bool Write(const std::string& path, const std::string& bytes) { return WriteWholeFile(Long(path), bytes); }

bool Exists(const std::string& path) { return GetFileAttributesW(Long(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// A file that cannot be read gives the same empty string as an empty file; use Exists to tell them
// apart.
std::string Read(const std::string& path) { return ReadWholeFile(Long(path)).value_or(""); }

bool RemoveTree(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Long(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(Long(path).c_str()) != FALSE;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = FindFirstFileW(Long(path + "\\*").c_str(), &found);
    bool removed = true;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = Utf8(found.cFileName);
            // One failure does not stop the loop: the rest is still removed and the result
            // remembered. The contents go first because RemoveDirectoryW takes only an empty
            // folder.
            if (name != "." && name != "..") removed &= RemoveTree(path + "\\" + name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return RemoveDirectoryW(Long(path).c_str()) != FALSE && removed;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = FindFirstFileW(Long(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(Utf8(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The order in which the search returns names depends on the file system, so they are sorted
    // to compare equal from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Listing(const std::string& path) {
    std::vector<std::string> lines;
    ListTree(path, "", lines);
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) out += path + "\\" + line + "\n";
    return out;
}

std::string UnixPath(const std::string& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // This export is Wine's own. Elsewhere the lookup gives null and the path comes back empty.
    const auto convert = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* unix = convert(W(path).c_str());
    if (!unix) return {};
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

std::uint64_t FreeBytes(const std::string& path) {
    // The free space is asked of a folder that exists, so the path is shortened to its nearest
    // existing parent. With no C:\new, C:\new\data becomes C:\new and then C:, and the backslash
    // added below makes that the drive's root. A result of 0 also stands for a failed query.
    std::string folder = path;
    while (!Exists(folder) && folder.find('\\') != std::string::npos) folder = folder.substr(0, folder.rfind('\\'));
    ULARGE_INTEGER free = {};
    return GetDiskFreeSpaceExW(W(folder + "\\").c_str(), &free, nullptr, nullptr) ? free.QuadPart : 0;
}

}  // namespace files

namespace shell {

bool Run(const std::string& command, bool wait) {
    const std::string done = "C:\\unix-command-done";
    // A marker left by an earlier run would be taken for the end of this command.
    files::RemoveTree(done);
    // The end of the command is learned from a marker file, touched only if the command succeeds.
    // The parentheses around the command make the && apply to all of it, even when it is several
    // commands in a row.
    const std::string tail = wait ? " && touch '" + files::UnixPath(done) + "'" : "";
    std::wstring line = W("Z:\\bin\\sh -c \"(" + command + ")" + tail + "\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);
    if (!wait) return true;
    // 200 polls of 50 ms give about ten seconds. A command that fails leaves no marker, so it too
    // uses up that time before false is returned.
    for (int tries = 0; tries < 200; ++tries) {
        if (files::Exists(done)) return files::RemoveTree(done);
        Sleep(50);
    }
    return false;
}

}  // namespace shell

// While the handle is open, others can open the file only in the ways share allows, and with 0 not
// at all. The error is taken at once, before another call can replace it.
HeldFile::HeldFile(const std::string& path, DWORD share)
    : file_(CreateFileW(W(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr)) {
    if (!file_.Valid()) error_ = GetLastError();
}

bool IsFrozen(const FrozenFile& file) {
    if (files::Read(file.path) != file.content) return false;
    const FileHandle opened(CreateFileW(W(file.path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only a refusal of access counts. A file that another program merely holds open fails with a
    // sharing violation instead and is not frozen.
    return !opened.Valid() && GetLastError() == ERROR_ACCESS_DENIED;
}

// Writes the files and prints their Unix paths to standard output, with failures going to standard
// error; the write protection that IsFrozen looks for is not set here. It goes on after a failure,
// and the result suits an exit code: 0 when all were written, otherwise 1.
int PrepareFrozenFiles() {
    int failures = 0;
    for (const FrozenFile& file : kFrozenFiles) {
        const std::string path = file.path;
        if (!files::MakeFolders(path.substr(0, path.rfind('\\'))) || !files::Write(path, file.content)) {
            std::fprintf(stderr, "could not write %s\n", file.path);
            ++failures;
            continue;
        }
        std::printf("%s\n", files::UnixPath(path).c_str());
    }
    return failures == 0 ? 0 : 1;
}
