#pragma once
#include <cstddef>
#include <string_view>

// How a full path begins, as the system reads it.
enum class RootForm { None, Drive, Share, Volume };

struct PathRoot {
    RootForm form = RootForm::None;
    std::size_t length = 0;  // the root's characters in the path, with the separator after it if there is one
    std::size_t letter = 0;  // a drive's letter: 0, or 4 in the device forms
};

// The root a path begins with: a drive ("C:\", "\\?\C:\", "\\.\C:\"), a share ("\\server\share\",
// "\\?\UNC\server\share\") or a volume, another device form's first name ("\\?\Volume{...}\").
// Either slash separates; a share needs its server and share names, a volume its name. None for
// any other text, a relative path among them.
PathRoot RootOf(std::string_view path);
PathRoot RootOf(std::u16string_view path);
