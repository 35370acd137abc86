#pragma once
// Every control's text measured in its own font inside the dialog's process (text_hook.dll,
// beside this program, loaded there by a message hook).
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

struct TextExtent {
    int id = 0;
    std::string className;
    bool visible = false;
    RECT place = {};
    std::string face;
    int fontHeight = 0;
    int textWidth = 0, textHeight = 0, roomWidth = 0, roomHeight = 0;
    bool fits = false;
    std::string meets;  // ids of other controls whose letters meet these, "0" for none
};

// The report of the dialog's controls; with a dpi above 0 the dialog is first told, as on a
// move to a monitor of that scale, and measured once it has laid itself out. Nothing when the
// dialog's process gave no report within seconds.
std::optional<std::vector<TextExtent>> MeasureTexts(HWND dialog, int dpi = 0, double seconds = 10);
// One line a visible control whose text is cut or meets another's; empty when all are whole.
std::vector<std::string> TextsNotWhole(const std::vector<TextExtent>& extents);
std::string ExtentsDump(const std::vector<TextExtent>& extents);
