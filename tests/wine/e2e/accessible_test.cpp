// What a screen reader gets of the dialog, read from this process as a reader reads it: the
// dialog's client object with its children (the controls' own objects and the painted items),
// each control's own object, and the events the dialog's process raises. Wine's standard objects
// give every control the client role, so roles are checked only for the painted items.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/SuiteRow.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/tools/AccessibleTree.h"

namespace {

// What readers find in each layout, in the reading order: a control by its id, a painted item by
// one of these.
constexpr int kGrid = -1, kBadge = -2, kTitle = -3, kCount = -4, kBar = -5;
using Layout = std::vector<int>;
const Layout kReadyChildren = {1008, kBadge, kTitle, kCount, 1000, 1001, 1004, 1002, 1003, 1, 2, 1007};
const Layout kRunChildren = {kGrid, 1008, kBadge, kTitle, kCount, 1000, 1001, 1004, 1002, 1003, kBar, 1, 2, 1007};
const Layout kAfterRunChildren = {kGrid, 1008, kBadge, kTitle, kCount, 1000, 2};
const Layout kNotFoundChildren = {kBadge, 1000, 1001, 1002, 1005, 2, 1007};

// The child's number in the layout, from 1; 0 when the layout has none.
std::size_t Number(const Layout& layout, int child) {
    const auto found = std::find(layout.begin(), layout.end(), child);
    return found == layout.end() ? 0 : static_cast<std::size_t>(found - layout.begin()) + 1;
}

using Row = SuiteRow;

// The painted count line of the two languages the cases read.
std::string CountLine(const LanguageTexts& t) {
    return std::string(t.code) == "ru" ? "Тамо Королева. 84 картинки." : "84 pictures.";
}

// The thread reads other processes' objects from a COM apartment.
class Apartment {
public:
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

std::string Dump(const std::vector<AccessibleNode>& nodes) {
    std::string dump;
    for (const AccessibleNode& node : nodes) {
        dump += std::to_string(node.controlId) + "\t" + std::to_string(node.role) + "\t" + std::to_string(node.state) +
                "\t" + std::to_string(node.place.left) + "," + std::to_string(node.place.top) + "," +
                std::to_string(node.place.right) + "," + std::to_string(node.place.bottom) + "\t" + Escaped(node.name) +
                "\t" + Escaped(node.value) + "\t" + Escaped(node.description) + "\n";
    }
    return dump;
}

bool Visible(const AccessibleNode& node) { return node.state >= 0 && !(node.state & STATE_SYSTEM_INVISIBLE); }

// The tree, kept as evidence under name; CaseEnd when it does not hold the layout's children.
// Whatever a reader finds is shown and has a name.
std::vector<AccessibleNode> ReadTree(HWND dialog, Evidence& evidence, const std::string& name, const Layout& layout) {
    std::string error;
    std::vector<AccessibleNode> nodes = ReadClientChildren(dialog, error);
    evidence.Keep(name + "-tree", Dump(nodes) + error);
    if (nodes.size() != layout.size()) {
        throw CaseEnd(name + ": " + std::to_string(nodes.size()) + " children, not " + std::to_string(layout.size()) +
                      " " + error);
    }
    for (std::size_t at = 0; at < layout.size(); ++at) {
        EXPECT_EQ(nodes[at].controlId, std::max(layout[at], 0)) << name << ": child " << at + 1;
        EXPECT_TRUE(Visible(nodes[at])) << name << ": child " << at + 1 << " is not shown";
        EXPECT_NE(nodes[at].name, "") << name << ": child " << at + 1 << " has no name";
    }
    return nodes;
}

// The children as a reader moving through them with accNavigate finds them, from the first
// forwards and from the last backwards: both the tree's order.
void ExpectNavigation(HWND dialog, const std::vector<AccessibleNode>& tree, const std::string& name) {
    const std::string expected = Dump(tree);
    for (bool forward : {true, false}) {
        std::string error;
        std::vector<AccessibleNode> visited = NavigateChildren(dialog, forward, error);
        if (!forward) std::reverse(visited.begin(), visited.end());
        EXPECT_EQ(Dump(visited), expected) << name << (forward ? ": forwards " : ": backwards ") << error;
    }
}

const AccessibleNode& Child(const std::vector<AccessibleNode>& nodes, const Layout& layout, int child) {
    const std::size_t number = Number(layout, child);
    if (number == 0) throw CaseEnd("the layout has no child " + std::to_string(child));
    return nodes[number - 1];
}

// The 96-dpi corners of a painted box at the scale.
std::vector<int> Corners(int left, int top, int right, int bottom, int dpi) {
    return {Px(left, dpi), Px(top, dpi), Px(right, dpi), Px(bottom, dpi)};
}

// The grid's 7 x 12 cells of 37 pixels over the side picture, which is scaled whole from its corner.
std::vector<int> GridCorners(int dpi) {
    return {Px(5, dpi), Px(5, dpi), Px(5, dpi) + Px(7 * 37, dpi), Px(5, dpi) + Px(12 * 37, dpi)};
}

// A painted item's role, name, visibility and place.
void ExpectPainted(const AccessibleNode& node, LONG role, const std::string& name, bool visible,
                   const std::vector<int>& corners, const std::string& what) {
    EXPECT_EQ(node.role, role) << what;
    EXPECT_EQ(node.name, name) << what;
    EXPECT_EQ(Visible(node), visible) << what << " visible";
    const std::vector<int> place = {node.place.left, node.place.top, node.place.right, node.place.bottom};
    EXPECT_EQ(place, corners) << what << " place";
}

// The title and count lines as painted in the language (where the layout shows them), the badge.
void ExpectPaintedTexts(const std::vector<AccessibleNode>& nodes, const Layout& layout, const LanguageTexts* t,
                        int dpi) {
    if (t) {
        ExpectPainted(Child(nodes, layout, kTitle), ROLE_SYSTEM_STATICTEXT, t->title, true,
                      Corners(266, 115, 614, 125, dpi), "title line");
        ExpectPainted(Child(nodes, layout, kCount), ROLE_SYSTEM_STATICTEXT, CountLine(*t), true,
                      Corners(267, 132, 623, 142, dpi), "count line");
    }
    ExpectPainted(Child(nodes, layout, kBadge), ROLE_SYSTEM_GRAPHIC, "9", true, Corners(550, 50, 600, 100, dpi),
                  "badge");
}

// The grid where the layout has it, and the bar named for the installation while it is painted.
void ExpectProgressItems(const std::vector<AccessibleNode>& nodes, const Layout& layout, const LanguageTexts& t,
                         int pictures, int dpi) {
    if (Number(layout, kGrid)) {
        ExpectPainted(Child(nodes, layout, kGrid), ROLE_SYSTEM_GRAPHIC, std::to_string(pictures) + " / 84", true,
                      GridCorners(dpi), "thumbnail grid");
    }
    if (Number(layout, kBar)) {
        const AccessibleNode& bar = Child(nodes, layout, kBar);
        ExpectPainted(bar, ROLE_SYSTEM_PROGRESSBAR, t.title, true, Corners(291, 280, 601, 290, dpi), "bar");
        EXPECT_EQ(bar.value, std::to_string(pictures * 100 / 84) + "%") << "bar value";
    }
}

// The value events of the run: all for the bar, every few percent.
void ExpectBarEvents(const AccessibleEvents& events, std::size_t fewest, std::size_t most) {
    std::size_t values = 0;
    for (const AccessibleEvent& event : events.Events()) {
        if (event.event != EVENT_OBJECT_VALUECHANGE) continue;
        ++values;
        EXPECT_EQ(event.controlId, 0) << "a value event not from the dialog's client area";
        EXPECT_EQ(event.objectId, OBJID_CLIENT);
        EXPECT_EQ(event.childId, static_cast<LONG>(Number(kRunChildren, kBar)));
    }
    EXPECT_GE(values, fewest) << "value events of the bar";
    EXPECT_LE(values, most) << "value events of the bar";
}

AccessibleNode ControlObject(HWND dialog, int id) {
    AccessibleNode node;
    if (!ReadControlObject(dialog, id, node)) throw CaseEnd("no object for control " + std::to_string(id));
    return node;
}

// The program started in the world and read from this thread's apartment: its dialog offering
// the installation in the language, looked at as "ready".
struct ReadyDialog {
    ReadyDialog(Evidence& evidence, const GameWorld& world, const LanguageTexts& t)
        : run(evidence, world.pictures, {}, {}, world.planted ? world.planted->Setup() : L""),
          window(run.LookAt(t.title, "ready").window) {}
    Apartment apartment;
    SetupRun run;
    HWND window;
};

// OK pressed, the dialog's events recorded from just before.
void PressOk(ReadyDialog& ready, const LanguageTexts& t, AccessibleEvents& events) {
    if (!events.Start(ready.window)) throw CaseEnd("no event hook");
    ready.run.Press(t.title, "click:1");
}

// ready LANG: the dialog offering the installation, read and walked through before anything is
// done; Escape ends it.
void Ready(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    const std::vector<AccessibleNode> nodes = ReadTree(ready.window, evidence, "ready", kReadyChildren);
    ExpectPaintedTexts(nodes, kReadyChildren, &t, dpi);
    ExpectNavigation(ready.window, nodes, "ready");
    EXPECT_EQ(Child(nodes, kReadyChildren, 1).name, t.ok);
    EXPECT_EQ(Child(nodes, kReadyChildren, 2).name, t.cancel);
    EXPECT_EQ(Child(nodes, kReadyChildren, 1007).name, t.about);
    EXPECT_EQ(Child(nodes, kReadyChildren, 1000).name, t.intro);
    EXPECT_EQ(ControlObject(ready.window, 2).description, "") << "Cancel tells no outcome before the run";
    ready.run.Close(t.title, "key:escape", 5);
}

// install LANG FILES: OK, the bar's events while it runs, then Exit focused and telling the
// outcome. FILES: all (code 0) or kept:NNNN (that picture could not be written; 2).
void Install(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    AccessibleEvents events;
    PressOk(ready, t, events);
    ASSERT_TRUE(events.WaitFocus(2, kRunWait)) << "no focus event on Exit after the run";
    AccessibleEvents::Pump(200);
    ExpectBarEvents(events, 15, 21);
    const std::vector<AccessibleNode> nodes = ReadTree(ready.window, evidence, "done", kAfterRunChildren);
    ExpectPaintedTexts(nodes, kAfterRunChildren, &t, dpi);
    ExpectProgressItems(nodes, kAfterRunChildren, t, 84, dpi);  // the end of the run cleared the bar
    ExpectNavigation(ready.window, nodes, "done");
    const AccessibleNode exit = ControlObject(ready.window, 2);
    EXPECT_EQ(exit.name, t.exit);
    EXPECT_TRUE(exit.state & STATE_SYSTEM_FOCUSED) << "Exit is not focused";
    DWORD code = 0;
    if (a[1] == "all") {
        EXPECT_EQ(exit.description, t.done);
    } else {
        const std::string file = "pi" + a[1].substr(5) + "tamo";
        EXPECT_TRUE(StartsWith(exit.description, Fill(t.skipped, {"1", file})) && EndsWith(exit.description, t.skippedTail))
            << "Exit tells '" << exit.description << "'";
        code = 2;
    }
    EXPECT_EQ(Child(nodes, kAfterRunChildren, 2).description, exit.description) << "the tree's Exit tells another outcome";
    ready.run.Close(t.title, "click:2", code);
}

// stopped LANG: the pictures folder's drive fills; while the error box is up the reader finds the
// progress so far and Cancel tells nothing yet; after the box the bar is gone and Exit tells the
// stop the dialog shows.
void Stopped(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    AccessibleEvents events;
    PressOk(ready, t, events);
    ASSERT_TRUE(WaitUntil(30, [&] {
        HWND top = FindDialog(t.title);
        return top && GetWindow(top, GW_OWNER);
    })) << "no error box over the dialog";
    const std::vector<AccessibleNode> during = ReadTree(ready.window, evidence, "error-box", kRunChildren);
    const int pictures = std::atoi(Child(during, kRunChildren, kGrid).name.c_str());
    EXPECT_TRUE(pictures > 0 && pictures < 21) << pictures << " pictures shown at the stop";
    ExpectProgressItems(during, kRunChildren, t, pictures, dpi);
    EXPECT_EQ(Child(during, kRunChildren, 2).description, "") << "Cancel tells the stop before the dialog shows it";
    ready.run.Press(t.title, "click:1");
    ASSERT_TRUE(events.WaitFocus(2, kWindowWait)) << "no focus event on Exit after the box";
    ExpectBarEvents(events, pictures * 100 / 84 >= 5 ? 1 : 0, 4);
    const AccessibleNode exit = ControlObject(ready.window, 2);
    EXPECT_EQ(exit.name, t.exit);
    const std::string stopped(t.stopped);
    EXPECT_TRUE(StartsWith(exit.description, stopped.substr(0, stopped.find("%s")))) << "Exit tells '" << exit.description << "'";
    std::string message;
    EXPECT_TRUE(ReadText(GetDlgItem(ready.window, 1000), message));
    EXPECT_EQ(exit.description, message) << "Exit tells another outcome than the dialog shows";
    const std::vector<AccessibleNode> after = ReadTree(ready.window, evidence, "stopped", kAfterRunChildren);
    ExpectProgressItems(after, kAfterRunChildren, t, pictures, dpi);  // the stop cleared the bar
    ready.run.Close(t.title, "click:2", 3);
}

// not_found: no game; nothing but the badge is painted, the empty labels are not read (nor found
// under the pointer), and the only button is focused.
void NotFound(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>&) {
    const int dpi = DpiOf(row);
    Apartment apartment;
    SetupRun run(evidence, world.pictures);
    const Look look = run.LookAt(kFixedTitle, "not-found");
    const std::vector<AccessibleNode> nodes = ReadTree(look.window, evidence, "not-found", kNotFoundChildren);
    ExpectPaintedTexts(nodes, kNotFoundChildren, nullptr, dpi);
    ExpectNavigation(look.window, nodes, "not-found");
    const AccessibleNode& address = Child(nodes, kNotFoundChildren, 1005);
    EXPECT_EQ(address.name, "Download the game Tamo for free right now from web:") << "the address is named by the line above it";
    EXPECT_EQ(address.value, "http://www.tolvaren.example/");
    // Hidden controls lie under the pointer too: the empty space line over the address, the
    // install button under the left of the moved one. The pointer finds what is shown.
    const struct {
        int x, y, control;
    } points[] = {{300, 262, 1005}, {370, 312, 2}};
    for (const auto& p : points) {
        LONG found = -99;
        EXPECT_TRUE(::HitTest(look.window, {Px(p.x, dpi), Px(p.y, dpi)}, found));
        EXPECT_EQ(found, -p.control) << "the pointer at " << p.x << "," << p.y << " finds " << found;
    }
    const AccessibleNode button = ControlObject(look.window, 2);
    EXPECT_EQ(button.name, "OK");
    EXPECT_TRUE(button.state & STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(button.description, "");
    run.Close(kFixedTitle, "click:2", 1);
}

// hit_test: what a reader finds under the pointer, before and after the run: each painted item up
// to its last pixel and not one past it, a control, the client itself where nothing is read.
void HitTest(const Row&, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    struct Point {
        int x, y;
        LONG found;  // a child's number, -id for a control, 0 for the client
        const char* what;
    };
    const auto expect = [&](const std::vector<Point>& points, const char* when) {
        for (const Point& p : points) {
            LONG found = -99;
            EXPECT_TRUE(::HitTest(ready.window, {p.x, p.y}, found)) << p.x << "," << p.y;
            EXPECT_EQ(found, p.found) << when << ": " << p.what << " at " << p.x << "," << p.y;
        }
    };
    const LONG badge = static_cast<LONG>(Number(kReadyChildren, kBadge));
    const LONG title = static_cast<LONG>(Number(kReadyChildren, kTitle));
    const LONG count = static_cast<LONG>(Number(kReadyChildren, kCount));
    expect({{575, 75, badge, "the badge"},
            {599, 99, badge, "the badge's last pixel"},
            {600, 75, 0, "right of the badge"},
            {575, 100, 0, "below the badge"},
            {613, 120, title, "the title line's last column"},
            {614, 120, 0, "right of the title line"},
            {622, 137, count, "the count line's last column"},
            {623, 137, 0, "right of the count line"},
            {20, 20, 0, "the side picture, only decoration"},
            {350, 310, -1, "OK"}},
           "ready");
    ready.run.Press(t.title, "click:1");
    ASSERT_TRUE(WaitText(ready.window, 2, t.exit, kRunWait));
    const LONG grid = static_cast<LONG>(Number(kAfterRunChildren, kGrid));
    expect({{20, 20, grid, "the thumbnails over the side picture"},
            {263, 448, grid, "the grid's last pixel"},
            {264, 20, 0, "right of the grid"},
            {300, 285, 0, "the cleared bar"}},
           "done");
    ready.run.Close(t.title, "click:2", 0);
}

// silent: /SILENT shows its outcome for a moment, Exit focused and telling it, then ends.
void Silent(const Row&, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    Apartment apartment;
    SetupRun run(evidence, world.pictures, {L"/SILENT"});
    HWND dialog = run.Wait(t.title);
    ASSERT_TRUE(dialog) << "no dialog";
    ASSERT_TRUE(WaitText(dialog, 2, t.exit, kRunWait)) << "no Exit after the run";
    const AccessibleNode exit = ControlObject(dialog, 2);
    EXPECT_EQ(exit.description, t.done);
    EXPECT_TRUE(exit.state & STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(run.ExitCode(kWindowWait), 0u);
}

// about_keys: the About box closes on Enter as on Escape.
void AboutKeys(const Row&, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence, world.pictures);
    HWND dialog = run.LookAt(t.title, "ready").window;
    for (const char* key : {"key:enter", "key:escape"}) {
        run.Press(t.title, "click:1007");
        run.LookAt(kAboutCaption, "about");
        run.Press(kAboutCaption, key);
        EXPECT_TRUE(run.WaitGone(kAboutCaption)) << "the About box did not close on " << key;
        // The box that had the focus is not only hidden but gone from the thread.
        EXPECT_TRUE(WaitFocusIn(dialog, kWindowWait)) << "the focus did not come back after " << key;
    }
    run.Close(t.title, "key:escape", 5);
}

const Row kRows[] = {
    // name                        world                                      scenario  arguments
    {"reader-ready-english",       "lang-file=2",                             Ready,     "en"},
    {"reader-ready-russian",       "lang-file=4",                             Ready,     "ru"},
    {"reader-install-english",     "lang-file=2",                             Install,   "en all"},
    {"reader-install-from-downloads", "lang-file=2 from-downloads",            Install,   "en all"},
    {"reader-install-from-downloads-wine-defaults", "lang-file=2 from-downloads=wine-defaults", Install, "en all"},
    {"reader-install-russian",     "lang-file=4 locale=ru_RU.UTF-8",          Install,   "ru all"},
    {"reader-skipped-file",        "held-picture=0860",                       Install,   "en kept:0860"},
    {"reader-stopped",             "lang-file=2 pictures=full-disk",          Stopped,   "en"},
    {"reader-stopped-russian",     "lang-file=4 pictures=full-disk locale=ru_RU.UTF-8", Stopped, "ru"},
    {"reader-not-found",           "no-maker-key",                            NotFound,  "-"},
    {"reader-hit-test",            "",                                        HitTest,   "en"},
    {"reader-silent",              "",                                        Silent,    "en"},
    {"about-closes-on-enter-and-escape", "",                                  AboutKeys, "en"},
    {"reader-ready-at-144-dpi",    "lang-file=2 dpi=144",                     Ready,     "en"},
    {"reader-install-at-144-dpi",  "lang-file=4 dpi=144 locale=ru_RU.UTF-8",  Install,   "ru all"},
};

class Reader : public SuiteCase {};

TEST_P(Reader, Case) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Suite, Reader, ::testing::ValuesIn(kRows), RowName);

}  // namespace
