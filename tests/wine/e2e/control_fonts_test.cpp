// The fonts controls get to show their texts whole, fitted in this process on a window of its own
// with the program's dialog font: a button's text keeps clear of its focus rectangle, and a path
// shortened in its middle shows whole again once a change of scale gives it the room.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "win32/ControlFonts.h"
#include "win32/Handles.h"

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 22;
constexpr int kButtonRoom = kButtonWidth - 2 * 7;  // less, each side, the frame, focus line and 3 px

struct DestroyWindowHandle {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using OwnedWindow = Owned<HWND, DestroyWindowHandle>;

class ControlFontsFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog && font) << "no window or no dialog font";
    }

    HWND Add(const wchar_t* className, DWORD style, int width, int height, const std::wstring& text) {
        HWND control = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 10, 10, width, height,
                                       dialog.Get(), nullptr, nullptr, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        return control;
    }

    // The text's width on one line in the control's font now.
    static int WidthIn(HWND control, const std::wstring& text) {
        const WindowDc dc(control);
        const ScopedSelect selected(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT extent = {};
        DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
        return extent.right - extent.left;
    }

    OwnedWindow dialog{CreateWindowExW(0, L"#32770", L"fonts", WS_POPUP, 0, 0, 640, 200, nullptr, nullptr, nullptr,
                                       nullptr)};
    // The template's font as the dialog manager makes it at 96 dpi (MS Sans Serif, 8 points), with
    // the Cyrillic letters the buttons' texts need: under Wine a scalable face.
    OwnedFont font{CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif")};
    ControlFonts fonts;
};

// A text that fits the room inside the focus rectangle keeps the dialog's font; one a few pixels
// wider (still inside the button's frame) gets a smaller one that fits that room.
TEST_F(ControlFontsFit, AButtonTextStaysClearOfTheFocusRectangle) {
    HWND button = Add(L"Button", BS_PUSHBUTTON, kButtonWidth, kButtonHeight, L"");
    // The longest start of a sentence that fits, and the one a letter longer.
    const std::wstring sentence = L"\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c \u0432\u0441\u0435 "
                                  L"\u043a\u0430\u0440\u0442\u0438\u043d\u043a\u0438";  // install all the pictures
    std::size_t length = 1;
    while (length < sentence.size() && WidthIn(button, sentence.substr(0, length + 1)) <= kButtonRoom) ++length;
    const std::wstring fitting = sentence.substr(0, length), tight = sentence.substr(0, length + 1);
    ASSERT_LE(WidthIn(button, tight), kButtonRoom + 6) << "no text just wider than the room";
    const struct {
        std::wstring text;
        bool keepsFont;
    } cases[] = {{fitting, true}, {tight, false}};
    for (const auto& c : cases) {
        const std::wstring& text = c.text;
        SCOPED_TRACE(std::to_string(text.size()) + " letters");
        SetWindowTextW(button, text.c_str());
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        fonts.FitTexts(dialog.Get(), font.Get(), 96);
        const bool kept = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)) == font.Get();
        EXPECT_EQ(kept, c.keepsFont) << "whether the dialog's font was kept";
        EXPECT_LE(WidthIn(button, text), kButtonRoom) << "the text reaches its focus rectangle";
    }
}

// A label overlapped by a neighbour on its right keeps its text a gap short of it: a text that
// would end a pixel before the neighbour gets a smaller font.
TEST_F(ControlFontsFit, ALabelStopsAGapShortOfItsNeighbour) {
    const std::wstring text = L"Available space";
    HWND label = Add(L"Static", SS_LEFT, 200, 16, text);
    const int width = WidthIn(label, text);
    const int neighbourLeft = 10 + width + 1;
    ASSERT_TRUE(CreateWindowExW(0, L"Button", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, neighbourLeft, 10, 75, 22,
                                dialog.Get(), nullptr, nullptr, nullptr));
    fonts.FitTexts(dialog.Get(), font.Get(), 96);
    EXPECT_NE(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), font.Get()) << "the dialog's font was kept";
    EXPECT_LE(10 + WidthIn(label, text), neighbourLeft - 2) << "the text runs up to its neighbour";
}

// At 96 dpi each path is too long for its field and shows shortened in its middle (by the
// system, or drawn here when its last folder is the longer part); a change of scale that gives
// the field room for all of it (here: the field wider, the font the same) shows the whole path
// again, drawn by the static itself.
TEST_F(ControlFontsFit, AShortenedPathShowsWholeOnceItFits) {
    for (const std::wstring path : {L"C:\\Games\\ThePicturesOfTheWholeTamoFamilyForEveryGameAndEveryYear\\Pics",
                                    L"C:\\Games\\ThePicturesOfTheWholeTamoFamilyForEveryGameAndEveryYearSinceTheFirst"}) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        HWND field = Add(L"Static", SS_LEFT | SS_NOPREFIX, 180, 39, path);
        fonts.FitTexts(dialog.Get(), font.Get(), 96);
        const LONG_PTR before = GetWindowLongPtrW(field, GWL_STYLE);
        ASSERT_TRUE((before & SS_PATHELLIPSIS) == SS_PATHELLIPSIS || (before & SS_TYPEMASK) == SS_OWNERDRAW)
            << "the path fits its field at 96 dpi: the case shows nothing";
        SetWindowPos(field, nullptr, 0, 0, 2 * WidthIn(field, path), 39, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        fonts.FitTexts(dialog.Get(), font.Get(), 192);
        const LONG_PTR style = GetWindowLongPtrW(field, GWL_STYLE);
        EXPECT_EQ(style & SS_TYPEMASK, SS_LEFT) << "the field is still drawn shortened";
        EXPECT_NE(style & SS_PATHELLIPSIS, SS_PATHELLIPSIS) << "the field is still shortened in its middle";
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_STATIC;
        item.hwndItem = field;
        EXPECT_FALSE(fonts.Draw(dialog.Get(), item)) << "the field's shortened text is still drawn";
        DestroyWindow(field);
    }
}

}  // namespace
