#include "win32/FilesWin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sddl.h>

#include "core/LongPath.h"
#include "core/Utf8.h"
#include "core/WriteAll.h"
#include "install/PicturesFolderFile.h"
#include "win32/Handles.h"
#include "win32/Wide.h"

namespace {

// The system's full form of a path; unchanged when it cannot say.
std::u16string FullPath(const std::u16string& path) {
    const std::wstring wide(path.begin(), path.end());
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    return std::u16string(full.begin(), full.begin() + length);
}

std::wstring SystemPath(const char* path) { return SystemFilePath(Utf8ToUtf16(path)); }

class WritableFileWin : public WritableFile {
public:
    explicit WritableFileWin(FileHandle handle) : handle_(std::move(handle)) {}

    std::uint32_t Write(const void* data, std::size_t count) override {
        return WriteAll(data, count, [this](const void* bytes, std::uint32_t chunk, std::uint32_t& written) {
            DWORD took = 0;
            const BOOL wrote = WriteFile(handle_.Get(), bytes, chunk, &took, nullptr);
            written = took;
            return wrote ? 0u : static_cast<std::uint32_t>(FailureCode());
        });
    }

    std::uint32_t Close() override { return handle_.Close(); }

private:
    FileHandle handle_;
};

class ReadableFileWin : public ReadableFile {
public:
    explicit ReadableFileWin(HANDLE handle) : handle_(handle) {}

    std::uint32_t Read(void* bytes, std::size_t count, std::size_t& got) override {
        DWORD read = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, kLargestChunk));
        const BOOL ok = ReadFile(handle_.Get(), bytes, chunk, &read, nullptr);
        got = read;
        return ok ? 0u : static_cast<std::uint32_t>(FailureCode());
    }

private:
    FileHandle handle_;
};

// Others may read it meanwhile: a running game keeps its executable open for reading.
HANDLE OpenShared(const char* path) {
    return CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The system's form of path, or empty when its full form passes what the system can hold (Wine
// wraps such a path around and writes somewhere else instead of failing).
std::wstring HeldPath(const char* path) {
    const std::u16string given = Utf8ToUtf16(path);
    std::wstring systemPath = SystemFilePath(given);
    if (!FitsSystemCalls(given) || !FitsSystemCalls(std::u16string(systemPath.begin(), systemPath.end()))) {
        systemPath.clear();
    }
    return systemPath;
}

// Why a replacement was refused with access denied: a folder at the name, or (neither Windows
// nor Wine replaces an open file) a program that holds it, whatever it lets others do.
std::uint32_t RefusalCode(const std::wstring& to, std::uint32_t refused) {
    if (refused != ERROR_ACCESS_DENIED) return refused;
    const DWORD attributes = GetFileAttributesW(to.c_str());
    // Nothing more to learn from a name without attributes: under Wine a pipe or device, which
    // must not be opened (a pipe's open waits for its other end).
    if (attributes == INVALID_FILE_ATTRIBUTES) return refused;
    // A link to a folder counts as one: it is not removed to make room, since Wine's
    // RemoveDirectoryW on such a link removes the folder it points at (measured).
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kFolderInPlaceError;
    if (attributes & FILE_ATTRIBUTE_READONLY) return refused;
    // Sharing nothing, the open meets every holder, one that shares delete access too.
    const FileHandle probe(CreateFileW(to.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                       nullptr));
    if (!probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION) return ERROR_SHARING_VIOLATION;
    return refused;
}

// Whether the file at systemPath is still the one identity names; opened for deletion without
// following a link on Windows (Wine follows it, and then finds another file).
FileHandle OpenIfStill(const std::wstring& systemPath, const FileIdentity& identity) {
    FileHandle file(CreateFileW(systemPath.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid() || IdentityOf(file.Get()) != identity) return FileHandle();
    return file;
}

// Deleted through the open handle, never by name: Wine's DeleteFileW on a link deletes the file
// it points at.
bool DeleteOpened(const FileHandle& file) {
    FILE_DISPOSITION_INFO disposition = {TRUE};
    return SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// The named object of one folder, by its identity, so every spelling of it meets the same.
class MutexHold : public FolderHold {
public:
    explicit MutexHold(HANDLE mutex) : mutex_(mutex) {}
    ~MutexHold() override {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
    MutexHold(const MutexHold&) = delete;
    MutexHold& operator=(const MutexHold&) = delete;

private:
    HANDLE mutex_;
};

// Every user of the machine may wait for it and release it (runs by two users into one shared
// folder must meet); only its creator may change it.
HANDLE OpenFolderMutex(const std::wstring& name) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // SYNCHRONIZE | MUTEX_MODIFY_STATE for everyone.
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x100001;;;WD)", SDDL_REVISION_1, &descriptor, nullptr);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
    constexpr DWORD kAccess = SYNCHRONIZE | MUTEX_MODIFY_STATE;
    HANDLE mutex = CreateMutexExW(descriptor ? &attributes : nullptr, (L"Global\\" + name).c_str(), 0, kAccess);
    // Where the global namespace is closed to the program, the session's.
    if (!mutex) mutex = CreateMutexExW(descriptor ? &attributes : nullptr, (L"Local\\" + name).c_str(), 0, kAccess);
    if (descriptor) LocalFree(descriptor);
    return mutex;
}

}  // namespace

std::wstring SystemFilePath(std::u16string path) {
    path = PathForSystemCalls(path, FullPath);
    return std::wstring(path.begin(), path.end());
}

namespace {

// The long form of a path that exists; the path itself otherwise.
std::wstring LongForm(const std::wstring& path) {
    const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) return path;
    std::wstring out(size, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), out.data(), size);
    if (length == 0 || length >= size) return path;
    out.resize(length);
    return out;
}

}  // namespace

std::wstring ComparablePath(const std::u16string& path) {
    const std::wstring full = SystemFilePath(FullPath(path));
    const std::size_t slash = full.find_last_of(L'\\');
    // A file that does not exist yet has no short name; its folder may be spelt short.
    std::wstring whole = LongForm(full);
    if (whole == full && slash != std::wstring::npos) whole = LongForm(full.substr(0, slash)) + full.substr(slash);
    std::wstring out;
    for (wchar_t c : whole) {
        if (c == L'/') c = L'\\';
        if (c == L'\\' && out.size() > 2 && out.back() == L'\\') continue;
        out += c;
    }
    if (out.rfind(L"\\\\?\\UNC\\", 0) == 0) out = L"\\\\" + out.substr(8);
    else if (out.rfind(L"\\\\?\\", 0) == 0) out = out.substr(4);
    // The system's own upper case, as file names compare (kernel32's, not user32's: /S loads no
    // window library).
    std::wstring upper(out.size(), L'\0');
    if (!out.empty() && LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, out.c_str(), static_cast<int>(out.size()),
                                     upper.data(), static_cast<int>(upper.size())) == static_cast<int>(out.size())) {
        return upper;
    }
    return out;
}

bool FilesWin::ReadHead(const char* path, std::size_t count, std::string& out) {
    FileHandle file(OpenShared(path));
    if (!file.Valid()) return false;
    // Room for what the file holds and one byte more, not for all of count: the program reads
    // itself with a count far past its size. A file that grows meanwhile gets more room.
    std::size_t room = count;
    LARGE_INTEGER size = {};
    if (GetFileSizeEx(file.Get(), &size) && size.QuadPart >= 0 &&
        static_cast<unsigned long long>(size.QuadPart) < count) {
        room = static_cast<std::size_t>(size.QuadPart) + 1;
    }
    std::string bytes(room, '\0');
    std::size_t got = 0;
    while (got < count) {
        if (got == bytes.size()) bytes.resize(std::min(count, bytes.size() * 2));
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, kLargestChunk));
        DWORD read = 0;
        // A read error after the open counts as a short read.
        if (!ReadFile(file.Get(), &bytes[got], chunk, &read, nullptr) || read == 0) break;
        got += read;
    }
    bytes.resize(got);
    out = std::move(bytes);
    return true;
}

std::unique_ptr<ReadableFile> FilesWin::OpenForRead(const char* path) {
    const HANDLE handle = OpenShared(path);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<ReadableFileWin>(handle);
}

OpenedFile FilesWin::CreateNewForWrite(const char* path) {
    OpenedFile opened;
    const std::wstring systemPath = HeldPath(path);
    if (systemPath.empty()) {
        opened.error = kPathTooLongError;
        return opened;
    }
    FileHandle handle(CreateFileW(systemPath.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid()) {
        opened.error = FailureCode();
        // The system's answer for a name taken by a folder or a link to one.
        if (opened.error == ERROR_ALREADY_EXISTS) opened.error = kNameTakenError;
        return opened;
    }
    const std::optional<FileIdentity> identity = IdentityOf(handle.Get());
    if (identity) made_[systemPath] = *identity;
    opened.file = std::make_unique<WritableFileWin>(std::move(handle));
    return opened;
}

// A rename within the folder, one step for the system: MoveFileExW replaces the name itself, so
// a link's target and a hard link's other names keep what they had. Not ReplaceFileW: it moves
// the old file aside and the new one in as two steps (a failure between them, its
// ERROR_UNABLE_TO_MOVE_REPLACEMENT, leaves no file at the name), it needs an old file there,
// and it carries the old file's attributes and access list over to a file that owes it nothing.
std::uint32_t FilesWin::PutInPlace(const char* from, const char* to) {
    const std::wstring source = HeldPath(from);
    const std::wstring target = HeldPath(to);
    if (source.empty() || target.empty()) return kPathTooLongError;
    // Windows refuses to replace a read-only file, Wine does not: the same answer on both.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return ERROR_ACCESS_DENIED;
    }
    if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return RefusalCode(target, FailureCode());
    // Still this object's file, now at its new name.
    const auto made = made_.find(source);
    if (made != made_.end()) {
        made_[target] = made->second;
        made_.erase(source);
    }
    return 0;
}

bool FilesWin::Remove(const char* path) {
    const std::wstring systemPath = SystemPath(path);
    const auto made = made_.find(systemPath);
    if (made == made_.end()) return false;
    const FileHandle file = OpenIfStill(systemPath, made->second);
    made_.erase(made);
    return file.Valid() && DeleteOpened(file);
}

// The process id tells runs at the same time apart, the counter and the clock an earlier run
// that had the same id.
std::string FilesWin::NewNameTag() {
    LARGE_INTEGER now = {};
    QueryPerformanceCounter(&now);
    char tag[32];
    std::snprintf(tag, sizeof tag, "%lx-%x%08lx", GetCurrentProcessId(), ++tags_,
                  static_cast<unsigned long>(now.LowPart ^ GetTickCount()));
    return tag;
}

// A plain wait, or, with meanwhile, the same bound in slices: each ends early when a message is
// sent or a paint is asked for, and meanwhile answers it. Input does not wake it (it stays queued,
// for the caller to drop).
static DWORD WaitForHold(HANDLE mutex, DWORD waitMs, const std::function<void()>& meanwhile) {
    if (!meanwhile) return WaitForSingleObject(mutex, waitMs);
    constexpr DWORD kSliceMs = 50;
    const ULONGLONG end = GetTickCount64() + waitMs;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now >= end ? 0 : static_cast<DWORD>(end - now);
        const DWORD waited = MsgWaitForMultipleObjectsEx(1, &mutex, std::min(left, kSliceMs),
                                                         QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE, 0);
        if (waited == WAIT_OBJECT_0) return WAIT_OBJECT_0;
        if (waited == WAIT_ABANDONED_0) return WAIT_ABANDONED;
        if (waited == WAIT_FAILED) return WAIT_FAILED;
        if (left == 0) return WAIT_TIMEOUT;
        meanwhile();
    }
}

HeldFolder FilesWin::HoldFolder(const char* folder, const std::function<void()>& meanwhile) {
    HeldFolder held;
    const std::optional<FileIdentity> identity = IdentityOf(SystemPath(folder));
    if (!identity) return held;
    char name[64];
    std::snprintf(name, sizeof name, "TamoPicturesSetup-%08lx-%016llx", static_cast<unsigned long>(identity->volume),
                  static_cast<unsigned long long>(identity->index));
    const HANDLE mutex = OpenFolderMutex(std::wstring(name, name + std::strlen(name)));
    if (!mutex) return held;
    // An abandoned hold is a run that was killed: the folder is free, its leftovers are removed.
    const DWORD waited = WaitForHold(mutex, holdWaitMs_, meanwhile);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        held.hold = std::make_unique<MutexHold>(mutex);
        return held;
    }
    CloseHandle(mutex);
    if (waited == WAIT_TIMEOUT) held.error = kWaitTimedOutError;
    return held;
}

// A leftover is never opened to write nor deleted by name: a new empty file of this run's own is
// moved over its name, which replaces the name itself (a link too, never what it points at),
// and that file is then deleted through its handle.
void FilesWin::RemoveLeftovers(const char* folder, const char* prefix,
                              const std::function<bool(const std::string&)>& isLeftover) {
    const std::string start = std::string(folder) + "\\";
    WIN32_FIND_DATAW found = {};
    // Only the names with the prefix are listed: Wine looks up every listed file's attributes on
    // the disk, some 90 more for a folder that holds the pictures.
    const HANDLE search = FindFirstFileExW(SystemPath((start + prefix + "*").c_str()).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::string> leftovers;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) continue;
        const std::string name = Narrow(found.cFileName);
        if (isLeftover(name)) leftovers.push_back(start + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::string& leftover : leftovers) {
        const std::string own = start + LeftoverStandInName(NewNameTag());
        OpenedFile made = CreateNewForWrite(own.c_str());
        if (!made.file || made.file->Close() != 0) {
            Remove(own.c_str());
            continue;
        }
        Remove(PutInPlace(own.c_str(), leftover.c_str()) == 0 ? leftover.c_str() : own.c_str());
    }
}

bool FilesWin::Exists(const char* path) { return GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

std::uint32_t FilesWin::MakeFolder(const char* path) {
    const std::wstring systemPath = HeldPath(path);
    if (systemPath.empty()) return kPathTooLongError;
    if (CreateDirectoryW(systemPath.c_str(), nullptr)) return 0;
    const std::uint32_t error = FailureCode();
    const DWORD attributes = GetFileAttributesW(systemPath.c_str());
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return 0;
    }
    return error;
}

// Not a link: Wine's RemoveDirectoryW on a link to a folder removes the folder it points at.
bool FilesWin::RemoveEmptyFolder(const char* path) {
    const std::wstring systemPath = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(systemPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return false;
    }
    return RemoveDirectoryW(systemPath.c_str()) != 0;
}

std::string FilesWin::DescribeError(std::uint32_t error) {
    wchar_t text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, static_cast<DWORD>(sizeof text / sizeof text[0]), nullptr);
    if (length == 0) return "Error " + std::to_string(error) + ".";
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) {
        --length;
    }
    return Narrow(std::wstring(text, length));
}
