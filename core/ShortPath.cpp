#include "core/ShortPath.h"

#include "core/PathRoot.h"

namespace {

constexpr char16_t kEllipsis[] = u"...";

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string PathWithBothEnds(const std::u16string& path, const std::function<bool(const std::u16string&)>& fits) {
    if (fits(path)) return {};
    const std::u16string root = path.substr(0, RootOf(path).length);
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
