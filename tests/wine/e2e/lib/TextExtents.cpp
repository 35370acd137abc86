/*
 * Measures how the texts of a dialog's controls fit, from a report written on request and read
 * back here. MeasureTexts picks a file name in the temp folder, passes it on as a global atom
 * through a DialogHook, waits for the file and parses its tab-separated lines. TextsNotWhole and
 * ExtentsDump work on the parsed result alone. The atom and the hook must live until the report
 * has been read, which their scope in MeasureTexts sees to.
 */
#include "tests/wine/e2e/lib/TextExtents.h"

#include <cstdlib>
#include <sstream>

#include "tests/wine/e2e/lib/DialogHook.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/Windows.h"
#include "win32/Handles.h"

namespace {

constexpr wchar_t kMeasureMessage[] = L"TamoTextExtents";
constexpr wchar_t kScaleMessage[] = L"TamoDisplayScale";

// A posted message carries just numbers, so the path travels as a global atom, which another
// process can turn back into text. The atom is 0 when it could not be added, and then there is
// nothing to delete.
struct Atom {
    explicit Atom(const std::wstring& text) : atom(GlobalAddAtomW(text.c_str())) {}
    ~Atom() {
        if (atom) GlobalDeleteAtom(atom);
    }
    ATOM atom;
};

// Empty fields are kept, so two tabs in a row give an empty field between them. At the last field
// tab is npos, and substr cuts the oversized count to what is left.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

std::optional<std::vector<TextExtent>> Parse(const std::string& report) {
    std::vector<TextExtent> extents;
    for (const std::string& line : SplitLines(report)) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 16 || f[0] != "extent") return std::nullopt;
        auto n = [&](int i) { return std::atoi(f[i].c_str()); };
        TextExtent e;
        e.id = n(1);
        e.className = f[2];
        e.visible = n(3) == 1;
        // The report gives left, top, width and height, while a RECT wants edges: 10, 20, 100, 15
        // becomes 10, 20, 110, 35.
        e.place = {n(4), n(5), n(4) + n(6), n(5) + n(7)};
        e.face = f[8];
        e.fontHeight = n(9);
        e.textWidth = n(10);
        e.textHeight = n(11);
        e.roomWidth = n(12);
        e.roomHeight = n(13);
        e.fits = n(14) == 1;
        e.meets = f[15];
        extents.push_back(e);
    }
    if (extents.empty()) return std::nullopt;  // a dialog has controls: an empty report measured none
    return extents;
}

}  // namespace

std::optional<std::vector<TextExtent>> MeasureTexts(HWND dialog, int dpi, double seconds) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring report = std::wstring(temp) + L"text-extents-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    // A report left under the same name would end the wait below at once with old measurements.
    DeleteFileW(report.c_str());
    const Atom atom(report);
    const DialogHook hook(dialog);
    if (!hook.Ready() || !atom.atom) return std::nullopt;
    if (dpi > 0) {
        RECT before = {};
        GetClientRect(dialog, &before);
        if (!hook.Post(kScaleMessage, static_cast<WPARAM>(dpi))) return std::nullopt;
        // A change of client width is the sign of the new layout. If the width stays the same, the
        // wait runs out and the measuring goes on, so a call can take about twice the given
        // seconds.
        WaitUntil(seconds, [&] {
            RECT now = {};
            return GetClientRect(dialog, &now) && now.right != before.right;
        });
    }
    if (!hook.Post(kMeasureMessage, atom.atom)) return std::nullopt;
    std::optional<std::string> text;
    WaitUntil(seconds, [&] { return (text = ReadWholeFile(report)).has_value(); });
    DeleteFileW(report.c_str());
    if (!text) return std::nullopt;
    return Parse(*text);
}

std::vector<std::string> TextsNotWhole(const std::vector<TextExtent>& extents) {
    std::vector<std::string> faults;
    for (const TextExtent& e : extents) {
        if (!e.visible) continue;
        std::ostringstream line;
        if (!e.fits) {
            line << "control " << e.id << " needs " << e.textWidth << " x " << e.textHeight << " in its room of "
                 << e.roomWidth << " x " << e.roomHeight << " (" << e.face << ", " << e.fontHeight << " px)";
            faults.push_back(line.str());
        }
        if (e.meets != "0") faults.push_back("the text of control " + std::to_string(e.id) + " meets that of " + e.meets);
    }
    return faults;
}

std::string ExtentsDump(const std::vector<TextExtent>& extents) {
    std::ostringstream out;
    for (const TextExtent& e : extents) {
        out << "extent\t" << e.id << '\t' << e.className << '\t' << e.visible << '\t' << e.place.left << '\t'
            << e.place.top << '\t' << e.face << '\t' << e.fontHeight << '\t' << e.textWidth << '\t' << e.textHeight
            << '\t' << e.roomWidth << '\t' << e.roomHeight << '\t' << e.fits << '\t' << e.meets << '\n';
    }
    return out.str();
}
