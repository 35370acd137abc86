/*
 * Checks what a captured window shows against what it should show, and the installed files against
 * the program's own resources. Change lists are laid over a place table by Layout, and
 * ExpectPlaces scales the resulting rows to the dpi and compares them with the control states in a
 * Look. The pixel checks read the same Look's image and take their reference pictures from the
 * Oracle. Places and sizes are written in 96 dpi pixels and must match exactly there; at other
 * scales a small slack applies. Failures go to the running gtest case, and an ASSERT here leaves
 * the helper, not the test that called it.
 */
#include "tests/wine/e2e/lib/DialogChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <regex>

#include "install/InstallPlan.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Oracle.h"
#include "tests/wine/e2e/lib/Places.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"

namespace {

// A scaled figure may differ from the rounding here by the frame's own rounding.
constexpr int kScaleSlack = 2;

// Both ends count as near, so a slack of 0 asks for equality.
bool Near(long a, long b, int slack) { return a - b >= -slack && a - b <= slack; }

std::string Where(const Look& look) { return look.name + ": "; }

}  // namespace

// Rounds to the nearest pixel, halves away from zero. Division truncates toward zero, so a
// negative figure needs the half subtracted: at 120 dpi 6 gives (720 + 48) / 96 = 8 and -6 gives
// -8. At 96 dpi the figure comes back unchanged.
int Px(int pixels, int dpi) { return pixels >= 0 ? (pixels * dpi + 48) / 96 : (pixels * dpi - 48) / 96; }

// Scales the two edges and takes the size as their difference, so areas that touch at 96 dpi still
// touch at any scale. The width can therefore differ from the scaled width: x 2 and width 2 at 120
// dpi run from 3 to 5, which is 2 pixels, though Px(2, 120) is 3.
Area ScaledArea(int x, int y, int width, int height, int dpi) {
    const int left = Px(x, dpi), top = Px(y, dpi);
    return {left, top, Px(x + width, dpi) - left, Px(y + height, dpi) - top};
}

// Starts with every control of the table visible, enabled and at its table place, then applies the
// changes in their order. A change always sets both flags, so one meant to move a control also
// shows or hides it.
std::vector<Expected> Layout(Table table, const std::vector<Change>& changes) {
    std::vector<Expected> rows;
    auto add = [&](const auto& places) {
        for (const ControlPlace& p : places) rows.push_back({p.id, true, true, p.x, p.y, p.width, p.height});
    };
    if (table == Table::Main) add(kMainDialogPlaces);
    else add(kAboutDialogPlaces);
    EXPECT_FALSE(rows.empty()) << "the place table is empty";
    // There is no early exit on a match: if the table held an id twice, both rows would change.
    for (const Change& change : changes) {  // a later change wins
        bool found = false;
        for (Expected& row : rows) {
            if (row.id != change.id) continue;
            found = true;
            row.visible = change.visible;
            row.enabled = change.enabled;
            // The sign of x decides for both coordinates and that of width for both sizes; a
            // negative one keeps what the row had. A control can thus be hidden without restating
            // its place.
            if (change.x >= 0) row.x = change.x, row.y = change.y;
            if (change.width >= 0) row.width = change.width, row.height = change.height;
        }
        // A misspelt or outdated id would otherwise be dropped silently and the layout checked
        // without it. The remaining changes are still applied.
        EXPECT_TRUE(found) << "a change names control " << change.id << ", which the table lacks";
    }
    return rows;
}

namespace {

// Each moved control shown and enabled at its new corner.
void AddMoves(std::vector<Change>& changes, const ControlMove* begin, const ControlMove* end) {
    // The move carries no size, so width and height are left to Change's defaults. Because it sets
    // both flags to true, a move placed after a hiding change for the same control shows it again.
    for (const ControlMove* move = begin; move != end; ++move) changes.push_back({move->id, true, true, move->x, move->y});
}

// Reads the length from the array's type, so a move table that grows or shrinks needs no edit
// here.
template <std::size_t N>
void AddMoves(std::vector<Change>& changes, const ControlMove (&moves)[N]) {
    AddMoves(changes, moves, moves + N);
}

}  // namespace

// The hiding change stands before the start moves, as in the other lists: should a start move name
// the same control, the move would win and the control be expected visible.
std::vector<Change> NormalChanges() {
    std::vector<Change> changes = {{IDC_WEB_ADDRESS, false, true}};
    AddMoves(changes, kStartMoves);
    return changes;
}

// Three layers on the place table: the start moves, then the moves of this layout, which win where
// both name a control, and last the sentence.
std::vector<Change> NotFoundChanges() {
    std::vector<Change> changes = {{kOkButtonId, false, true}, {IDC_FOLDER_VALUE, false, true}};
    AddMoves(changes, kStartMoves);
    AddMoves(changes, kNotFoundMoves);
    const ControlPlace& s = kNotFoundSentence;
    // Gives a size as well as a corner, unlike the moves, so it must come after them to settle the
    // whole rectangle.
    changes.push_back({s.id, true, true, s.x, s.y, s.width, s.height});
    return changes;
}

// The OK and About buttons are expected both hidden and disabled, the labels hidden but still
// enabled. ExpectPlaces compares the two flags separately, so a button that is hidden but left
// enabled fails.
std::vector<Change> DoneChanges() {
    std::vector<Change> changes = {{kOkButtonId, false, false},       {IDC_FOLDER_LABEL, false, true},
                                   {IDC_REQUIRED_LABEL, false, true}, {IDC_AVAILABLE_LABEL, false, true},
                                   {IDC_FOLDER_VALUE, false, true},   {IDC_WEB_ADDRESS, false, true},
                                   {IDC_ABOUT_BUTTON, false, false}};
    AddMoves(changes, kStartMoves);
    AddMoves(changes, kDoneMoves);
    return changes;
}

// Everything of the done layout, with its own moves on top. The long message goes last so that its
// corner and size replace any earlier ones for that control.
std::vector<Change> OutcomeChanges() {
    std::vector<Change> changes = DoneChanges();
    AddMoves(changes, kOutcomeMoves);
    changes.push_back({kLongMessage.id, true, true, kLongMessage.x, kLongMessage.y, kLongMessage.width, kLongMessage.height});
    return changes;
}

// Looks in the untouched main table, without any Change. The result fits a window only for a
// control that its layout leaves at the table place; for a moved one, take the row from Layout. An
// unknown id fails the test and yields an empty area.
Area ControlArea(int id, int dpi) {
    for (const ControlPlace& p : kMainDialogPlaces)
        if (p.id == id) return ScaledArea(p.x, p.y, p.width, p.height, dpi);
    ADD_FAILURE() << "the place table has no control " << id;
    return {};
}

void ExpectPlaces(const Look& look, const std::vector<Expected>& rows, int dpi) {
    // With no rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const Expected& row : rows) {
        const ControlState* c = look.state.Control(row.id);
        // A missing control is reported and skipped, so one run names each wrong control instead
        // of stopping at the first.
        if (!c) {
            ADD_FAILURE() << Where(look) << "no control " << row.id;
            continue;
        }
        // The far edges are scaled and the size derived from them, by the same rule as ScaledArea.
        const int left = Px(row.x, dpi), top = Px(row.y, dpi);
        const int width = Px(row.x + row.width, dpi) - left, height = Px(row.y + row.height, dpi) - top;
        const int slack = dpi == 96 ? 0 : kScaleSlack;
        // Corner and size have a slack each, so at a scaled dpi the right edge may be off by up to
        // 4 pixels: 2 from the left edge and 2 from the width.
        const bool same = c->visible == row.visible && c->enabled == row.enabled && Near(c->place.left, left, slack) &&
                          Near(c->place.top, top, slack) && Near(c->place.right - c->place.left, width, slack) &&
                          Near(c->place.bottom - c->place.top, height, slack);
        EXPECT_TRUE(same) << Where(look) << "control " << row.id << " is " << c->visible << " " << c->enabled << " "
                          << c->place.left << " " << c->place.top << " " << c->place.right - c->place.left << " "
                          << c->place.bottom - c->place.top << " (visible enabled x y w h) at " << dpi
                          << " dpi, want " << row.visible << " " << row.enabled << " " << left << " " << top << " "
                          << width << " " << height;
    }
}

void ExpectClient(const Look& look, int width, int height, int dpi) {
    const int slack = dpi == 96 ? 0 : kScaleSlack;
    EXPECT_TRUE(Near(look.state.clientWidth, Px(width, dpi), slack) && Near(look.state.clientHeight, Px(height, dpi), slack))
        << Where(look) << "the client area is " << look.state.clientWidth << "x" << look.state.clientHeight << " at "
        << dpi << " dpi, want " << Px(width, dpi) << "x" << Px(height, dpi);
}

void ExpectText(const Look& look, int id, const std::string& text) {
    EXPECT_EQ(look.state.Text(id), text) << Where(look) << "control " << id;
}

void ExpectFocus(const Look& look, int id) { EXPECT_EQ(look.state.focus, id) << Where(look) << "the focus"; }

// The whole primary monitor, with the task bar's part included, read anew at each call.
RECT ScreenRect() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void ExpectCentred(const Look& inner, const RECT& outer) {
    const RECT& f = inner.state.frame;
    // The sum of two opposite edges is twice the centre, which avoids losing a half pixel to
    // division. A slack of 2 on the doubled figure is one pixel: a frame from 100 to 401 on a
    // screen 500 wide gives 501 - 500 = 1 and passes.
    const long dx = (f.left + f.right) - (outer.left + outer.right), dy = (f.top + f.bottom) - (outer.top + outer.bottom);
    EXPECT_TRUE(Near(dx, 0, 2) && Near(dy, 0, 2)) << Where(inner) << "not centred (doubled centres differ by " << dx
                                                  << "," << dy << ")";
}

void ExpectAvailableLine(const Look& look, const LanguageTexts& t, const std::string& pictures) {
    const std::string text = look.state.Text(1003);
    // One space here and one at the start of the pattern below: the line needs two spaces between
    // the label and the figure.
    const std::string head = std::string(t.available) + " ";
    std::smatch m;
    const std::regex form(" ([0-9]+) Kb(.*)");
    // Kept in a variable of its own because the match results point into this string and are read
    // further down. If the label is wrong it stays empty, which the pattern refuses, so both
    // faults end in the same message.
    const std::string rest = StartsWith(text, head) ? text.substr(head.size()) : "";
    if (!std::regex_match(rest, m, form)) {
        ADD_FAILURE() << Where(look) << "the available line reads '" << text << "', want '" << t.available
                      << "  <figure> Kb'";
        return;
    }
    const long long figure = std::atoll(m[1].str().c_str());
    // The second group takes whatever follows Kb. Below 11040 it must be exactly the low-space
    // text; from 11040 on it must be empty.
    EXPECT_EQ(m[2].str(), figure < 11040 ? t.low : "") << Where(look) << "the warning after " << figure << " Kb";
    // Others use the disk meanwhile, by gigabytes in seconds: the figure must lie within 2 % of
    // what the drive had free between the program's start and now.
    long long low = static_cast<long long>(files::FreeBytes(pictures) / 1000), high = low;
    // Widens the range to cover both readings, whichever is larger. Without a positive figure from
    // the start, the present reading alone serves as both ends.
    if (look.freeAtStart > 0) {
        low = std::min(low, static_cast<long long>(look.freeAtStart / 1000));
        high = std::max(high, static_cast<long long>(look.freeAtStart / 1000));
    }
    // A fiftieth is the 2 %: with 50000 to 60000 Kb free, figures from 49000 to 61200 pass.
    EXPECT_TRUE(figure >= low - low / 50 && figure <= high + high / 50)
        << Where(look) << "the line says " << figure << " Kb, the drive had " << low << " to " << high << " Kb free";
}

// Applies the checks one after another without stopping, so a single look can report several
// faults. The place check covers the main table's controls, the text checks the ids named here.
// Focus is not checked in this layout.
void ExpectNormalLayout(const Look& look, const LanguageTexts& t, const std::string& pictures, int dpi) {
    EXPECT_EQ(look.state.caption, t.title);
    ExpectClient(look, kMainClientWidth, kMainClientHeight, dpi);
    EXPECT_FALSE(look.state.minimised);
    EXPECT_TRUE(look.state.enabled) << Where(look) << "the dialog is disabled";
    ExpectCentred(look, ScreenRect());
    ExpectPlaces(look, Layout(Table::Main, NormalChanges()), dpi);
    ExpectText(look, 1, t.ok);
    ExpectText(look, 2, t.cancel);
    ExpectText(look, 1007, t.about);
    ExpectText(look, 1000, t.intro);
    ExpectText(look, 1001, t.folder);
    ExpectText(look, 1004, pictures);
    ExpectText(look, 1008, t.games);
    // The figure follows the label directly; any space between them has to be part of one of the
    // two texts.
    ExpectText(look, 1002, std::string(t.required) + kRequiredFigure);
    ExpectAvailableLine(look, t, pictures);
    // Popup, caption, system menu, modal frame, visible; no minimise or maximise box; its own
    // task-bar button.
    const unsigned long set = 0x80000000 | 0x00C00000 | 0x00080000 | 0x00000080 | 0x10000000, clear = 0x00030000;
    // All bits of the first mask must be present and none of the second. Other style bits are not
    // looked at.
    EXPECT_TRUE((look.state.style & set) == set && (look.state.style & clear) == 0) << Where(look) << "style " << std::hex
                                                                                   << look.state.style;
    EXPECT_TRUE(look.state.exStyle & 0x00040000) << Where(look) << "extended style " << std::hex << look.state.exStyle;
}

// The message is expected in English and Russian at once, so the language matters only for the
// About button. A language of "-" stands for none and expects the English word; it must not reach
// TextsFor.
void ExpectNotFoundLayout(const Look& look, const std::string& language, int dpi) {
    EXPECT_EQ(look.state.caption, kFixedTitle);
    ExpectFocus(look, 2);
    EXPECT_FALSE(look.state.minimised);
    EXPECT_TRUE(look.state.enabled);
    ExpectPlaces(look, Layout(Table::Main, NotFoundChanges()), dpi);
    ExpectText(look, 2, "OK");
    ExpectText(look, 1000, kNotFoundEnglish);
    ExpectText(look, 1001, kNotFoundRussian);
    ExpectText(look, 1002, kDownload);
    ExpectText(look, 1003, "");
    ExpectText(look, 1008, "");
    ExpectText(look, 1007, language == "-" ? "About" : TextsFor(language).about);
    // The web address is stacked above the empty space line it covers.
    std::string order;
    // Collects the two ids in the order the state lists its controls. Comparing the whole string
    // also fails when either is missing or listed twice.
    for (const ControlState& c : look.state.controls)
        if (c.id == 1003 || c.id == 1005) order += std::to_string(c.id) + " ";
    EXPECT_EQ(order, "1005 1003 ") << Where(look) << "the web address and the space line stack so";
    // The match covers the full text, so the control must hold one http or https address with a
    // dot in it and no spaces around it.
    EXPECT_TRUE(std::regex_match(look.state.Text(1005), std::regex("https?://[^[:space:]]+\\.[^[:space:]]+")))
        << Where(look) << "the web address reads '" << look.state.Text(1005) << "'";
}

void ExpectDoneLayout(const Look& look, const LanguageTexts& t, int dpi) {
    EXPECT_EQ(look.state.caption, t.title);
    ExpectFocus(look, 2);
    ExpectPlaces(look, Layout(Table::Main, DoneChanges()), dpi);
    ExpectText(look, 2, t.exit);
    ExpectText(look, 1000, t.done);
    ExpectText(look, 1008, t.games);
}

// Meant for looks taken at 96 dpi, as the scale is fixed below. The reason in the middle comes
// from elsewhere, so only the text around it is compared.
void ExpectOutcomeLayout(const Look& look, const LanguageTexts& t, const std::string& head, const std::string& tail) {
    ExpectFocus(look, 2);
    ExpectPlaces(look, Layout(Table::Main, OutcomeChanges()), 96);
    ExpectText(look, 2, t.exit);
    const std::string message = look.state.Text(1000);
    // The size must exceed both parts together. That demands a reason of at least one character,
    // and keeps head and tail from matching overlapping text in a short message.
    EXPECT_TRUE(StartsWith(message, head) && EndsWith(message, tail) && message.size() > head.size() + tail.size())
        << Where(look) << "the message reads '" << message << "', want '" << head << "<the reason>" << tail << "'";
    // Text that overflows its control is cut at the lower edge. Requiring the last 6 rows of the
    // area to be free of ink shows that the final line ended before it.
    const Box ink = DarkBox(look.image, {kLongMessage.x, kLongMessage.y, kLongMessage.width, kLongMessage.height});
    EXPECT_TRUE(!ink.none && ink.bottom < kLongMessage.y + kLongMessage.height - 6)
        << Where(look) << "the message reaches " << ink.Text() << ", it may be cut";
}

void ExpectPixel(const Look& look, int x, int y, Rgb colour) {
    // The point is tested before it is read, so a capture that came out too small gives a message
    // rather than a read outside the image.
    if (!look.image.Contains({x, y, 1, 1})) {
        ADD_FAILURE() << Where(look) << "no pixel (" << x << ", " << y << ")";
        return;
    }
    const Rgb got = look.image.At(x, y);
    EXPECT_EQ(got, colour) << Where(look) << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g)
                           << "," << int(got.b);
}

namespace {

// Finds the extent of one colour inside the area and compares its doubled centre with 2 * x. The
// slack is doubled too: 3 allows 1.5 pixels at 96 dpi, and 7 allows 3.5 at other scales.
// Vertically only the top is bounded; ink lower down is limited by the area alone.
void ExpectInkCentred(const Look& look, const Area& area, Rgb colour, const std::string& what, int x, int top, int dpi) {
    const Box box = InkBox(look.image, area, colour);
    if (box.none) {
        ADD_FAILURE() << Where(look) << "no " << what;
        return;
    }
    // A glyph's ink sits off its advance's centre by a share of its size.
    const int slack = dpi == 96 ? 3 : 3 + 2 * kScaleSlack;
    EXPECT_TRUE(Near(box.left + box.right, 2 * x, slack) && box.top >= top)
        << Where(look) << "the " << what << " spans " << box.Text() << ", want it centred on x = " << x << " below y = " << top;
}

}  // namespace

namespace {

// The mean length of the runs of ink pixels (nearer the text colour than the background) along
// the area's rows: a letter's stroke width.
double StrokeWidth(const Image& image, const Area& area, const DrawnColours& colours) {
    // The squared distance is enough, since two distances are only compared with each other.
    const auto distance = [](const Rgb& a, const Rgb& b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    long ink = 0, runs = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        bool inRun = false;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgb p = image.At(x, y);
            // Smoothed edge pixels count for the colour they are nearer to; a tie counts as
            // background.
            const bool isInk = distance(p, colours.text) < distance(p, colours.background);
            ink += isInk;
            // A run is counted at its first pixel, and the flag starts afresh on each row. A row
            // of two ink pixels, a gap and three more adds 5 to ink and 2 to runs, a mean of 2.5.
            runs += isInk && !inRun;
            inRun = isInk;
        }
    }
    // An area without ink gives 0, which is below any minimum stroke the caller asks for.
    return runs ? static_cast<double>(ink) / runs : 0;
}

}  // namespace

// The text, accent and background colours come from the caller, so the same probes serve whatever
// colours the window was drawn in. With painted false, the title and count line must be absent
// while the frame and badge are still required.
void ExpectDecorations(const Look& look, bool painted, int dpi, const DrawnColours& colours) {
    const int middle = (kFrame.left + kFrame.right) / 2;
    ExpectPixel(look, Px(middle, dpi), Px(kFrame.top, dpi), colours.text);        // the frame's top,
    ExpectPixel(look, Px(kFrame.right, dpi), Px(200, dpi), colours.text);         // right
    ExpectPixel(look, Px(middle, dpi), Px(kFrame.bottom, dpi), colours.text);     // and bottom side;
    ExpectPixel(look, Px(kFrame.left, dpi), Px(200, dpi), colours.background);   // its left side is open
    if (painted) {
        // The title and the count line have a band of 16 rows each, from 114 and from 131, so
        // neither can be measured in place of the other. The 33 rows used below span both bands
        // and the row between.
        ExpectInkCentred(look, ScaledArea(268, 114, 352, 16, dpi), colours.text, "painted title", Px(kTitleAnchor.x, dpi),
                         Px(kTitleAnchor.y, dpi), dpi);
        ExpectInkCentred(look, ScaledArea(268, 131, 352, 16, dpi), colours.text, "count line", Px(kCountAnchor.x, dpi),
                         Px(kCountAnchor.y, dpi), dpi);
        // Bold at every scale: its strokes measured 1.6, 2.3, 2.2 and 3.1 to 3.6 pixels wide at 96, 120,
        // 144 and 192 dpi; the raster face's 20-pixel strike, not emboldened, 2.5 at 192.
        const double stroke = StrokeWidth(look.image, ScaledArea(268, 114, 352, 33, dpi), colours);
        // The minimum grows with the scale: 1.3 pixels at 96 dpi, 1.625 at 120, 1.95 at 144 and
        // 2.6 at 192. The last lies just above the 2.5 of the plain strike.
        EXPECT_GE(stroke, 1.3 * dpi / 96) << Where(look) << "the painted title and count line are not bold: strokes "
                                          << stroke << " px wide";
    } else {
        EXPECT_TRUE(InkBox(look.image, ScaledArea(268, 114, 352, 33, dpi), colours.text).none)
            << Where(look) << "a title or count line is painted";
    }
    // The pen, 3 pixels at 96 dpi, reaches a pixel past the circle; as much more as it is wider.
    const int slack = dpi == 96 ? 1 : kScaleSlack + dpi / 96;
    const Box circle = InkBox(look.image, ScaledArea(535, 35, 80, 80, dpi), colours.accent);
    const int wl = Px(kBadgeCircle.left, dpi), wt = Px(kBadgeCircle.top, dpi);
    // The circle's right and bottom are exclusive edges, whereas an ink box names the last pixel
    // it holds, hence the one taken off after scaling.
    const int wr = Px(kBadgeCircle.right, dpi) - 1, wb = Px(kBadgeCircle.bottom, dpi) - 1;
    EXPECT_TRUE(!circle.none && Near(circle.left, wl, slack) && Near(circle.top, wt, slack) &&
                Near(circle.right, wr, slack) && Near(circle.bottom, wb, slack))
        << Where(look) << "the badge's circle spans " << circle.Text() << ", want " << wl << "," << wt << " to " << wr
        << "," << wb;
    const Area digitArea = ScaledArea(562, 60, 27, 33, dpi);
    ExpectInkCentred(look, digitArea, colours.accent, "badge's 9", Px(kBadgeNumberAnchor.x, dpi), Px(kBadgeNumberAnchor.y, dpi), dpi);
    // At least 22 pixels tall at 96 dpi, as the raster face's largest size draws it.
    const Box digit = InkBox(look.image, digitArea, colours.accent);
    // Both ends of the box are inclusive, so the height needs the added 1. At 192 dpi the digit
    // must be at least 44 pixels tall.
    EXPECT_TRUE(!digit.none && digit.bottom - digit.top + 1 >= Px(22, dpi))
        << Where(look) << "the badge's digit spans " << digit.Text() << ", want it at least " << Px(22, dpi) << " tall";
}

// Letters a font lacks are drawn as one repeated placeholder, which leaves few distinct ink
// shapes, while real text of some length has many. The area must therefore hold enough varied text
// to reach 20 shapes.
void ExpectGlyphs(const Look& look, const Area& area, const std::string& what) {
    const int shapes = ColumnShapes(look.image, area);
    EXPECT_GE(shapes, 20) << Where(look) << "the " << what << " is drawn with missing letters (ink of " << shapes
                          << " shapes)";
}

// Needs a look whose message and games labels stand at their table places and whose title is
// painted.
void ExpectTextsDrawn(const Look& look, int dpi) {
    ExpectGlyphs(look, ControlArea(IDC_MESSAGE_LABEL, dpi), "introduction");
    ExpectGlyphs(look, ControlArea(IDC_GAMES_LABEL, dpi), "games list");
    ExpectGlyphs(look, ScaledArea(268, 114, 352, 16, dpi), "painted title");
}

namespace {

// The client's pixels in the area once two captures a tenth of a second apart agree (within 5 s).
Image HeldStill(HWND window, const Area& area) {
    // Keeps the newest capture for the next comparison. If the area never settles, the last
    // capture is returned with no sign of it, and the caller's comparison has to show the
    // difference.
    Image last = CaptureClient(window).Crop(area);
    for (int i = 0; i < 50; ++i) {
        Sleep(100);
        Image now = CaptureClient(window).Crop(area);
        // Both images are already cropped, so the area compared starts at 0, 0.
        if (Differing(now, {0, 0, area.width, area.height}, last) == 0) return now;
        last = std::move(now);
    }
    return last;
}

}  // namespace

void ExpectRepaintsKeepPixels(const Look& look, Evidence& evidence, int dpi) {
    // The whole client area: the side picture with any thumbnails over it too.
    const Area painted = {0, 0, Px(kMainClientWidth, dpi), Px(kMainClientHeight, dpi)};
    // The look was taken as the layout appeared; the focus may still be on its way to the button
    // the layout leaves, so the first paint is the one that has held still.
    const Image first = HeldStill(look.window, painted);
    // Away from every painted text, over the title's middle, over the badge's edge, over four
    // cells of the grid; then all.
    const Area squares[] = {ScaledArea(500, 400, 20, 20, dpi), ScaledArea(430, 112, 20, 20, dpi),
                            ScaledArea(585, 60, 20, 20, dpi), ScaledArea(30, 200, 20, 20, dpi), {}};
    for (const Area& square : squares) {
        // The empty last entry has width 0 and selects the whole client area, for which
        // RedrawWindow takes a null rectangle.
        const RECT rect = {square.x, square.y, square.x + square.width, square.y + square.height};
        const bool whole = square.width == 0;
        // This only marks the part as needing paint; the window paints later, when it handles its
        // messages. Capturing without the wait below could compare the old pixels with themselves.
        ASSERT_TRUE(RedrawWindow(look.window, whole ? nullptr : &rect, nullptr, RDW_INVALIDATE | RDW_ERASE));
        EXPECT_TRUE(WaitPainted(look.window, kWindowWait)) << Where(look) << "the repaint did not end";
        // Held still: the thumbnails follow the side picture's paint, which validated its part.
        const Image again = CaptureSettled(look.window, kWindowWait);
        evidence.Keep(look.name + "-repainted-" + std::to_string(&square - squares), again);
        // The whole client area is compared after each square, not just the square, which catches
        // drawing that strays outside the invalidated part. The reference stays the first capture,
        // so small changes cannot add up unnoticed from one repaint to the next.
        EXPECT_EQ(Differing(again, painted, first), 0)
            << Where(look) << "pixels changed by repainting "
            << (whole ? "the whole client area" : "the square at " + std::to_string(square.x) + "," + std::to_string(square.y));
    }
}

namespace {

// Columns of the area exactly like the one before them: a plain copy stretched by a non-whole
// factor repeats one column in every few (at 120 dpi one in five); a filtered one blends them.
int RepeatedColumns(const Image& image, const Area& area) {
    // Starts at the second column, as the first has no neighbour inside the area. Flat parts of a
    // picture count as repeats too, so callers need to allow for a few.
    int repeated = 0;
    for (int x = area.x + 1; x < area.x + area.width; ++x) {
        bool same = true;
        for (int y = area.y; same && y < area.y + area.height; ++y) same = image.At(x, y) == image.At(x - 1, y);
        repeated += same;
    }
    return repeated;
}

}  // namespace

// At 96 dpi and its whole multiples the result is predictable to the pixel and is compared
// exactly, at 192 dpi with each pixel doubled. In between, the outcome depends on the filter, so
// an error bound and a smoothness check take its place.
void ExpectSidePicture(const Look& look, int dpi) {
    const Image& side = Oracle::Get().Side();
    const Area area = ScaledArea(5, 5, 259, 444, dpi);
    if (dpi == 96) {
        EXPECT_EQ(Differing(look.image, area, side), 0) << Where(look) << "the side picture differs in pixels";
    } else if (dpi % 96 == 0) {
        EXPECT_EQ(Differing(look.image, area, side.Repeated(dpi / 96)), 0) << Where(look) << "the side picture at " << dpi;
    } else {
        const double error = RmsError(look.image, area, side.Stretched(area.width, area.height));
        EXPECT_LT(error, 0.08) << Where(look) << "the side picture at " << dpi << " dpi is not the resource's stretched";
        // The resource repeats no column; smoothed, the stretched picture does not either.
        const int repeated = RepeatedColumns(look.image, area);
        // At 120 dpi the area is 324 columns wide for 259 of the resource. A plain copy would
        // repeat about 65 of them; the limit is 324 / 50 = 6.
        EXPECT_LT(repeated, area.width / 50) << Where(look) << "the side picture at " << dpi << " dpi is stretched without "
                                             << "smoothing: " << repeated << " of its columns repeat the one before";
    }
}

// Expects the finished grid of 84 thumbnails; for one still being filled there is ExpectProgress.
void ExpectThumbnails(const Look& look, int dpi) {
    const Oracle& oracle = Oracle::Get();
    if (dpi != 96) {
        // The grid covers the side picture as the picture is scaled: its place, its size scaled whole.
        const int origin = Px(kGridOrigin.x, dpi);
        const Area area = {origin, origin, Px(kThumbColumns * kThumbSize, dpi), Px(12 * kThumbSize, dpi)};
        const Image grid = oracle.ThumbnailGrid().Stretched(area.width, area.height);
        EXPECT_LT(RmsError(look.image, area, grid), 0.1) << Where(look) << "the thumbnails at " << dpi << " dpi are not the strips'";
        // The picture's last columns and rows too: no strip of it beside or below the grid.
        const int edge = Px(4, dpi);
        // A thin uncovered strip would hardly move the error averaged over the whole grid, so the
        // last 4 columns and rows, scaled, are measured on their own.
        const Area strips[] = {{area.x + area.width - edge, area.y, edge, area.height},
                               {area.x, area.y + area.height - edge, area.width, edge}};
        for (const Area& strip : strips) {
            // The strip is in client coordinates; the reference image starts at the grid's corner,
            // so that corner is subtracted before cropping.
            const double error = RmsError(look.image, strip, grid.Crop({strip.x - area.x, strip.y - area.y, strip.width, strip.height}));
            EXPECT_LT(error, 0.1) << Where(look) << "the side picture shows beside or below the grid at " << strip.x << ","
                                  << strip.y << " (" << strip.width << " x " << strip.height << ")";
        }
        return;
    }
    // Gathers the numbers of all differing cells into one message, which shows a pattern such as a
    // missing row at a glance.
    std::string cells;
    for (int n = 0; n < 84; ++n) {
        if (Differing(look.image, ThumbCell(n), oracle.Thumbnail(n)) != 0) {
            cells += " " + std::to_string(n);
        }
    }
    EXPECT_EQ(cells, "") << Where(look) << "the thumbnails differ in the cells";
}

// Cells count from 0, left to right and then down. The result is in 96 dpi client pixels and is
// not checked against the grid's end.
Area ThumbCell(int n) {
    return {kGridOrigin.x + kThumbSize * (n % kThumbColumns), kGridOrigin.y + kThumbSize * (n / kThumbColumns), kThumbSize,
            kThumbSize};
}

void ExpectBarWhite(const Look& look, int dpi) {
    // As far as the clearing reaches.
    const Area bar = ScaledArea(kBar.left, kBar.top, kBarLength + kClearBarExtra, kBar.bottom - kBar.top, dpi);
    EXPECT_TRUE(AllOf(look.image, bar, kWhiteRgb)) << Where(look) << "the bar is not white";
}

// Here drawn is a count: with 3, cells 0 to 2 must be thumbnails and cell 3 still the side
// picture. It has to be below 84 so that the next cell lies within the grid. For looks at 96 dpi.
void ExpectProgress(const Look& look, int drawn) {
    const Oracle& oracle = Oracle::Get();
    for (int n = 0; n < drawn; ++n) {
        EXPECT_EQ(Differing(look.image, ThumbCell(n), oracle.Thumbnail(n)), 0) << Where(look) << "thumbnail " << n;
    }
    Area within = ThumbCell(drawn);  // the same cell of the side picture
    // Turns client coordinates into the side picture's own, which works because the grid and the
    // picture share their top left corner.
    within.x -= kGridOrigin.x;
    within.y -= kGridOrigin.y;
    EXPECT_EQ(Differing(look.image, ThumbCell(drawn), oracle.Side().Crop(within)), 0)
        << Where(look) << "the cell after the last thumbnail is not the side picture";
    ExpectBarWhite(look, 96);  // cleared: no red stub of the bar stays
}

void ExpectIcon(const Image& image, const std::string& name, int x, int y, int size) {
    EXPECT_EQ(IconDiffering(image, x, y, size), 0) << name << " differs from icon 128";
}

// Keeps the plan's order and pairs each strip with its file name: picture 849 becomes pi0849tamo.
std::vector<PlanFile> PlanFiles() {
    std::vector<PlanFile> plan;
    for (const PlanStep& step : kInstallPlan) {
        char name[16];
        std::snprintf(name, sizeof name, "pi%04dtamo", step.picture);
        plan.push_back({step.strip, name});
    }
    return plan;
}

// Groups 0 to 3 give c0808.txt, c0908.txt, c1008.txt and c1108.txt.
std::string ListFileName(int group) {
    char name[16];
    std::snprintf(name, sizeof name, "c%02d08.txt", 8 + group);
    return name;
}

// Builds 21 numbers of four digits with nothing between them, then 252 letters, 336 bytes in all.
// Group 0 runs from 0849 to 0869 and group 3 from 1149 to 1169, so the width of four holds
// throughout.
std::string ListFileContent(int group) {
    std::string content;
    for (int i = 0; i < 21; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", 849 + 100 * group + i);
        content += number;
    }
    return content + std::string(252, 'o');
}

// Rebuilds each expected file and compares it whole. The file named by kept must still have
// keptContent; a name outside the plan, such as an empty one, means every picture is compared with
// its strip.
void ExpectPicturesInstalled(const std::string& folder, const std::string& kept, const std::string& keptContent) {
    const Oracle& oracle = Oracle::Get();
    // Without the resources there is nothing to compare with, and each picture would be reported
    // as wrong for the same cause.
    ASSERT_TRUE(oracle.Ready()) << "the program's resources could not be read";
    std::string wrong;
    for (const PlanFile& file : PlanFiles()) {
        const std::string content = files::Read(folder + "\\" + file.name);
        if (file.name == kept) {
            EXPECT_EQ(content, keptContent) << file.name << ", which could not be written, was changed";
        } else if (content != oracle.PictureFile(file.strip)) {
            wrong += " " + file.name;
        }
    }
    EXPECT_EQ(wrong, "") << "pictures missing or not as their strips say";
    for (int group = 0; group < 4; ++group) {
        EXPECT_EQ(files::Read(folder + "\\" + ListFileName(group)), ListFileContent(group)) << ListFileName(group);
    }
    // The 84 pictures of four groups of 21 and the 4 list files. The count also exposes anything
    // extra, such as a temporary file left behind, which the comparisons by name would miss.
    EXPECT_EQ(files::Names(folder).size(), 88u) << "files in the pictures folder";
}
