// Texts at every display scale, measured in their own fonts inside the dialog's process: in each
// language's ready layout every text is in one face, its font grows with the scale (within a
// tenth of its height at 96 dpi times dpi/96), none is cut, none meets another, and the folder
// label ends short of the path beside it. And the path field with a last folder too long for it: both ends readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"
#include "res/resource.h"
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

// A text's ink, down the rows of its lines (from its control's top, textHeight rows): its first
// and last dark row, and the longest run of blank rows between two dark ones, the gap between
// its lines.
struct Ink {
    bool none = true;
    int top = 0, bottom = 0, lineGap = 0;
};

Ink InkOf(const Image& image, const TextExtent& e) {
    Ink ink;
    int blank = 0;
    const int bottom = std::min<int>(e.place.top + e.textHeight, image.Height());
    for (int y = std::max<int>(e.place.top, 0); y < bottom; ++y) {
        bool dark = false;
        for (int x = std::max<int>(e.place.left, 0); x < std::min<int>(e.place.right, image.Width()) && !dark; ++x) {
            const Rgb p = image.At(x, y);
            dark = 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b < 127.5;  // as DarkBox counts
        }
        if (!dark) {
            ++blank;
            continue;
        }
        if (ink.none) ink.top = y;
        if (!ink.none) ink.lineGap = std::max(ink.lineGap, blank);
        ink.none = false;
        ink.bottom = y;
        blank = 0;
    }
    return ink;
}

// Texts one above the other, each pair in the order read: none touches the next, and where the
// next is another paragraph the blank between them is clearly more than between a text's own
// lines: twice the widest of those, in any of the texts, and 8 px at 96 dpi at the least.
struct Stacked {
    int upper, lower;
    bool paragraphs;
};

void ExpectParagraphsApart(const Image& image, const std::vector<TextExtent>& extents,
                           const std::vector<Stacked>& pairs, int dpi, Evidence& evidence) {
    int lineGap = 0;
    std::string report;
    for (const Stacked& pair : pairs) {
        for (int id : {pair.upper, pair.lower}) {
            if (const TextExtent* e = ExtentOf(extents, id)) lineGap = std::max(lineGap, InkOf(image, *e).lineGap);
        }
    }
    const int apart = std::max(2 * lineGap, Px(8, dpi));
    for (const Stacked& pair : pairs) {
        const TextExtent* upper = ExtentOf(extents, pair.upper);
        const TextExtent* lower = ExtentOf(extents, pair.lower);
        ASSERT_TRUE(upper && lower) << pair.upper << " or " << pair.lower << " not measured";
        const Ink above = InkOf(image, *upper), below = InkOf(image, *lower);
        ASSERT_FALSE(above.none || below.none) << pair.upper << " or " << pair.lower << " shows no letters";
        const int gap = below.top - above.bottom - 1;
        report += std::to_string(pair.upper) + " to " + std::to_string(pair.lower) + ": " + std::to_string(gap) +
                  " px blank (lines " + std::to_string(lineGap) + " px apart)\n";
        EXPECT_GE(gap, Px(2, dpi)) << pair.upper << " touches " << pair.lower << ": " << gap << " px apart";
        if (pair.paragraphs) {
            EXPECT_GE(gap, apart) << "the paragraphs " << pair.upper << " and " << pair.lower << " are " << gap
                                        << " px apart, their lines " << lineGap << " px: they read as one";
        }
    }
    evidence.Keep("gaps", report);
    std::printf("%s", report.c_str());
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
        // The introduction, the folder label and the two space lines: three paragraphs and a list.
        ExpectParagraphsApart(ready.image, *extents,
                              {{IDC_MESSAGE_LABEL, IDC_FOLDER_LABEL, true},
                               {IDC_FOLDER_LABEL, IDC_REQUIRED_LABEL, true},
                               {IDC_REQUIRED_LABEL, IDC_AVAILABLE_LABEL, false}},
                              row.dpi, evidence);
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

// The layout without a game, the same in every language: the English sentence, the Russian one,
// the download sentence and the web address, each a paragraph of its own.
class NotFoundScale : public TextScale {};

TEST_P(NotFoundScale, Layout) {
    const ScaleRow& row = GetParam();
    ASSERT_EQ((RunGroup{"C.UTF-8", row.dpi}), CurrentGroup()) << "the case runs in another group than this run's";
    const GameWorld world = BuildWorld("no-maker-key");
    ASSERT_TRUE(world.faults.empty()) << world.faults.front();
    try {
        SetupRun run(evidence, world.pictures);
        const Look look = run.LookAt(kFixedTitle, "not-found");
        const auto extents = MeasureTexts(look.window);
        ASSERT_TRUE(extents) << "no text extents";
        evidence.Keep("extents", ExtentsDump(*extents));
        ExpectTextsWhole(*extents, "not-found");
        ExpectParagraphsApart(look.image, *extents,
                              {{IDC_MESSAGE_LABEL, IDC_FOLDER_LABEL, true},
                               {IDC_FOLDER_LABEL, IDC_REQUIRED_LABEL, true},
                               {IDC_REQUIRED_LABEL, IDC_WEB_ADDRESS, true}},
                              row.dpi, evidence);
        run.Close(kFixedTitle, "key:escape", 1);
    } catch (const CaseEnd& end) {
        ADD_FAILURE() << end.what();
    }
}

std::vector<ScaleRow> NotFoundRows() {
    std::vector<ScaleRow> rows;
    for (int dpi : {96, 120, 144, 192}) rows.push_back({"-", dpi});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Heights, NotFoundScale, ::testing::ValuesIn(NotFoundRows()),
                         [](const ::testing::TestParamInfo<ScaleRow>& info) { return "at_" + std::to_string(info.param.dpi); });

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
