/*
 * Carries a run's group through text and tests names against filters. GroupTag writes the group
 * into a parameter's printed form and GroupOfParameter reads it back, while CurrentGroup reads the
 * form with spaces that RunGroup::Text makes.
 */
#include "tests/wine/e2e/lib/Groups.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/wine/e2e/lib/Text.h"

namespace {

bool Glob(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    // The star either matches nothing more or takes one character and is tried again: in "a*c"
    // against "abc" it takes 'b', then gives way to 'c'.
    if (*pattern == '*') return Glob(pattern + 1, name) || (*name && Glob(pattern, name + 1));
    return *name && (*pattern == '?' || *pattern == *name) && Glob(pattern + 1, name + 1);
}

bool AnyMatches(const std::string& patterns, const std::string& name) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = patterns.find(':', from);
        const std::string pattern = patterns.substr(from, end - from);
        // An empty pattern is skipped, so an empty list matches no name; FilterMatches needs that
        // when nothing is excluded.
        if (!pattern.empty() && Glob(pattern.c_str(), name.c_str())) return true;
        if (end == std::string::npos) return false;
        from = end + 1;
    }
}

}  // namespace

std::string GroupTag(const RunGroup& group) {
    return "group=" + group.locale + "@" + std::to_string(group.dpi) + (group.display ? "" : "@no-display");
}

// "group=ru_RU.UTF-8@144@no-display" gives that locale, 144 (atoi stops at the second '@') and no
// display. Without a tag the default group comes back.
RunGroup GroupOfParameter(const char* printed) {
    RunGroup group;
    const char* tag = printed ? std::strstr(printed, "group=") : nullptr;
    if (!tag) return group;
    const std::string text = tag + 6;
    const std::string word = text.substr(0, text.find(' '));
    const std::size_t at = word.find('@');
    group.locale = word.substr(0, at);
    group.dpi = std::atoi(word.c_str() + at + 1);
    group.display = word.find("@no-display") == std::string::npos;
    return group;
}

RunGroup CurrentGroup() {
    RunGroup group;
    const std::string set = Utf8(Environment(L"E2E_GROUP"));
    const std::size_t space = set.find(' ');
    if (space != std::string::npos) {
        group.locale = set.substr(0, space);
        group.dpi = std::atoi(set.c_str() + space + 1);
        group.display = set.find(" no-display") == std::string::npos;
    }
    return group;
}

bool FilterMatches(const std::string& filter, const std::string& name) {
    // The first dash splits the filter, so "-Slow*" has no positive part and takes every name but
    // those beginning with Slow.
    const std::size_t dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
    return AnyMatches(positive.empty() ? "*" : positive, name) && !AnyMatches(negative, name);
}
