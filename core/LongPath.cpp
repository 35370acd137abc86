/*
 * Decides when a path must take the extended-length form and builds it. A path is first made full
 * through the caller's resolver, then prefixed, because the prefixed form is taken literally.
 * Short full paths skip the resolver, and paths already prefixed are only tidied.
 */
#include "core/LongPath.h"

namespace {

constexpr std::size_t kShortPathLimit = 260;  // the system's MAX_PATH, terminator included
const std::u16string kPrefix = u"\\\\?\\";
const std::u16string kUncPrefix = u"\\\\?\\UNC\\";

bool StartsWith(const std::u16string& text, const std::u16string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

template <typename Char>
bool IsSeparator(Char c) { return c == Char('\\') || c == Char('/'); }

// A drive letter, colon and separator, or two separators and a name.
template <typename Text>
bool StartsFull(const Text& path) {
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) return true;
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
}

std::u16string Collapsed(const std::u16string& path) {
    std::u16string out;
    out.reserve(path.size());
    for (char16_t c : path) {
        // Only backslashes collapse; a forward slash is copied as it stands.
        if (c == u'\\' && !out.empty() && out.back() == u'\\') continue;
        out += c;
    }
    return out;
}

}  // namespace

bool IsFullPath(const std::string& path) { return StartsFull(path); }

bool IsExtendedLength(const std::u16string& path) { return StartsWith(path, kPrefix); }

bool NeedsExtendedLength(const std::u16string& path) {
    return path.size() >= kShortPathLimit || IsExtendedLength(path);
}

std::u16string ExtendedLengthPath(const std::u16string& fullPath) {
    // The prefix is set aside first, since collapsing would reduce its own leading pair of
    // backslashes to one.
    if (IsExtendedLength(fullPath)) return kPrefix + Collapsed(fullPath.substr(kPrefix.size()));
    if (fullPath.size() >= 3 && IsDriveLetter(fullPath[0]) && fullPath[1] == u':' && fullPath[2] == u'\\') {
        return kPrefix + Collapsed(fullPath);
    }
    // "\\server\share\...", not a device's "\\.\".
    if (StartsWith(fullPath, u"\\\\") && fullPath.size() > 2 && fullPath[2] != u'\\' && fullPath[2] != u'.' &&
        fullPath[2] != u'?') {
        // The two leading backslashes give way to the prefix: "\\server\share\a" becomes
        // "\\?\UNC\server\share\a".
        return kUncPrefix + Collapsed(fullPath.substr(2));
    }
    return fullPath;
}

std::u16string PathForSystemCalls(const std::u16string& path, const FullPathOf& fullPath) {
    if (IsExtendedLength(path)) return ExtendedLengthPath(path);
    // Resolving a short full path only shortens it: nothing to ask the system on every open.
    if (!NeedsExtendedLength(path) && StartsFull(path)) return path;
    const std::u16string full = fullPath(path);
    // Either length decides: a path of 300 units whose ".." parts resolve to 200 still takes the
    // form, and so does a short relative one whose folder makes it long.
    if (NeedsExtendedLength(path) || NeedsExtendedLength(full)) return ExtendedLengthPath(full);
    return path;
}

// Strictly less, which leaves a unit for the terminator: 32,766 units are the most that fit.
bool FitsSystemCalls(const std::u16string& path) { return path.size() < kLongestSystemPath; }
