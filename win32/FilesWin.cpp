#include "win32/FilesWin.h"

#include <algorithm>

#include "core/LongPath.h"
#include "core/Utf8.h"
#include "core/WriteAll.h"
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
    explicit WritableFileWin(HANDLE handle) : handle_(handle) {}

    std::uint32_t Write(const void* data, std::size_t count) override {
        return WriteAll(data, count, [this](const void* bytes, std::uint32_t chunk, std::uint32_t& written) {
            DWORD took = 0;
            const BOOL wrote = WriteFile(handle_.Get(), bytes, chunk, &took, nullptr);
            written = took;
            return wrote ? 0u : static_cast<std::uint32_t>(FailureCode());
        });
    }

    std::uint32_t EndHere() override { return SetEndOfFile(handle_.Get()) ? 0 : FailureCode(); }

    std::uint32_t Close() override { return handle_.Close(); }

private:
    FileHandle handle_;
};

OpenedFile OpenForWrite(const char* path, DWORD disposition) {
    OpenedFile opened;
    const std::wstring systemPath = SystemPath(path);  // freed after the last-error read
    const HANDLE handle = CreateFileW(systemPath.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        opened.error = FailureCode();
        return opened;
    }
    opened.created = disposition == OPEN_ALWAYS && GetLastError() != ERROR_ALREADY_EXISTS;
    opened.file = std::make_unique<WritableFileWin>(handle);
    return opened;
}

}  // namespace

std::wstring SystemFilePath(std::u16string path) {
    path = PathForSystemCalls(path, FullPath);
    return std::wstring(path.begin(), path.end());
}

bool FilesWin::ReadHead(const char* path, std::size_t count, std::string& out) {
    // Others may read it meanwhile: a running game keeps its executable open for reading.
    FileHandle file(CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, kLargestChunk));
        DWORD read = 0;
        // A read error after the open counts as a short read.
        if (!ReadFile(file.Get(), &bytes[got], chunk, &read, nullptr) || read == 0) break;
        got += read;
    }
    bytes.resize(got);
    out = std::move(bytes);
    return true;
}

OpenedFile FilesWin::OpenExistingForWrite(const char* path) { return OpenForWrite(path, OPEN_EXISTING); }

OpenedFile FilesWin::CreateForWrite(const char* path) { return OpenForWrite(path, CREATE_ALWAYS); }

// Opens an existing file without shortening it, as OPEN_EXISTING does.
OpenedFile FilesWin::OpenOrCreateForWrite(const char* path) { return OpenForWrite(path, OPEN_ALWAYS); }

bool FilesWin::Remove(const char* path) { return DeleteFileW(SystemPath(path).c_str()) != 0; }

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
