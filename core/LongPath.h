#pragma once
#include <functional>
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

// The system's full form of a path, with "..", "." and "/" resolved and a relative or
// drive-relative ("C:x") one joined to its current folder; the path itself when it cannot.
using FullPathOf = std::function<std::u16string(const std::u16string& path)>;

// The path as the system's file calls take it: when it or its full form needs the
// extended-length form, the extended form of the full one (the form itself resolves nothing);
// else the path as given.
std::u16string PathForSystemCalls(const std::u16string& path, const FullPathOf& fullPath);

// Whether the system can hold the path (in the form its calls take): 32,767 UTF-16 units with
// the terminator. Past that Wine wraps the path around instead of failing.
constexpr std::size_t kLongestSystemPath = 32767;
bool FitsSystemCalls(const std::u16string& path);
