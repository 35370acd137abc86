/*
 * Opens a path just long enough to ask the system which volume and index it leads to; nullopt when
 * the open or the query fails.
 */
#include "win32/FileIdentity.h"

#include "win32/Handles.h"

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

std::optional<FileIdentity> IdentityOf(const std::wstring& systemPath) {
    // Without FILE_FLAG_BACKUP_SEMANTICS, CreateFileW would not open a folder.
    const FileHandle file(CreateFileW(systemPath.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid()) return std::nullopt;
    return IdentityOf(file.Get());
}
