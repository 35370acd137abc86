/*
 * Runs the dialog on a recording window and checks that what screen readers are told agrees with
 * what is laid out and painted at that moment. A test builds a DialogRig, calls Start for the
 * first layout, sets hooks on the window and then calls OnOK, which carries out the whole run
 * before it returns. The hooks for notices, focus and value changes therefore are the only view of
 * states that last just during the run. FaultyFiles around the real files brings about a skipped
 * file or a stopped run. The remaining tests check places, announcement steps and high contrast
 * colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/AccessibleItems.h"
#include "app/PaintProgress.h"
#include "app/RunOutcome.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "texts/TextTable.h"

namespace {

// One of each painted item that Code tells apart. An item missing here would be passed over by the
// value check in the roles test.
constexpr PaintedItem kPaintedItems[] = {PaintedItem::TitleLine, PaintedItem::CountLine, PaintedItem::Badge,
                                         PaintedItem::ThumbnailGrid, PaintedItem::Bar};

// IntRect has no comparison of its own; as a list in the order left, top, right, bottom it can be
// compared whole.
std::vector<int> Corners(const IntRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// What the recording window shows of a control, as the dialog's window answers it.
ControlShown ShownIn(RecordingWindow& window) {
    // The function returned refers to window and must not outlive it.
    return [&window](int id) { return window.ControlShown(id); };
}

// Asks the state and window afresh at each call, so a call from a hook gives the children of that
// moment.
std::vector<AccessibleChild> ChildrenOf(DialogRig& rig) { return ReadableChildren(rig.state, ShownIn(rig.window)); }

// A child's top left corner where the layout has it now.
std::pair<int, int> TopLeft(DialogRig& rig, const AccessibleChild& child) {
    // A controlId of 0 marks a painted item, whose place comes from DescribePainted; the others
    // are looked up in the window.
    if (child.controlId == 0) {
        const IntRect at = DescribePainted(rig.state, rig.kit.dpi, child.painted).location;
        // Top comes first so that pairs compare in reading order: the title line at (115, 266)
        // precedes the count line at (132, 267).
        return {at.top, at.left};
    }
    const RecordingWindow::Control& control = rig.window.At(child.controlId);
    return {control.y, control.x};
}

// Painted items have no control number. Negative codes let them stand in one list with controls
// without being taken for one.
constexpr int kGridItem = -1, kBadge = -2, kTitle = -3, kCount = -4, kBarItem = -5;

int Code(const AccessibleChild& child) {
    if (child.controlId != 0) return child.controlId;
    switch (child.painted) {
        case PaintedItem::ThumbnailGrid: return kGridItem;
        case PaintedItem::Badge: return kBadge;
        case PaintedItem::TitleLine: return kTitle;
        case PaintedItem::CountLine: return kCount;
        case PaintedItem::Bar: return kBarItem;
    }
    // An item the switch does not know gets 0, which no expected list holds, so the comparison
    // fails instead of passing unnoticed.
    return 0;
}

std::vector<int> Codes(const std::vector<AccessibleChild>& children) {
    std::vector<int> codes;
    for (const AccessibleChild& child : children) codes.push_back(Code(child));
    return codes;
}

}  // namespace

// Each layout's readers find what it shows, top to bottom and left to right as it shows it: no
// empty or hidden control, no item that is not painted, never the side picture (the grid over
// it is read once there are thumbnails). While the error box of a stop is up, the bar and the
// ready details are still shown.
TEST(AccessibleItems, ReadersFindWhatEachLayoutShowsInReadingOrder) {
    PosixFiles posix;
    FaultyFiles held(posix);
    held.refused = {"pi0860tamo"};
    FaultyFiles full(posix);
    full.failWrite = 32;  // the 31st picture: the first list file was the 22nd write
    const std::vector<int> ready = {IDC_GAMES_LABEL,    kBadge,           kTitle,          kCount,
                                    IDC_MESSAGE_LABEL,  IDC_FOLDER_LABEL, IDC_FOLDER_VALUE, IDC_REQUIRED_LABEL,
                                    IDC_AVAILABLE_LABEL, kOkButtonId,     kCancelButtonId, IDC_ABOUT_BUTTON};
    // Against the ready layout, the folder and space lines, OK and About are gone, and the grid
    // has come in at the front.
    const std::vector<int> after = {kGridItem, IDC_GAMES_LABEL, kBadge, kTitle, kCount, IDC_MESSAGE_LABEL, kCancelButtonId};
    std::vector<int> duringBox = ready;
    duringBox.insert(duringBox.begin(), kGridItem);
    // The last three entries are OK, Exit and About, so this puts the bar directly after the space
    // lines. The grid inserted before it does not matter, as the place is counted from the end.
    duringBox.insert(duringBox.end() - 3, kBarItem);
    struct Case {
        const char* name;
        GameSetup setup;
        Files* files;
        bool run;
        std::vector<int> children;
    };
    const Case cases[] = {
        {"ready", {}, nullptr, false, ready},
        {"not found", {false}, nullptr, false,
         {kBadge, IDC_MESSAGE_LABEL, IDC_FOLDER_LABEL, IDC_REQUIRED_LABEL, IDC_WEB_ADDRESS, kCancelButtonId,
          IDC_ABOUT_BUTTON}},
        {"finished", {}, nullptr, true, after},
        {"a skipped file", {}, &held, true, after},
        {"stopped", {}, &full, true, after},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup, c.files);
        rig.Start();
        std::vector<int> atBox;
        // Sampled inside the hook because the bar is cleared once the box is closed; after OnOK
        // returns this list could no longer be had.
        rig.window.onNotice = [&] { atBox = Codes(ChildrenOf(rig)); };
        if (c.run) rig.dialog.OnOK();
        const std::vector<AccessibleChild> children = ChildrenOf(rig);
        EXPECT_EQ(Codes(children), c.children);
        // Compares neighbours, so it starts at the second child. The list of codes above fixes
        // which children there are; this ties their order to the actual places.
        for (std::size_t at = 1; at < children.size(); ++at) {
            EXPECT_LE(TopLeft(rig, children[at - 1]), TopLeft(rig, children[at])) << "child " << at + 1;
        }
        if (c.files == &full) EXPECT_EQ(atBox, duringBox) << "while the error box is up";
    }
}

TEST(AccessibleItems, RolesAndNamesAreThePaintedTextsInTheDialogsLanguage) {
    // The setup with "4" gives the Russian texts, which the text table holds at index 1.
    DialogRig rig({true, true, true, true, "4"});
    rig.Start();
    const AccessibleElement title = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::TitleLine);
    EXPECT_EQ(title.role, AccessibleRole::StaticText);
    EXPECT_EQ(title.name, "Установка дополнительных картинок для игры");
    const AccessibleElement count = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::CountLine);
    EXPECT_EQ(count.role, AccessibleRole::StaticText);
    EXPECT_EQ(count.name, TableText(1, TextId::CountText));
    const AccessibleElement badge = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Badge);
    EXPECT_EQ(badge.role, AccessibleRole::Graphic);
    EXPECT_EQ(badge.name, "9");
    EXPECT_EQ(DescribePainted(rig.state, rig.kit.dpi, PaintedItem::ThumbnailGrid).role, AccessibleRole::Graphic);
    const AccessibleElement bar = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Bar);
    EXPECT_EQ(bar.role, AccessibleRole::ProgressBar);
    EXPECT_EQ(bar.name, title.name) << "the bar is named for the installation it measures";
    for (PaintedItem item : kPaintedItems) {
        // Compares two truths: the bar must have a value, and the other four items must have none.
        EXPECT_TRUE(DescribePainted(rig.state, rig.kit.dpi, item).value.empty() == (item != PaintedItem::Bar));
    }
}

// What is painted in each layout is visible, nothing else; the grid counts what it shows.
TEST(AccessibleItems, EachLayoutShowsOnlyWhatItPaints) {
    PosixFiles posix;
    FaultyFiles held(posix);
    held.refused = {"pi0860tamo"};
    FaultyFiles full(posix);
    full.failWrite = 32;  // the 31st picture: the first list file was the 22nd write
    struct Case {
        const char* name;
        GameSetup setup;
        Files* files;
        bool run;
        bool texts;  // title and count lines painted
        std::string grid;
        std::string bar;
        bool barShown;
    };
    // Only the missing game key takes the title and count lines away; a missing executable leaves
    // them. In the stopped case writes 23 to 32 are pictures 22 to 31, so 30 are complete when the
    // 32nd write fails, and 30 of 84 is 35.7, shown as 35%.
    const Case cases[] = {
        {"ready", {}, nullptr, false, true, "0 / 84", "0%", false},
        {"no game key", {false}, nullptr, false, false, "0 / 84", "0%", false},
        {"no executable", {true, true, true, false, "4"}, nullptr, false, true, "0 / 84", "0%", false},
        {"finished", {}, nullptr, true, true, "84 / 84", "100%", false},
        {"a skipped file", {}, &held, true, true, "84 / 84", "100%", false},
        {"stopped", {}, &full, true, true, "30 / 84", "35%", false},  // cleared once the box is closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup, c.files);
        rig.Start();
        // Starts false and is set only by a notice, so a case without a box compares as no bar.
        bool barAtBox = false;
        rig.window.onNotice = [&] { barAtBox = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Bar).visible; };
        if (c.run) rig.dialog.OnOK();
        EXPECT_EQ(barAtBox, c.files == &full) << "the bar stands while the error box is up";
        const AccessibleElement title = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::TitleLine);
        const AccessibleElement count = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::CountLine);
        EXPECT_EQ(title.visible, c.texts);
        // A line that is not painted must also lose its name, not just its visible mark.
        EXPECT_EQ(title.name.empty(), !c.texts);
        EXPECT_EQ(count.visible, c.texts);
        EXPECT_TRUE(DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Badge).visible) << "every paint draws it";
        const AccessibleElement grid = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::ThumbnailGrid);
        EXPECT_EQ(grid.name, c.grid);
        EXPECT_EQ(grid.visible, c.grid != "0 / 84");
        const AccessibleElement bar = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Bar);
        EXPECT_EQ(bar.value, c.bar);
        EXPECT_EQ(bar.visible, c.barShown);
    }
}

TEST(AccessibleItems, LocationsAreThePaintedPlacesAtTheDisplaysScale) {
    struct Case {
        PaintedItem item;
        std::vector<int> at96;
        std::vector<int> at144;
    };
    // At 144 dpi lengths grow by 1.5, with halves rounded up, and the corner and the size are
    // scaled separately. The grid shows it: left 5 becomes 7.5, so 8; width 259 becomes 388.5, so
    // 389; the right edge is 397, where scaling 264 directly would give 396.
    const Case cases[] = {
        {PaintedItem::TitleLine, {266, 115, 614, 125}, {399, 173, 921, 188}},  // centred on 440, inside the frame
        {PaintedItem::CountLine, {267, 132, 623, 142}, {401, 198, 935, 213}},  // centred on 445
        {PaintedItem::Badge, {550, 50, 600, 100}, {825, 75, 900, 150}},
        {PaintedItem::ThumbnailGrid, {5, 5, 264, 449}, {8, 8, 397, 674}},      // the side picture it covers, scaled
        {PaintedItem::Bar, {291, 280, 601, 290}, {437, 420, 902, 435}},
    };
    // A state no dialog has touched is enough, since the places are expected to follow from the
    // item and the scale.
    SetupStateRecord state;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        int dpi = 96;
        EXPECT_EQ(Corners(DescribePainted(state, dpi, c.item).location), c.at96);
        dpi = 144;
        EXPECT_EQ(Corners(DescribePainted(state, dpi, c.item).location), c.at144);
    }
}

// A reader asking at each event hears the bar grow in steps of about five percent up to 100.
TEST(AccessibleItems, TheBarRaisesAValueEventEveryFewPercentAndAtTheEnd) {
    DialogRig rig;
    rig.Start();
    std::vector<int> heard;
    rig.window.onValueChanged = [&](int childId) {
        // Looked up at each event, because the number a reader is given depends on the children
        // listed at that moment.
        EXPECT_EQ(childId, AccessibleChildId(ChildrenOf(rig), PaintedItem::Bar));
        const AccessibleElement bar = DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Bar);
        EXPECT_TRUE(bar.visible);
        // stoi stops at the percent sign, so "35%" is taken as 35.
        heard.push_back(std::stoi(bar.value));
    };
    rig.dialog.OnOK();
    // With a step of five, values start at 6 or less and then rise by at most 7, so reaching 100
    // takes at least 15 events. The upper bound is twenty steps and one more for the end. The
    // assertion stops the test here because front and back need a filled list.
    ASSERT_GE(heard.size(), 15u);
    EXPECT_LE(heard.size(), 21u);
    EXPECT_LE(heard.front(), ProgressAnnouncer::kStepPercent + 1);
    EXPECT_EQ(heard.back(), 100);
    for (std::size_t at = 1; at < heard.size(); ++at) {
        // Only growth is asked for at the low end, as the last event comes at 100 however near the
        // one before was.
        EXPECT_GE(heard[at] - heard[at - 1], 1) << at;
        EXPECT_LE(heard[at] - heard[at - 1], ProgressAnnouncer::kStepPercent + 2) << at;  // a step and a picture
    }
    EXPECT_FALSE(DescribePainted(rig.state, rig.kit.dpi, PaintedItem::Bar).visible) << "the run's end clears it";
}

TEST(ProgressAnnouncer, DueAtEachStepAndOnceAtOneHundred) {
    ProgressAnnouncer announcer;
    // One announcer takes these in order, since each answer depends on what was announced before.
    // After 10, 97 is due; 99 is only 2 further and is not; 100 is due although just 3 further,
    // but not a second time.
    const std::vector<std::pair<int, bool>> steps = {{0, false}, {4, false}, {5, true},  {9, false},
                                                     {10, true}, {97, true}, {99, false}, {100, true},
                                                     {100, false}};
    for (const auto& [percent, due] : steps) EXPECT_EQ(announcer.Due(percent), due) << percent;
}

// Exit tells the outcome already when it takes the focus, as a reader hears it there.
TEST(AccessibleItems, ExitTellsHowTheRunEndedFromTheMomentItIsFocused) {
    PosixFiles posix;
    FaultyFiles held(posix);
    held.refused = {"pi0860tamo"};
    FaultyFiles full(posix);
    // The fourth write is still among the first pictures, so this run stops almost at once.
    full.failWrite = 4;
    struct Case {
        const char* name;
        Files* files;
        GameSetup setup;
    };
    // The skipped file case also runs in Russian, so the match between description and message
    // label is checked in a second language.
    for (const Case& c : {Case{"finished", nullptr, {}}, Case{"a skipped file", &held, {true, true, true, true, "4"}},
                          Case{"stopped", &full, {}}}) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup, c.files);
        rig.Start();
        EXPECT_EQ(ExitDescription(rig.state), "") << "nothing to tell before the run";
        std::string atFocus;
        // Takes the description at the very moment Exit is focused. One filled in later would look
        // right after the run but be missed by a reader.
        rig.window.onFocus = [&](int id) {
            if (id == kCancelButtonId) atFocus = ExitDescription(rig.state);
        };
        rig.window.onNotice = [&] { EXPECT_EQ(ExitDescription(rig.state), "") << "the dialog does not tell it yet"; };
        rig.dialog.OnOK();
        EXPECT_EQ(atFocus, rig.window.At(IDC_MESSAGE_LABEL).text);
        EXPECT_EQ(ExitDescription(rig.state), atFocus);
        // Without this, an empty label and an empty description would count as agreeing.
        EXPECT_FALSE(atFocus.empty());
    }
}

// With high contrast on, every drawn line, text and fill takes the system's colours; the
// dialog's own black, red and white appear nowhere.
TEST(AccessibleItems, HighContrastPaintsInTheSystemsColoursOnly) {
    // Background, text and accent, all different from each other and from the dialog's own
    // colours, so each can be recognised in the log.
    const Palette system{0x101010, 0xE0E0E0, 0x00C0C0};
    DialogRig rig;
    rig.kit.palette = system;
    // The palette has to be set before the pens are made, and both before Start, or drawing would
    // begin with pens in the dialog's own colours.
    MakePens(rig.kit, rig.graphics);
    rig.window.log->entries.clear();  // the program-start pens it replaced
    rig.Start();
    rig.Paint();
    rig.dialog.OnOK();
    std::vector<std::string> drawn;
    for (const std::string& entry : rig.window.log->entries) {
        // Keeps only entries about colours, pens and brushes, so that digits in other entries
        // cannot pass for a colour.
        if (entry.find("colour") != std::string::npos || entry.find("pen") != std::string::npos ||
            entry.find("brush") != std::string::npos) {
            drawn.push_back(entry);
        }
    }
    const auto has = [&](const std::string& part) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const std::string& entry) { return entry.find(part) != std::string::npos; });
    };
    // By the palette's roles E0E0E0 belongs to the texts and the frame, 00C0C0 to the badge and
    // the bar, and 101010 to the background.
    EXPECT_TRUE(has("text colour E0E0E0"));
    EXPECT_TRUE(has("text colour 00C0C0"));
    EXPECT_TRUE(has("pen 2 E0E0E0"));
    EXPECT_TRUE(has("pen 3 00C0C0"));
    EXPECT_TRUE(has("brush 00C0C0"));
    EXPECT_TRUE(has("brush 101010"));
    for (const char* own : {"000000", "0000FF", "FFFFFF"}) EXPECT_FALSE(has(own)) << own;
}

// Switched while the dialog is open: the pens and brushes are made anew in the new colours, and
// nothing is made when the colours stayed (another setting changed).
TEST(AccessibleItems, HighContrastSwitchedOnWhileOpenRemakesTheDrawingObjects) {
    const Palette system{0x101010, 0xE0E0E0, 0x00C0C0};
    for (bool gameFound : {true, false}) {
        SCOPED_TRACE(gameFound);
        DialogRig rig({gameFound});
        rig.Start();
        // Drops what Start logged, so that whatever is found next comes from the palette change.
        rig.window.log->entries.clear();
        EXPECT_FALSE(rig.dialog.OnPaletteChanged(Palette{}));
        EXPECT_TRUE(rig.window.log->entries.empty());

        EXPECT_TRUE(rig.dialog.OnPaletteChanged(system));
        std::vector<std::string> created;
        for (const std::string& entry : rig.window.log->entries) {
            // A match at position 0 means the entry begins with "create ", which leaves out
            // entries that merely use an object.
            if (entry.rfind("create ", 0) == 0) created.push_back(entry);
        }
        std::vector<std::string> expected = {"create pen 2 E0E0E0", "create pen 3 00C0C0"};
        // Brushes are expected only when a game was found. The lists are compared whole, so the
        // order, pens before brushes, counts too.
        if (gameFound) expected.insert(expected.end(), {"create brush 00C0C0", "create brush 101010"});
        EXPECT_EQ(created, expected);
        // The text colour is set while drawing and is not part of a created object, so only a
        // paint shows that the new one is used.
        rig.Paint();
        EXPECT_NE(std::find(rig.window.log->entries.begin(), rig.window.log->entries.end(), "text colour E0E0E0"),
                  rig.window.log->entries.end());
    }
}

TEST(AccessibleItems, OnlyExitTellsMoreAndOnlyTheSidePictureGoesNameless) {
    DialogRig rig;
    rig.Start();
    // The run comes first because Exit has nothing to tell before it.
    rig.dialog.OnOK();
    for (int id : ControlsAnsweredHere()) EXPECT_TRUE(id == kCancelButtonId || id == IDC_SIDE_PICTURE) << id;
    EXPECT_EQ(ControlDescription(rig.state, kCancelButtonId), rig.window.At(IDC_MESSAGE_LABEL).text);
    for (const AccessibleChild& child : ChildrenOf(rig)) {
        // Painted items have no control that could be asked for a name or description.
        if (child.controlId == 0) continue;
        EXPECT_EQ(NamelessControl(child.controlId), child.controlId == IDC_SIDE_PICTURE) << child.controlId;
        if (child.controlId != kCancelButtonId) EXPECT_EQ(ControlDescription(rig.state, child.controlId), "");
    }
}
