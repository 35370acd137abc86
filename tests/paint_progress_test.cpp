/*
 * Checks what the progress window draws by comparing the text entries that a recording canvas
 * writes for its drawing calls. PaintProgressOn first draws the frame and then what the mode asks
 * for: a thumbnail with the bar, the decorations, or a cleared bar. The kit carries the bar's
 * right edge and the current thumbnail row from one call to the next, so the order of calls
 * affects the outcome. Both are kept in 96-dpi figures and scaled as they are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/PaintProgress.h"
#include "doubles/RecordingGraphics.h"
#include "texts/TextTable.h"

namespace {

// Three sides: top, right and bottom. No line runs back to the start at 266,7.
const std::vector<std::string> kFrame = {
    "select pen 2 000000", "move 266,7", "line 623,7", "line 623,448", "line 266,448",
};

// The record and the kit as the start sequence leaves them in the normal layout.
class Painter : public ::testing::Test {
protected:
    void SetUp() override {
        kit.framePen = graphics.MakePen(2, 0x000000);
        kit.badgePen = graphics.MakePen(3, 0x0000FF);
        kit.titleFont = graphics.MakeFont({10, 700, "MS Sans Serif"});
        kit.badgeFont = graphics.MakeFont({40, 700, "MS Sans Serif"});
        kit.memorySurface = graphics.MakeSurface();
        kit.accentBrush = graphics.MakeBrush(0x0000FF);
        kit.backgroundBrush = graphics.MakeBrush(0xFFFFFF);
        // Left and right are equal, so the bar begins empty; painting moves the right edge.
        kit.progressRect = {291, 280, 291, 290};
    }

    // What one call drew, without the frame and the canvas's own entries.
    std::vector<std::string> Paint(int index, PaintMode mode) {
        graphics.Log().entries.clear();
        {
            // The inner block ends the canvas's life before the log is copied, which is what puts
            // "canvas released" at the end.
            auto canvas = graphics.ClientCanvas();
            PaintProgressOn(kit, state.texts, state.run.progressFraction, *canvas, index, mode);
        }
        std::vector<std::string> drawn = graphics.Log().entries;
        EXPECT_EQ(drawn.front(), "canvas");
        EXPECT_EQ(drawn.back(), "canvas released");
        EXPECT_TRUE(std::equal(kFrame.begin(), kFrame.end(), drawn.begin() + 1)) << "the frame comes first";
        return {drawn.begin() + 1 + kFrame.size(), drawn.end() - 1};
    }

    std::string StretchOf(int index, PaintMode mode = PaintMode::Thumbnail) {
        for (const std::string& entry : Paint(index, mode)) {
            // rfind with position 0 tests for a prefix. An empty result means that no picture was
            // drawn.
            if (entry.rfind("stretch ", 0) == 0) return entry;
        }
        return "";
    }

    RecordingGraphics graphics;
    SetupStateRecord state;
    DrawingKit kit;
};

}  // namespace

TEST_F(Painter, ThumbnailsFillSevenColumnsRowByRowOverTheSidePicture) {
    std::map<int, std::string> cells;
    // Must run in rising order, because the row comes from kit.thumbRowTop and not from the index.
    // Columns and rows are 37 pixels apart: index 83 is column 6 of row 11, at 5 + 222 = 227 and 5
    // + 407 = 412. Twelve rows leave the record at 444.
    for (int index = 0; index < 84; ++index) cells[index] = StretchOf(index);
    EXPECT_EQ(cells[0], "stretch surface 0,0,48,48 -> 5,5,42,42");
    EXPECT_EQ(cells[6], "stretch surface 0,0,48,48 -> 227,5,264,42");
    EXPECT_EQ(cells[7], "stretch surface 0,0,48,48 -> 5,42,42,79");
    EXPECT_EQ(cells[83], "stretch surface 0,0,48,48 -> 227,412,264,449");
    EXPECT_EQ(kit.thumbRowTop, 12 * 37);
}

TEST_F(Painter, BarLengthIsTheTruncatedShareOfItsFullLength) {
    struct Case {
        float fraction;
        const char* fill;
    };
    // The full length is 310: half gives 155, so the bar ends at 291 + 155 = 446.
    const Case cases[] = {
        {0.5f, "fill 291,280,446,290 brush 0000FF"},
        {0.999f, "fill 291,280,600,290 brush 0000FF"},  // 309.69 is cut, not rounded
        {0.0f, "fill 291,280,291,290 brush 0000FF"},     // an empty rectangle: nothing shows
    };
    for (const Case& c : cases) {
        state.run.progressFraction = c.fraction;
        const std::vector<std::string> drawn = Paint(1, PaintMode::Thumbnail);
        EXPECT_EQ(drawn.back(), c.fill);
    }
}

TEST_F(Painter, ShorterLaterBarErasesNothing) {
    state.run.progressFraction = 0.5f;
    Paint(0, PaintMode::Thumbnail);
    state.run.progressFraction = 0.25f;
    const std::vector<std::string> drawn = Paint(1, PaintMode::Thumbnail);
    // 0.25 of 310 is 77.5, cut to 77, hence 368. No fill covers the part from there to 446, so the
    // earlier pixels remain.
    EXPECT_EQ(drawn, (std::vector<std::string>{"stretch surface 0,0,48,48 -> 42,5,79,42",
                                               "fill 291,280,368,290 brush 0000FF"}));
}

TEST_F(Painter, ClearBarPaintsPastAFullBarInWhiteWhateverItsState) {
    // Empty, half and full. The fill ends at 611, ten pixels past the 601 of a full bar.
    for (int right : {291, 446, 601}) {
        kit.progressRect.right = right;
        EXPECT_EQ(Paint(1, PaintMode::ClearBar), (std::vector<std::string>{"fill 291,280,611,290 brush FFFFFF"}));
    }
}

TEST_F(Painter, DecorationsDrawTitleCountThenTheDigitInItsCircle) {
    state.texts.texts[static_cast<std::size_t>(TextId::TitleText)] = TableText(0, TextId::TitleText);
    state.texts.texts[static_cast<std::size_t>(TextId::CountText)] = TableText(0, TextId::CountText);
    // The circle is drawn after the digit, so it needs the hollow brush: a filled ellipse would
    // cover the 9.
    EXPECT_EQ(Paint(1, PaintMode::Decorations),
              (std::vector<std::string>{
                  "transparent background", "align centre top", "select font 10 700 MS Sans Serif",
                  "text colour 000000", "text 440,115 The additional pictures Tamo King Setup",
                  "text 445,132 84 pictures.", "text colour 0000FF", "select font 40 700 MS Sans Serif",
                  "text 575,58 9", "select pen 3 0000FF", "select hollow brush", "ellipse 550,50,600,100"}));
}

TEST_F(Painter, EmptyTextsAndMissingFontsDrawNothingOfTheirOwn) {
    kit.titleFont.reset();
    kit.badgeFont.reset();
    // The font selections and both texts vanish, while the colours, the digit and the circle stay;
    // the 9 does not come from the text record.
    EXPECT_EQ(Paint(1, PaintMode::Decorations),
              (std::vector<std::string>{"transparent background", "align centre top", "text colour 000000",
                                        "text colour 0000FF", "text 575,58 9", "select pen 3 0000FF",
                                        "select hollow brush", "ellipse 550,50,600,100"}));
}

// At 144 dpi every figure is half as large again; the thumbnail cells' edges too (56 and 55
// pixels wide, as 37 and 74 scale), and the bar keeps its 96-dpi figures in the record.
TEST_F(Painter, AtAnotherScaleEveryFigureIsScaledAndTheRecordKeepsItsOwn) {
    kit.dpi = 144;
    graphics.Log().entries.clear();
    {
        auto canvas = graphics.ClientCanvas();
        state.run.progressFraction = 0.5f;
        // The kit is fresh, so index 7 opens the first row here and not the second: it lands at
        // 5,5, which scales to 8,8.
        PaintProgressOn(kit, state.texts, state.run.progressFraction, *canvas, 7, PaintMode::Thumbnail);
        PaintProgressOn(kit, state.texts, state.run.progressFraction, *canvas, 8, PaintMode::Thumbnail);
        PaintProgressOn(kit, state.texts, state.run.progressFraction, *canvas, kNoThumbnail, PaintMode::Decorations);
    }
    const std::vector<std::string>& drawn = graphics.Log().entries;
    // Halves round up: 291 becomes 436.5 and then 437. Three calls share the log, so the entries
    // are looked up one by one.
    for (const char* entry : {"move 399,11", "line 935,11", "line 935,672", "line 399,672",
                              "stretch surface 0,0,48,48 -> 8,8,64,64", "stretch surface 0,0,48,48 -> 64,8,119,64",
                              "fill 437,420,669,435 brush 0000FF", "text 863,87 9", "ellipse 825,75,900,150"}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), entry), drawn.end()) << entry;
    }
    EXPECT_EQ(kit.progressRect.right, 446);
    EXPECT_EQ(kit.thumbRowTop, 37);
}

// The frame's and the badge's pens are as much thicker as the scale is larger, 2 and 3 pixels
// at 96 dpi, rounded to whole pixels.
TEST(PaintPens, ThePensFollowTheScale) {
    struct Case {
        int dpi;
        const char* frame;
        const char* badge;
    };
    // At 120 dpi the factor is 1.25: 2.5 rounds to 3 and 3.75 to 4.
    const Case cases[] = {
        {96, "create pen 2 000000", "create pen 3 0000FF"},
        {120, "create pen 3 000000", "create pen 4 0000FF"},
        {144, "create pen 3 000000", "create pen 5 0000FF"},
        {192, "create pen 4 000000", "create pen 6 0000FF"},
    };
    for (const Case& c : cases) {
        RecordingGraphics graphics;
        DrawingKit kit;
        kit.dpi = c.dpi;
        MakePens(kit, graphics);
        EXPECT_EQ(graphics.Log().entries, (std::vector<std::string>{c.frame, c.badge})) << c.dpi << " dpi";
    }
}
