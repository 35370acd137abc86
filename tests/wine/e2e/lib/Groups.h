#pragma once
// The runs the driver makes: every case runs in one group, a system locale and a display
// scale that the driver sets up before it starts this program (the scale needs a new server),
// with the X display or without one (DISPLAY unset: no window can be made).
// A parameterized case names its group in the printed form of its parameter (GroupTag);
// every other case is of the default group.
#include <string>

struct RunGroup {
    std::string locale = "C.UTF-8";
    int dpi = 96;
    bool display = true;
    bool operator==(const RunGroup& o) const { return locale == o.locale && dpi == o.dpi && display == o.display; }
    bool operator<(const RunGroup& o) const {
        if (locale != o.locale) return locale < o.locale;
        return dpi != o.dpi ? dpi < o.dpi : display > o.display;
    }
    std::string Text() const { return locale + " " + std::to_string(dpi) + (display ? " display" : " no-display"); }
};

// "group=<locale>@<dpi>", "@no-display" after it for a run without a display, to begin a
// parameter's printed form with.
std::string GroupTag(const RunGroup& group);
RunGroup GroupOfParameter(const char* printedParameter);
// The group this run was started for (E2E_GROUP, "locale dpi display|no-display"); the default
// one when unset.
RunGroup CurrentGroup();

// Whether a test's full name passes a GoogleTest filter (patterns with * and ?, separated by
// ':', the ones after '-' excluding).
bool FilterMatches(const std::string& filter, const std::string& name);
