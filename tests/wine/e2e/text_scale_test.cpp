// Texts at every display scale, measured in their own fonts inside the dialog's process: in each
// language's ready layout every text is in one face, its font grows with the scale (within a
// tenth of its height at 96 dpi times dpi/96), none is cut, none meets another, and the folder
// label ends short of the path beside it. And the path field with a last folder too long for it: both ends readable.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"
#include "win32/Handles.h"

namespace {

constexpr int kFolderLabel = 1001;
constexpr int kPathField = 1004;

// The font height of a start at 96 dpi, the template's, which every text of the ready layout
// keeps in every language (the 96-dpi rows below hold them to it; the others are scaled from it).
constexpr int kTextHeightAt96 = 13;

struct ScaleRow {
    const char* language;
    int dpi;
};

void PrintTo(const ScaleRow& row, std::ostream* out) {
    *out << GroupTag({"C.UTF-8", row.dpi}) << " " << row.language << " at " << row.dpi << " dpi";
}

const TextExtent* ExtentOf(const std::vector<TextExtent>& extents, int id) {
    for (const TextExtent& e : extents)
        if (e.id == id) return &e;
    return nullptr;
}

class TextScale : public CaseWithEvidence<::testing::TestWithParam<ScaleRow>> {
protected:
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
    }
};

TEST_P(TextScale, ReadyLayout) {
    const ScaleRow& row = GetParam();
    const RunGroup group{"C.UTF-8", row.dpi};
    ASSERT_EQ(group, CurrentGroup()) << "the case runs in another group than this run's";
    const LanguageTexts& t = TextsFor(row.language);
    const GameWorld world = BuildWorld(std::string("lang-file=") + t.langFile);
    ASSERT_TRUE(world.faults.empty()) << world.faults.front();
    try {
        SetupRun run(evidence, world.pictures);
        const Look ready = run.LookAt(t.title, "ready");
        const auto extents = MeasureTexts(ready.window);
        ASSERT_TRUE(extents) << "no text extents";
        evidence.Keep("extents", ExtentsDump(*extents));
        ExpectTextsWhole(*extents, "ready");
        std::string face;  // one face for every text, whatever letters the language needs
        for (const TextExtent& e : *extents) {
            if (!e.visible || e.textHeight == 0) continue;  // hidden, or a picture
            const double due = kTextHeightAt96 * row.dpi / 96.0;
            EXPECT_LE(std::abs(e.fontHeight - due), due / 10)
                << "control " << e.id << ": " << e.face << " " << e.fontHeight << " px, due " << due;
            if (face.empty()) face = e.face;
            EXPECT_EQ(e.face, face) << "control " << e.id << " in another face than its neighbours";
        }
        const TextExtent* label = ExtentOf(*extents, kFolderLabel);
        const TextExtent* path = ExtentOf(*extents, kPathField);
        ASSERT_TRUE(label && path) << "no folder label or path field measured";
        EXPECT_LE(label->place.left + label->textWidth, path->place.left - Px(2, row.dpi))
            << "the folder label's text runs up to the path (label at " << label->place.left << ", "
            << label->textWidth << " px wide; path at " << path->place.left << ")";
        run.Close(t.title, "key:escape", 5);
    } catch (const CaseEnd& end) {
        ADD_FAILURE() << end.what();
    }
}

// Every language at every scale; the 96-dpi rows hold the heights the others are scaled from.
std::vector<ScaleRow> ScaleRows() {
    std::vector<ScaleRow> rows;
    for (int dpi : {96, 120, 144, 192}) {
        for (const LanguageTexts& texts : kLanguageTexts) rows.push_back({texts.code, dpi});
    }
    return rows;
}

std::string ScaleRowName(const ::testing::TestParamInfo<ScaleRow>& info) {
    return std::string(info.param.language) + "_at_" + std::to_string(info.param.dpi);
}

INSTANTIATE_TEST_SUITE_P(Heights, TextScale, ::testing::ValuesIn(ScaleRows()), ScaleRowName);

// The text drawn black on white in that face and line height, as a static draws it: left, top.
Image Rendered(const std::string& text, const TextExtent& like) {
    const int width = like.place.right - like.place.left, height = like.place.bottom - like.place.top;
    const WindowDc screen(nullptr);
    const OwnedMemoryDc dc(CreateCompatibleDC(screen.Get()));
    const OwnedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    const OwnedFont font(CreateFontW(like.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                     W(like.face).c_str()));
    if (!dc || !bitmap || !font) return {};
    const HGDIOBJ oldBitmap = SelectObject(dc.Get(), bitmap.Get());
    const HGDIOBJ oldFont = SelectObject(dc.Get(), font.Get());
    PatBlt(dc.Get(), 0, 0, width, height, WHITENESS);
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), RGB(0, 0, 0));
    RECT room = {0, 0, width, height};
    const std::wstring wide = W(text);
    DrawTextW(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &room, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = GetPixel(dc.Get(), x, y);
            image.At(x, y) = {GetRValue(c), GetGValue(c), GetBValue(c)};
        }
    }
    SelectObject(dc.Get(), oldFont);
    SelectObject(dc.Get(), oldBitmap);
    return image;
}

// The dark pixels of the area, cut to their own box: the letters wherever they sit.
std::vector<bool> Letters(const Image& image, const Area& area, Box& box) {
    box = DarkBox(image, area);
    std::vector<bool> dark;
    if (box.none) return dark;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const Rgb p = image.At(x, y);
            dark.push_back(0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b < 127.5);  // as DarkBox counts
        }
    }
    return dark;
}

class PathField : public CaseWithEvidence<> {
protected:
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
    }
};

// The field shows these letters, the ones a static draws of the shortened text; it still holds
// the whole path, and the measure says it fits.
TEST_F(PathField, LongLastFolderShowsBothEnds) {
    const struct {
        const char* pictures;
        const char* shown;
    } cases[] = {
        // Too long a last folder: the drive at the left, the folder's end at the right.
        {"C:\\Games\\ThePicturesOfTheWholeTamoFamilyForEveryGameAndEveryYear", "C:\\...milyForEveryGameAndEveryYear"},
        // A short last folder after it: the system's own shortening in the middle.
        {"C:\\Games\\ThePicturesOfTheWholeTamoFamilyForEveryGameAndEveryYear\\Pics", "C:\\Games\\ThePicturesOfThe...\\Pics"},
    };
    const LanguageTexts& t = TextsFor("en");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        const GameWorld world = BuildWorld("");
        ASSERT_TRUE(world.faults.empty()) << world.faults.front();
        ASSERT_TRUE(files::MakeFolders(c.pictures));
        ASSERT_TRUE(reg::SetString(std::string(kMakerKey) + "\\CommonFiles", "Pictures", c.pictures));
        try {
            SetupRun run(evidence, c.pictures);
            const Look ready = run.LookAt(t.title, "ready");
            ExpectText(ready, kPathField, c.pictures);
            const auto extents = MeasureTexts(ready.window);
            ASSERT_TRUE(extents) << "no text extents";
            evidence.Keep("extents", ExtentsDump(*extents));
            const TextExtent* field = ExtentOf(*extents, kPathField);
            ASSERT_TRUE(field) << "the path field was not measured";
            EXPECT_TRUE(field->fits) << "the path field's text is cut";
            const Image want = Rendered(c.shown, *field);
            ASSERT_FALSE(want.Empty()) << "could not draw '" << c.shown << "'";
            evidence.Keep("path-field-due", want);
            const Area place = {field->place.left, field->place.top, want.Width(), want.Height()};
            Box shownBox, dueBox;
            const std::vector<bool> shownLetters = Letters(ready.image, place, shownBox);
            const std::vector<bool> dueLetters = Letters(want, {0, 0, want.Width(), want.Height()}, dueBox);
            EXPECT_TRUE(shownBox.right - shownBox.left == dueBox.right - dueBox.left &&
                        shownBox.bottom - shownBox.top == dueBox.bottom - dueBox.top && shownLetters == dueLetters)
                << "the path field does not read '" << c.shown << "' (its ink " << shownBox.Text() << ", due "
                << dueBox.Text() << ")";
            run.Close(t.title, "key:escape", 5);
        } catch (const CaseEnd& end) {
            ADD_FAILURE() << end.what();
        }
    }
}

}  // namespace
