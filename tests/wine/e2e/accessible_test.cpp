// What a screen reader gets of the dialog, read from this process as a reader reads it: the
// dialog's client object with its children (the controls' own objects and the painted items),
// each control's own object, and the events the dialog's process raises. Wine's standard objects
// give every control the client role, so roles are checked only for the painted items.
#include <gtest/gtest.h>

#include <oleacc.h>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/SuiteRow.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/tools/AccessibleTree.h"

namespace {

// The children's numbers in the reading order.
constexpr std::size_t kTitleChild = 1;
constexpr std::size_t kCountChild = 2;
constexpr std::size_t kBadgeChild = 3;
constexpr std::size_t kGridChild = 12;
constexpr std::size_t kBarChild = 13;
constexpr std::size_t kChildCount = 16;
constexpr int kReadingOrder[kChildCount] = {0, 0, 0, 1008, 1000, 1001, 1004, 1002, 1003, 1005, 1006, 0, 0, 1, 2, 1007};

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

// The tree, kept as evidence under name; CaseEnd when the reading order is not the dialog's.
std::vector<AccessibleNode> ReadTree(HWND dialog, Evidence& evidence, const std::string& name) {
    std::string error;
    std::vector<AccessibleNode> nodes = ReadClientChildren(dialog, error);
    evidence.Keep(name + "-tree", Dump(nodes) + error);
    if (nodes.size() != kChildCount) throw CaseEnd(name + ": " + std::to_string(nodes.size()) + " children, not 16 " + error);
    for (std::size_t at = 0; at < kChildCount; ++at) {
        EXPECT_EQ(nodes[at].controlId, kReadingOrder[at]) << name << ": child " << at + 1;
    }
    return nodes;
}

const AccessibleNode& Child(const std::vector<AccessibleNode>& nodes, std::size_t number) { return nodes[number - 1]; }

bool Visible(const AccessibleNode& node) { return node.state >= 0 && !(node.state & STATE_SYSTEM_INVISIBLE); }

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

// The title and count lines as painted in the language (none without texts), the badge always.
void ExpectPaintedTexts(const std::vector<AccessibleNode>& nodes, const LanguageTexts* t, int dpi) {
    ExpectPainted(Child(nodes, kTitleChild), ROLE_SYSTEM_STATICTEXT, t ? t->title : "", t != nullptr,
                  Corners(266, 115, 614, 125, dpi), "title line");
    ExpectPainted(Child(nodes, kCountChild), ROLE_SYSTEM_STATICTEXT, t ? CountLine(*t) : "", t != nullptr,
                  Corners(267, 132, 623, 142, dpi), "count line");
    ExpectPainted(Child(nodes, kBadgeChild), ROLE_SYSTEM_GRAPHIC, "9", true, Corners(550, 50, 600, 100, dpi), "badge");
}

void ExpectProgressItems(const std::vector<AccessibleNode>& nodes, int pictures, bool barShown, int dpi) {
    ExpectPainted(Child(nodes, kGridChild), ROLE_SYSTEM_GRAPHIC, std::to_string(pictures) + " / 84", pictures > 0,
                  GridCorners(dpi), "thumbnail grid");
    ExpectPainted(Child(nodes, kBarChild), ROLE_SYSTEM_PROGRESSBAR, "", barShown, Corners(291, 280, 601, 290, dpi),
                  "bar");
    EXPECT_EQ(Child(nodes, kBarChild).value, std::to_string(pictures * 100 / 84) + "%") << "bar value";
}

// The value events of the run: all for the bar, every few percent.
void ExpectBarEvents(const AccessibleEvents& events, std::size_t fewest, std::size_t most) {
    std::size_t values = 0;
    for (const AccessibleEvent& event : events.Events()) {
        if (event.event != EVENT_OBJECT_VALUECHANGE) continue;
        ++values;
        EXPECT_EQ(event.controlId, 0) << "a value event not from the dialog's client area";
        EXPECT_EQ(event.objectId, OBJID_CLIENT);
        EXPECT_EQ(event.childId, static_cast<LONG>(kBarChild));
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
        : run(evidence, world.pictures), window(run.LookAt(t.title, "ready").window) {}
    Apartment apartment;
    SetupRun run;
    HWND window;
};

// OK pressed, the dialog's events recorded from just before.
void PressOk(ReadyDialog& ready, const LanguageTexts& t, AccessibleEvents& events) {
    if (!events.Start(ready.window)) throw CaseEnd("no event hook");
    ready.run.Press(t.title, "click:1");
}

// ready LANG: the dialog offering the installation, read before anything is done; Escape ends it.
void Ready(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    const std::vector<AccessibleNode> nodes = ReadTree(ready.window, evidence, "ready");
    ExpectPaintedTexts(nodes, &t, dpi);
    ExpectProgressItems(nodes, 0, false, dpi);
    EXPECT_EQ(Child(nodes, 14).name, t.ok);
    EXPECT_EQ(Child(nodes, 15).name, t.cancel);
    EXPECT_EQ(Child(nodes, 16).name, t.about);
    EXPECT_EQ(Child(nodes, 5).name, t.intro);
    EXPECT_EQ(Child(nodes, 11).name, "") << "the side picture is only decoration";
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
    const std::vector<AccessibleNode> nodes = ReadTree(ready.window, evidence, "done");
    ExpectPaintedTexts(nodes, &t, dpi);
    ExpectProgressItems(nodes, 84, false, dpi);  // the end of the run clears the bar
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
    EXPECT_EQ(Child(nodes, 15).description, exit.description) << "the tree's Exit tells another outcome";
    ready.run.Close(t.title, "click:2", code);
}

// stopped LANG: the pictures folder's drive fills; while the error box is up the reader finds the
// progress so far, and after it Exit tells the stop.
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
    const std::vector<AccessibleNode> during = ReadTree(ready.window, evidence, "error-box");
    const AccessibleNode& grid = Child(during, kGridChild);
    const int pictures = std::atoi(grid.name.c_str());
    EXPECT_TRUE(pictures > 0 && pictures < 21) << pictures << " pictures shown at the stop";
    ExpectProgressItems(during, pictures, true, dpi);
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
    const std::vector<AccessibleNode> after = ReadTree(ready.window, evidence, "stopped");
    ExpectProgressItems(after, pictures, true, dpi);  // the stop leaves the bar as it was
    ready.run.Close(t.title, "click:2", 3);
}

// not_found: no game; nothing but the badge is painted, and the only button is focused.
void NotFound(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>&) {
    const int dpi = DpiOf(row);
    Apartment apartment;
    SetupRun run(evidence, world.pictures);
    const Look look = run.LookAt(kFixedTitle, "not-found");
    const std::vector<AccessibleNode> nodes = ReadTree(look.window, evidence, "not-found");
    ExpectPaintedTexts(nodes, nullptr, dpi);
    ExpectProgressItems(nodes, 0, false, dpi);
    const AccessibleNode button = ControlObject(look.window, 2);
    EXPECT_EQ(button.name, "OK");
    EXPECT_TRUE(button.state & STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(button.description, "");
    run.Close(kFixedTitle, "click:2", 1);
}

// hit_test: what a reader finds under the pointer, before and after the run.
void HitTest(const Row&, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    ReadyDialog ready(evidence, world, t);
    const auto at = [&](int x, int y) {
        LONG found = 0;
        EXPECT_TRUE(::HitTest(ready.window, {x, y}, found)) << x << "," << y;
        return found;
    };
    EXPECT_EQ(at(575, 75), static_cast<LONG>(kBadgeChild));
    EXPECT_EQ(at(300, 120), static_cast<LONG>(kTitleChild));
    EXPECT_EQ(at(20, 20), -1006) << "before the run the side picture, not the empty grid";
    EXPECT_EQ(at(350, 310), -1);
    ready.run.Press(t.title, "click:1");
    ASSERT_TRUE(WaitText(ready.window, 2, t.exit, kRunWait));
    EXPECT_EQ(at(20, 20), static_cast<LONG>(kGridChild)) << "the thumbnails over the side picture";
    EXPECT_EQ(at(300, 285), 0) << "the cleared bar";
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
    run.LookAt(t.title, "ready");
    for (const char* key : {"key:enter", "key:escape"}) {
        run.Press(t.title, "click:1007");
        run.LookAt(kAboutCaption, "about");
        run.Press(kAboutCaption, key);
        EXPECT_TRUE(run.WaitGone(kAboutCaption)) << "the About box did not close on " << key;
    }
    run.Close(t.title, "key:escape", 5);
}

const Row kRows[] = {
    // name                        world                                      scenario  arguments
    {"reader-ready-english",       "lang-file=2",                             Ready,     "en"},
    {"reader-ready-russian",       "lang-file=4",                             Ready,     "ru"},
    {"reader-install-english",     "lang-file=2",                             Install,   "en all"},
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
