#include "win32/ResourcesWin.h"

#include <cstring>
#include <string>

#include "win32/Wide.h"

namespace {

const std::uint8_t* ImageBase(HINSTANCE module) { return reinterpret_cast<const std::uint8_t*>(module); }

const IMAGE_NT_HEADERS* Headers(HINSTANCE module) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(ImageBase(module));
    return reinterpret_cast<const IMAGE_NT_HEADERS*>(ImageBase(module) + dos->e_lfanew);
}

// Where the module's file holds the mapped bytes at..at+size: the section's file offset plus
// the place within it; false when no section's file bytes hold all of them.
bool FileOffsetOf(HINSTANCE module, const void* at, std::size_t size, std::uint64_t& offset) {
    const IMAGE_NT_HEADERS* headers = Headers(module);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    const std::uintptr_t rva = static_cast<std::uintptr_t>(static_cast<const std::uint8_t*>(at) - ImageBase(module));
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section) {
        if (rva >= section->VirtualAddress && rva + size <= std::uintptr_t{section->VirtualAddress} + section->SizeOfRawData) {
            offset = section->PointerToRawData + (rva - section->VirtualAddress);
            return true;
        }
    }
    return false;
}

// Positioned first, then read plainly: a read given an OVERLAPPED for its offset costs Wine a
// second round trip to its server (a completion notice), once for each of the 84 strips.
bool ReadAt(HANDLE file, std::uint64_t offset, void* into, DWORD size) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ReadFile(file, into, size, &read, nullptr) &&
           read == size;
}

std::wstring ModuleFile(HINSTANCE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

// The file is the mapped module only if its headers are the mapped ones; it is held against
// writers meanwhile (a running program's file can still be renamed and another put at its name).
bool ResourcesWin::OpenOwnFile() {
    fileTried_ = true;
    const std::wstring path = ModuleFile(module_);
    if (path.empty()) return false;
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD headerSize = Headers(module_)->OptionalHeader.SizeOfHeaders;
    std::vector<std::uint8_t> header(headerSize);
    if (!file.Valid() || !ReadAt(file.Get(), 0, header.data(), headerSize) ||
        std::memcmp(header.data(), ImageBase(module_), headerSize) != 0) {
        return false;
    }
    file_ = std::move(file);
    return true;
}

ByteView ResourcesWin::Bitmap(int number) {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(number), RT_BITMAP);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    if (!loaded) return {};
    const void* data = LockResource(loaded);
    if (!data) return {};
    const DWORD size = SizeofResource(module_, found);
    const ByteView mapped = {static_cast<const std::uint8_t*>(data), size};
    std::uint64_t offset = 0;
    if ((!fileTried_ && !OpenOwnFile()) || !file_.Valid() || !FileOffsetOf(module_, data, size, offset)) return mapped;
    copy_.resize(size);
    if (!ReadAt(file_.Get(), offset, copy_.data(), size)) return mapped;
    return {copy_.data(), copy_.size()};
}

std::string ResourcesWin::String(int number) {
    const wchar_t* text = nullptr;
    // A buffer size of 0 asks for the resource's own read-only text, which is not terminated.
    const int length = LoadStringW(module_, static_cast<UINT>(number), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return {};
    return Narrow(std::wstring(text, static_cast<std::size_t>(length)));
}
