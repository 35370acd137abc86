#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "win32/Win32.h"

// What a path opens, whatever spelt it (a second drive letter, the device or Unix root forms, a
// junction, the short form): the volume's serial number and the file's index on it.
struct FileIdentity {
    DWORD volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity& other) const { return volume == other.volume && index == other.index; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

std::optional<FileIdentity> IdentityOf(HANDLE file);
// The file or folder systemPath opens (links followed, as any open of it would), asking only to
// read its attributes and sharing everything, so that no holder is disturbed.
std::optional<FileIdentity> IdentityOf(const std::wstring& systemPath);
