#pragma once
// The high-contrast scheme text_hook.dll gives the program under test, and the tests expect:
// each colour unlike the others and unlike the program's own black, white and red, so that a
// colour taken from the wrong entry shows.
struct SchemeColour {
    unsigned char r, g, b;
};
struct HighContrastScheme {
    SchemeColour window, windowText, highlight, highlightText;
};
constexpr HighContrastScheme kAnsweredScheme = {{16, 16, 64}, {255, 255, 0}, {0, 192, 255}, {255, 96, 0}};

// The registered message that switches it (wParam 1 on, 0 off), and the dialog's property by
// which the library tells it answers so: 1 off, 2 on, 3 it could not answer.
constexpr wchar_t kHighContrastMessage[] = L"TamoHighContrast";
constexpr wchar_t kHighContrastAnswered[] = L"TamoHighContrastAnswered";
