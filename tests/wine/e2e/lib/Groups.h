#pragma once
// The runs the driver makes: every case runs in one group, a system locale and a display
// scale that the driver sets up before it starts this program (the scale needs a new server).
// A parameterized case names its group in the printed form of its parameter (GroupTag);
// every other case is of the default group.
#include <string>

struct RunGroup {
    std::string locale = "C.UTF-8";
    int dpi = 96;
    bool operator==(const RunGroup& o) const { return locale == o.locale && dpi == o.dpi; }
    bool operator<(const RunGroup& o) const { return locale != o.locale ? locale < o.locale : dpi < o.dpi; }
    std::string Text() const { return locale + " " + std::to_string(dpi); }
};

// "group=<locale>@<dpi>", to begin a parameter's printed form with.
std::string GroupTag(const RunGroup& group);
RunGroup GroupOfParameter(const char* printedParameter);
// The group this run was started for (E2E_GROUP, "locale dpi"); the default one when unset.
RunGroup CurrentGroup();

// Whether a test's full name passes a GoogleTest filter (patterns with * and ?, separated by
// ':', the ones after '-' excluding).
bool FilterMatches(const std::string& filter, const std::string& name);
