#pragma once
#include <string>

// True for a path that names the same place from every current folder and drive: a drive
// letter, a colon and a separator, or two separators and more ("\\server\share", "\\?\").
bool IsFullPath(const std::string& path);

// Whether the system's file calls need the extended-length form ("\\?\") for the path: it has
// 260 characters or more, or is in that form already.
bool NeedsExtendedLength(const std::u16string& path);
bool IsExtendedLength(const std::u16string& path);

// The extended-length form of a full path ("C:\..." or "\\server\share\..."); one already in
// it keeps its prefix. That form takes every backslash as the end of a name, so doubled ones
// are collapsed; any other path comes back unchanged.
std::u16string ExtendedLengthPath(const std::u16string& fullPath);
