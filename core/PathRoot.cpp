#include "core/PathRoot.h"

namespace {

template <typename Char>
bool IsSeparator(Char c) { return c == Char('\\') || c == Char('/'); }

template <typename Char>
bool IsDriveLetter(Char c) { return (c >= Char('A') && c <= Char('Z')) || (c >= Char('a') && c <= Char('z')); }

template <typename Char>
bool IsDriveAt(std::basic_string_view<Char> path, std::size_t at) {
    return path.size() >= at + 2 && IsDriveLetter(path[at]) && path[at + 1] == Char(':');
}

// A drive's root at at: its letter, its colon and the separator after them if there is one.
template <typename Char>
PathRoot DriveRoot(std::basic_string_view<Char> path, std::size_t at) {
    const bool separator = path.size() > at + 2 && IsSeparator(path[at + 2]);
    return {RootForm::Drive, at + (separator ? 3 : 2), at};
}

// "\\?\" or "\\.\" and more: the device forms, where the drive or the share comes after the prefix.
template <typename Char>
bool IsDeviceForm(std::basic_string_view<Char> path) {
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
           (path[2] == Char('?') || path[2] == Char('.')) && IsSeparator(path[3]);
}

// "UNC\" at at, in any case, as the system reads the device form's word for a share.
template <typename Char>
bool IsUncAt(std::basic_string_view<Char> path, std::size_t at) {
    const auto letter = [&](std::size_t i, char lower) { return (path[at + i] | Char(0x20)) == Char(lower); };
    return path.size() >= at + 4 && letter(0, 'u') && letter(1, 'n') && letter(2, 'c') && path[at + 3] == Char('\\');
}

// The root of count names from start, each with the separator after it if there is one; none
// when a name is empty or missing.
template <typename Char>
PathRoot NamesRoot(RootForm form, std::basic_string_view<Char> path, std::size_t start, int count) {
    std::size_t end = start;
    for (int i = 0; i < count; ++i) {
        if (end >= path.size()) return {};
        const std::size_t name = end;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (end == name) return {};
        if (end < path.size()) ++end;
    }
    return {form, end, 0};
}

template <typename Char>
PathRoot Root(std::basic_string_view<Char> path) {
    if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) {
        return IsDriveAt(path, 0) ? DriveRoot(path, 0) : PathRoot{};
    }
    if (!IsDeviceForm(path)) return NamesRoot(RootForm::Share, path, 2, 2);  // the server and the share
    if (IsDriveAt(path, 4)) return DriveRoot(path, 4);
    if (IsUncAt(path, 4)) return NamesRoot(RootForm::Share, path, 8, 2);
    return NamesRoot(RootForm::Volume, path, 4, 1);
}

}  // namespace

PathRoot RootOf(std::string_view path) { return Root(path); }
PathRoot RootOf(std::u16string_view path) { return Root(path); }
