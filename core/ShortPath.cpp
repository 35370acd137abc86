#include "core/ShortPath.h"

namespace {

constexpr char16_t kEllipsis[] = u"...";

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Through the backslash after the drive ("C:\", "\\?\C:\"), or "\\server\share\" and its "\\?\UNC\" form.
std::size_t RootLength(const std::u16string& path) {
    const std::size_t drive = path.find(u":\\");
    const std::size_t firstSlash = path.find(u'\\');
    const bool extended = path.rfind(u"\\\\?\\", 0) == 0;
    if (drive != std::u16string::npos && (firstSlash == std::u16string::npos || drive < firstSlash || extended)) {
        return drive + 2;
    }
    if (path.rfind(u"\\\\", 0) != 0) return 0;
    const std::size_t start = path.rfind(u"\\\\?\\UNC\\", 0) == 0 ? 8 : 2;
    std::size_t end = path.find(u'\\', start);                              // after the server
    if (end != std::u16string::npos) end = path.find(u'\\', end + 1);      // after the share
    return end == std::u16string::npos ? path.size() : end + 1;
}

}  // namespace

std::u16string PathWithBothEnds(const std::u16string& path, const std::function<bool(const std::u16string&)>& fits) {
    if (fits(path)) return {};
    const std::u16string root = path.substr(0, RootLength(path));
    std::size_t lastSlash = path.find_last_of(u'\\');
    if (lastSlash == std::u16string::npos || root.empty()) return {};
    if (lastSlash < root.size()) lastSlash = root.size() - 1;  // the last folder is the root's first
    const std::u16string head = root + kEllipsis;
    if (fits(head + path.substr(lastSlash))) return {};
    // The last folder's end: the longest that fits, never starting inside a surrogate pair.
    for (std::size_t start = lastSlash + 1; start < path.size(); ++start) {
        if (IsLowSurrogate(path[start])) continue;
        const std::u16string shown = head + path.substr(start);
        if (fits(shown)) return shown;
    }
    return head;
}
