// The end-to-end suite: the real program under Wine in every layout, language and fault, as a
// user sees it. Each row lays out its own machine (GameWorld.h), drives the dialog and checks
// texts, places, pixels, files and the exit code. Languages: en ru eo uk be, "-" for no texts
// loaded. Exit codes: 0 all written, 1 no game, 2 files skipped, 3 a write error stopped the run,
// 5 cancelled. Actions as SetupRun::Press takes them; syscommand:61536 is the system menu's Close.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/HighContrast.h"
#include "tests/wine/e2e/lib/Oracle.h"
#include "tests/wine/e2e/lib/Places.h"
#include "tests/wine/e2e/lib/SuiteRow.h"
#include "tests/wine/e2e/lib/Text.h"

namespace {

using Row = SuiteRow;

// not_found LANG HOW CODE: the dialog that finds no game, then HOW closes it with CODE, having
// written nothing.
void NotFound(const Row& row, const GameWorld&, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const std::string before = WorldState();
    SetupRun run(evidence);
    const Look look = run.LookAt(kFixedTitle, "not-found");
    ExpectNotFoundLayout(look, a[0], dpi);
    ExpectDecorations(look, a[0] != "-", dpi);
    ExpectGlyphs(look, ScaledArea(kNotFoundSentence.x, kNotFoundSentence.y, kNotFoundSentence.width, kNotFoundSentence.height, dpi),
                 "Russian sentence");
    if (a[0] != "-") ExpectGlyphs(look, ScaledArea(268, 114, 352, 16, dpi), "painted title");
    ExpectSidePicture(look, dpi);
    // The web address stays readable over the empty line beside it.
    EXPECT_FALSE(InkBox(look.image, ScaledArea(294, 258, 119, 14, dpi), kBlackRgb).none) << "the web address cannot be seen";
    run.Close(kFixedTitle, a[1], std::stoul(a[2]));
    EXPECT_EQ(WorldState(), before) << "files or keys changed";
}

void ExpectSpaceLinesWhole(SetupRun& run, const LanguageTexts& t, Evidence& evidence, int dpi);

// ready LANG HOW CODE: the dialog offering the installation; HOW closes it unused.
void Ready(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    const std::string before = WorldState();
    SetupRun run(evidence, world.pictures, {}, W(world.startFolder));
    const Look look = run.LookAt(t.title, "ready");
    ExpectNormalLayout(look, t, world.pictures, dpi);
    ExpectFocus(look, 1);
    ExpectDecorations(look, true, dpi);
    ExpectTextsDrawn(look, dpi);
    ExpectSidePicture(look, dpi);
    ExpectPixel(look, Px(450, dpi), Px(420, dpi), kWhiteRgb);  // the dialog's background
    ExpectPixel(look, Px(600, dpi), Px(238, dpi), kWhiteRgb);  // a label's, past its text
    ExpectRepaintsKeepPixels(look, evidence, dpi);
    ExpectSpaceLinesWhole(run, t, evidence, dpi);
    run.Close(t.title, a[1], std::stoul(a[2]));
    EXPECT_EQ(WorldState(), before) << "files or keys changed";
}

// install LANG HOW FILES END: HOW starts the run, END closes the finished dialog. FILES: all
// (code 0), kept:NNNN (that picture held by another program: in use; 2), protected:NNNN (read-only; 2) or none (the folder is missing; 2).
void Install(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence, world.pictures, {}, W(world.startFolder));
    const Look ready = run.LookAt(t.title, "ready");
    ExpectNormalLayout(ready, t, world.pictures, dpi);
    ExpectFocus(ready, 1);
    ExpectTextsDrawn(ready, dpi);
    run.Press(t.title, a[1]);
    EXPECT_TRUE(WaitText(run.Wait(t.title), 2, t.exit, kRunWait)) << "no " << t.exit << " button after the run";
    const Look done = run.LookAt(t.title, "done");
    ExpectDecorations(done, true, dpi);
    ExpectThumbnails(done, dpi);
    ExpectBarWhite(done, dpi);
    DWORD code = 2;
    if (a[2] == "all") {
        ExpectDoneLayout(done, t, dpi);
        ExpectPicturesInstalled(world.pictures);
        code = 0;
    } else if (StartsWith(a[2], "kept:") || StartsWith(a[2], "protected:")) {
        // A held file is told as in use, a read-only one as protected in its folder.
        const std::string number = a[2].substr(a[2].find(':') + 1), file = "pi" + number + "tamo";
        // Either reason in the dialog's language, whatever the system's.
        const bool held = a[2][0] == 'k';
        const std::string tail = held ? t.skippedTail : Fill(t.protectedTail, {world.pictures});
        ExpectOutcomeLayout(done, t, Fill(t.skipped, {"1", file}), tail);
        EXPECT_EQ(done.state.Text(1000), Fill(t.skipped, {"1", file}) + (held ? t.inUseReason : t.deniedReason) + tail);
        ExpectPicturesInstalled(world.pictures, file, kOlderPicture);
    } else {
        ExpectOutcomeLayout(done, t, Fill(t.none, {"pi0849tamo"}), t.noneTail);
        ExpectText(done, 1008, t.games);
        EXPECT_FALSE(files::Exists(world.pictures)) << "the missing pictures folder was made";
    }
    ExpectRepaintsKeepPixels(done, evidence, dpi);
    run.Close(t.title, a[3], code);
}

// ok_at_once LANG: OK clicked the moment the dialog shows, before it could paint: every
// thumbnail drawn over the side picture stays.
void OkAtOnce(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence);
    HWND dialog = run.Wait(t.title);
    if (!dialog || !Click(dialog, 1)) throw CaseEnd("could not click OK at once");
    EXPECT_TRUE(WaitText(dialog, 2, t.exit, kRunWait)) << "no " << t.exit << " button after the run";
    const Look done = run.LookAt(t.title, "done");
    ExpectDoneLayout(done, t, dpi);
    ExpectThumbnails(done, dpi);
    ExpectPicturesInstalled(world.pictures);
    run.Close(t.title, "click:2", 0);
}

// Each space line, given a 10-digit figure in the label's own font, shows all its words on its
// one line: a label wraps a word that does not fit onto a line below its height, so each word
// added must reach further right.
void ExpectSpaceLinesWhole(SetupRun& run, const LanguageTexts& t, Evidence& evidence, int dpi) {
    HWND dialog = run.Wait(t.title);
    ASSERT_TRUE(dialog);
    for (int id : {1002, 1003}) {
        std::string word = id == 1002 ? t.required : t.available;
        const std::string texts[] = {word.substr(0, word.size() - 1), word + "  9999999999", word + "  9999999999 Kb"};
        int last = 0;
        for (const std::string& text : texts) {
            ASSERT_TRUE(SetControlText(dialog, id, text)) << "could not measure control " << id;
            const Image image = CaptureClient(dialog);
            evidence.Keep("space-" + std::to_string(id) + "-" + std::to_string(&text - texts), image);
            const Box ink = DarkBox(image, ControlArea(id, dpi));
            EXPECT_TRUE(!ink.none && ink.right > last) << "space line " << id << ": '" << text
                                                       << "' does not show whole (ink " << ink.Text() << ")";
            if (ink.none || ink.right <= last) break;
            last = ink.right;
        }
    }
}

// about LANG FROM [DPI]: the About box from the button or the system menu (the keyboard: Alt+Space,
// the last entry), English whatever the language, centred over the dialog and modal, then moved
// to a monitor of DPI if given; closing it leaves the dialog as it was, and Alt+F4 then closes
// that (code 5).
void About(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    const bool button = a[1] == "button";
    SetupRun run(evidence, world.pictures);
    run.LookAt(t.title, "ready");
    run.Press(t.title, button ? "click:1007" : "x:alt+space Up Return");
    const Look about = run.LookAt(kAboutCaption, "about");
    const Look behind = run.LookAt(t.title, "behind-about");
    EXPECT_EQ(about.state.caption, kAboutCaption);
    ExpectClient(about, kAboutClientWidth, kAboutClientHeight, dpi);
    ExpectFocus(about, 1);
    ExpectPlaces(about, Layout(Table::About, {}), dpi);
    ExpectText(about, 1, "OK");
    ExpectText(about, 1101, kAboutProduct);
    ExpectText(about, 1102, kAboutCopyright);
    ExpectText(about, 1103, kAboutRights);
    ExpectCentred(about, behind.state.frame);
    EXPECT_FALSE(behind.state.minimised);
    EXPECT_FALSE(behind.state.enabled) << "the dialog behind the About box is enabled";
    EXPECT_TRUE(AllOf(about.image, {Px(300, dpi), Px(60, dpi), Px(375, dpi) - Px(300, dpi), Px(105, dpi) - Px(60, dpi)},
                      kWhiteRgb))
        << "the About box's corner is not all white";
    ExpectPixel(about, Px(245, dpi), Px(75, dpi), kWhiteRgb);  // in the last notice, past its text
    // The icon's own image of the size for the scale, where its place is at that scale.
    ExpectIcon(about.image, "the About box's icon", Px(17, dpi), Px(28, dpi), Px(32, dpi));
    if (a.size() > 2) {  // told it moved to a monitor of that scale: the icon's image of the new size
        const int to = std::atoi(a[2].c_str());
        if (!MeasureTexts(about.window, to)) throw CaseEnd("the About box could not be told its new scale");
        const Look moved = run.LookAt(kAboutCaption, "about-moved");
        ExpectClient(moved, kAboutClientWidth, kAboutClientHeight, to);
        ExpectIcon(moved.image, "the moved About box's icon", Px(17, to), Px(28, to), Px(32, to));
    }
    run.Press(kAboutCaption, button ? "click:1" : "key:escape");
    EXPECT_TRUE(run.WaitGone(kAboutCaption)) << "the About box did not close";
    const Look after = run.LookAt(t.title, "after-about");
    ExpectNormalLayout(after, t, world.pictures, dpi);
    // The focus is back where it was: on the About button that was clicked, or still on OK.
    ExpectFocus(after, button ? 1007 : 1);
    run.Close(t.title, "x:alt+F4", 5);
}

// minimised LANG: the minimised dialog shows its icon; restored, it is whole again (code 5
// after Escape).
void Minimised(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence, world.pictures);
    const Look ready = run.LookAt(t.title, "ready");
    run.Press(t.title, "syscommand:61472");  // SC_MINIMIZE, as a task bar sends it
    ASSERT_TRUE(WaitUntil(10, [&] { return IsIconic(ready.window); })) << "the dialog did not minimise";
    const DialogState minimised = ReadDialog(ready.window);
    evidence.Keep("minimised", minimised.Dump());
    const Image screen = CaptureScreen();
    evidence.Keep("minimised-screen", screen);
    // The caption's icon: 16 x 16, 5 to the right and 4 down from the minimised frame's corner.
    ExpectIcon(screen, "the minimised dialog's icon", minimised.frame.left + 5, minimised.frame.top + 4, 16);
    run.Press(t.title, "syscommand:61728");  // SC_RESTORE
    ASSERT_TRUE(WaitUntil(10, [&] { return !IsIconic(ready.window); })) << "the dialog was not restored";
    const Look restored = run.LookAt(t.title, "restored");
    ExpectNormalLayout(restored, t, world.pictures, dpi);
    ExpectDecorations(restored, true, dpi);
    ExpectSidePicture(restored, dpi);
    run.Close(t.title, "key:escape", 5);
}

// move_escape LANG: the system menu's Move, then one Escape: the move loop ends and no other
// starts; the dialog then answers as before and Escape ends it (code 5).
void MoveEscape(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence, world.pictures);
    const Look ready = run.LookAt(t.title, "ready");
    ASSERT_TRUE(PostSysCommand(ready.window, 61456));  // SC_MOVE
    EXPECT_TRUE(WaitUntil(5, [&] { return InMoveOrSizeLoop(ready.window); })) << "Move started no move loop";
    ASSERT_TRUE(PostKey(ready.window, VK_ESCAPE));
    // Out of the loop must last: a loop that ends and starts again is out only in between.
    ULONGLONG outSince = 0;
    EXPECT_TRUE(WaitUntil(5, [&] {
        if (InMoveOrSizeLoop(ready.window)) return (outSince = 0) != 0;
        if (!outSince) outSince = GetTickCount64();
        return GetTickCount64() - outSince >= 500;
    })) << "one Escape did not end moving the dialog";
    ExpectNormalLayout(run.LookAt(t.title, "after-move"), t, world.pictures, DpiOf(row));
    run.Close(t.title, "key:escape", 5);
}

// enter_again LANG: Enter starts the run and is pressed again at once, then Escape; the About
// box asked for from the system menu after them opens when all were handled. The dialog is
// still there, finished, and Escape ends it now.
void EnterAgain(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence);
    const Look ready = run.LookAt(t.title, "ready");
    EXPECT_TRUE(PostKey(ready.window, VK_RETURN) && PostKey(ready.window, VK_RETURN) &&
                PostKey(ready.window, VK_ESCAPE) && PostSysCommand(ready.window, 16))
        << "could not press Enter twice and Escape";
    run.LookAt(kAboutCaption, "about");
    const Look behind = run.LookAt(t.title, "behind-about");
    EXPECT_FALSE(behind.state.minimised);
    EXPECT_FALSE(behind.state.enabled);
    ExpectText(behind, 2, t.exit);
    ExpectText(behind, 1000, t.done);
    run.Press(kAboutCaption, "key:escape");
    EXPECT_TRUE(run.WaitGone(kAboutCaption)) << "Escape left the About box open";
    const Look done = run.LookAt(t.title, "done");
    ExpectDoneLayout(done, t, dpi);
    ExpectDecorations(done, true, dpi);
    ExpectBarWhite(done, dpi);
    ExpectPicturesInstalled(world.pictures);
    run.Close(t.title, "key:escape", 0);
}

// high_contrast LANG: high contrast switched on while the dialog offering the installation is
// open, told only by WM_SETTINGCHANGE as when the user switches it: its background, its texts,
// the frame, title and count lines take the scheme's window and window text colours, the badge
// its highlight colour; switched off, told only by WM_SYSCOLORCHANGE, every pixel is as before.
// Switched on again, a run on a drive that fills paints its bar in the highlight colour (seen
// while the error box is up, the dialog moved from under it) and clears it to the window colour.
void HighContrastSwitched(const Row& row, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const int dpi = DpiOf(row);
    const LanguageTexts& t = TextsFor(a[0]);
    const DrawnColours scheme = {SchemeRgb(kAnsweredScheme.window), SchemeRgb(kAnsweredScheme.windowText),
                                 SchemeRgb(kAnsweredScheme.highlight)};
    SetupRun run(evidence, world.pictures);
    const Look before = run.LookAt(t.title, "ready");
    const Area background = ScaledArea(450, 15, 90, 25, dpi);  // between the games list and the badge
    const auto switched = [&](bool on, const std::string& name, Announced announced) {
        if (!SwitchHighContrast(before.window, on, announced)) {
            throw CaseEnd("the program cannot be told high contrast is " + name);
        }
        const Rgb expected = on ? scheme.background : kWhiteRgb;
        if (!WaitUntil(kWindowWait, [&] { return AllOf(CaptureClient(before.window), background, expected); })) {
            ADD_FAILURE() << "the dialog's background did not change with high contrast " << name;
        }
        return run.LookAt(t.title, "high-contrast-" + name);
    };
    const Look on = switched(true, "on", Announced::SettingChange);
    ExpectDecorations(on, true, dpi, scheme);
    for (int id : {IDC_GAMES_LABEL, IDC_MESSAGE_LABEL, IDC_REQUIRED_LABEL}) {
        EXPECT_FALSE(InkBox(on.image, ControlArea(id, dpi), scheme.text).none) << "no text of " << id << " in the scheme";
        EXPECT_TRUE(InkBox(on.image, ControlArea(id, dpi), kBlackRgb).none) << "text of " << id << " in black";
    }
    const Look off = switched(false, "off", Announced::ColourChange);
    EXPECT_EQ(Differing(off.image, {0, 0, before.image.Width(), before.image.Height()}, before.image), 0)
        << "with high contrast off again the dialog is not as before";

    switched(true, "on-again", Announced::Both);
    SetWindowPos(before.window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    run.Press(t.title, "click:1");
    ASSERT_TRUE(WaitUntil(30, [&] {
        HWND top = FindDialog(t.title);
        return top && GetWindow(top, GW_OWNER);
    })) << "no error box over the dialog";
    // The bar's start, as much as a stop after the first picture has painted.
    const Area start = ScaledArea(kBar.left, kBar.top, 3, kBar.bottom - kBar.top, dpi);
    POINT corner = {start.x, start.y};
    ClientToScreen(before.window, &corner);
    const RECT bar = {corner.x, corner.y, corner.x + start.width, corner.y + start.height};
    RECT box = {}, common = {};
    GetWindowRect(FindDialog(t.title), &box);
    ASSERT_FALSE(IntersectRect(&common, &box, &bar)) << "the error box covers the bar";
    const Image underBox = CaptureClient(before.window);
    evidence.Keep("under-error-box", underBox);
    EXPECT_TRUE(AllOf(underBox, start, scheme.accent)) << "the bar is not in the highlight colour";
    run.Press(t.title, "click:1");
    ASSERT_TRUE(WaitText(before.window, 2, t.exit, kWindowWait)) << "no Exit after the box";
    // Exit's text comes before the bar's clearing is painted: the screen is waited for.
    const Area cleared = ScaledArea(kBar.left, kBar.top, kBarLength + kClearBarExtra, kBar.bottom - kBar.top, dpi);
    WaitUntil(kWindowWait, [&] { return AllOf(CaptureClient(before.window), cleared, scheme.background); });
    const Look stopped = run.LookAt(t.title, "high-contrast-stopped");
    EXPECT_TRUE(AllOf(stopped.image, cleared, scheme.background)) << "the cleared bar is not in the window colour";
    run.Close(t.title, "click:2", 3);
}

// full_disk LANG: the pictures folder's drive fills during the run. The error box, captioned and
// worded as the dialog, names the file with single backslashes and says what to do, over the
// dialog showing the progress so far; the dialog then says the same in short and its Exit still
// ends the program (code 3). The pictures before it are whole, the one being written is gone,
// nothing after it was written.
void FullDisk(const Row&, const GameWorld& world, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence);
    run.LookAt(t.title, "ready");
    run.Press(t.title, "click:1");
    ASSERT_TRUE(WaitUntil(30, [&] {
        HWND top = FindDialog(t.title);
        return top && GetWindow(top, GW_OWNER);
    })) << "no error box over the dialog";
    const Look box = run.LookAt(t.title, "error-box");  // the box is above the dialog it belongs to
    EXPECT_EQ(box.state.caption, t.title);
    ExpectFocus(box, 1);
    int whole = 0;
    std::string firstMissing;
    for (const PlanFile& file : PlanFiles()) {
        if (files::Read(world.pictures + "\\" + file.name) != Oracle::Get().PictureFile(file.strip)) {
            firstMissing = file.name;
            break;
        }
        ++whole;
    }
    EXPECT_TRUE(whole > 0 && whole < 21) << whole << " whole pictures before the disk was full";
    const std::string drive = world.pictures.substr(0, 2);
    const std::string head = Fill(t.box, {world.pictures + "\\" + firstMissing});
    const std::string tail = "\r\n\r\n" + Fill(t.boxTail, {drive});
    bool worded = false;
    for (const ControlState& c : box.state.controls)
        worded |= StartsWith(c.text, head) && EndsWith(c.text, tail) && c.text.size() > head.size() + tail.size();
    EXPECT_TRUE(worded) << "the error box does not read '" << Escaped(head) << "<the reason>" << Escaped(tail) << "'";
    HWND dialog = GetWindow(box.window, GW_OWNER);
    const DialogState behind = ReadDialog(dialog);
    evidence.Keep("behind-error-box", behind.Dump());
    evidence.Keep("behind-error-box", CaptureClient(dialog));
    EXPECT_FALSE(behind.minimised);
    EXPECT_FALSE(behind.enabled) << "the dialog behind the error box is enabled";
    run.Press(t.title, "click:1");
    const std::string stopped = Fill(t.stopped, {firstMissing});
    EXPECT_TRUE(WaitUntil(kWindowWait, [&] {
        std::string message;
        return GetWindow(FindDialog(t.title), GW_OWNER) == nullptr && ReadText(GetDlgItem(dialog, 1000), message) &&
               StartsWith(message, stopped);
    })) << "no '" << stopped << "' after the error box";
    const Look after = run.LookAt(t.title, "stopped");
    // The box covered the bar; once it is gone the progress is still as the run left it.
    ExpectProgress(after, whole);
    ExpectOutcomeLayout(after, t, stopped, " " + Fill(t.boxTail, {drive}));
    EXPECT_EQ(files::Names(world.pictures).size(), static_cast<std::size_t>(whole))
        << "files on the full disk, want only the whole pictures";
    run.Close(t.title, "click:2", 3);
}

// moved LANG DPI: the dialog offering the installation at its row's scale is told, as when it
// moves to a monitor of another scale, that its scale is DPI: its client area, controls, fonts
// (each text's height its starting one times the change of scale, within a tenth), painted
// decorations and side picture follow, every text whole; Escape still ends it (code 5).
void Moved(const Row& row, const GameWorld&, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    const int start = DpiOf(row);
    const int dpi = std::stoi(a[1]);
    SetupRun run(evidence);
    const Look ready = run.LookAt(t.title, "ready");
    const auto before = MeasureTexts(ready.window);
    ASSERT_TRUE(before) << "no text extents at " << start << " dpi";
    const auto extents = MeasureTexts(ready.window, dpi);
    ASSERT_TRUE(extents) << "the dialog could not be told of " << dpi << " dpi";
    evidence.Keep("moved-extents", ExtentsDump(*extents));
    ExpectTextsWhole(*extents, "moved-extents");
    // Every text's height follows the scale: within a tenth of its starting height times dpi/start.
    for (const TextExtent& then : *before) {
        for (const TextExtent& now : *extents) {
            if (now.id != then.id || !now.visible || then.textHeight == 0) continue;  // no text, or a picture
            const double due = then.fontHeight * dpi / static_cast<double>(start);
            EXPECT_LE(std::abs(now.fontHeight - due), due / 10)
                << "control " << now.id << ": " << now.fontHeight << " px at " << dpi << " dpi, " << then.fontHeight
                << " px at " << start << " dpi";
        }
    }
    const Look moved = run.LookAt(t.title, "moved");
    ExpectClient(moved, kMainClientWidth, kMainClientHeight, dpi);
    ExpectPlaces(moved, Layout(Table::Main, NormalChanges()), dpi);
    ExpectDecorations(moved, true, dpi);
    ExpectTextsDrawn(moved, dpi);
    ExpectSidePicture(moved, dpi);
    run.Close(t.title, "key:escape", 5);
}

// tab_order LANG: Tab moves the focus from OK to Cancel to About and back to OK, the buttons
// keeping their texts; Escape then ends the program (code 5).
void TabOrder(const Row&, const GameWorld&, Evidence& evidence, const std::vector<std::string>& a) {
    const LanguageTexts& t = TextsFor(a[0]);
    SetupRun run(evidence);
    const Look ready = run.LookAt(t.title, "ready");
    for (int want : {2, 1007, 1}) {
        run.Press(t.title, "x:Tab");
        EXPECT_TRUE(WaitUntil(5, [&] { return ReadDialog(ready.window).focus == want; }))
            << "Tab did not move the focus to " << want;
    }
    const Look after = run.LookAt(t.title, "after-tabs");
    ExpectText(after, 1, t.ok);
    ExpectText(after, 2, t.cancel);
    ExpectText(after, 1007, t.about);
    run.Close(t.title, "key:escape", 5);
}

const Row kRows[] = {
    // name                          world                                                  scenario   arguments
    {"no-maker-key",                 "no-maker-key",                                        NotFound,  "- command:1 1"},
    {"maker-key-with-only-commonfiles", "commonfiles-only",                                 NotFound,  "- click:2 1"},
    {"exe-missing-in-game-folder",   "lang-file=5 exe-elsewhere locale=uk_UA.UTF-8",        NotFound,  "uk key:enter 1"},
    {"english-install",              "lang-file=2",                                         Install,   "en click:1 all click:2"},
    {"enter-on-exit",                "lang-file=7",                                         Install,   "en key:enter all key:enter"},
    {"ok-before-first-paint",        "",                                                    OkAtOnce,  "en"},
    {"russian-from-language-file",   "lang-file=4",                                         Ready,     "ru click:2 5"},
    {"russian-from-lang-number",     "lang-number=1 locale=ru_RU.UTF-8",                    Ready,     "ru key:escape 5"},
    {"esperanto-from-language-file", "lang-file=3",                                         Ready,     "eo click:2 5"},
    {"esperanto-from-lang-number",   "lang-number=2",                                       Ready,     "eo key:escape 5"},
    {"ukrainian-file-before-lang",   "lang-file=5 lang-number=4",                           Ready,     "uk click:2 5"},
    {"ukrainian-from-lang-number",   "lang-number=3 locale=uk_UA.UTF-8",                    Ready,     "uk x:Escape 5"},
    {"belarusian-from-language-file", "lang-file=8",                                        Ready,     "be click:2 5"},
    {"belarusian-from-lang-low-byte", "lang-number=260 locale=be_BY.UTF-8",                 Ready,     "be syscommand:61536 5"},
    {"good-key-after-passed-over-ones", "decoys",                                           Ready,     "en click:2 5"},
    {"enter-again-right-after-ok",   "lang-file=6 locale=ru_RU.UTF-8",                      EnterAgain, "ru"},
    {"read-only-picture-file",       "lang-number=4 readonly-picture locale=be_BY.UTF-8",   Install,   "be key:enter protected:0860 command:1"},
    {"held-picture-english",         "held-picture=0860",                                   Install,   "en click:1 kept:0860 click:2"},
    {"held-picture-russian",         "lang-file=4 held-picture=0860 locale=ru_RU.UTF-8",    Install,   "ru click:1 kept:0860 key:enter"},
    {"pictures-folder-missing",      "lang-file=5 pictures=missing",                        Install,   "uk click:1 none key:escape"},
    {"full-disk",                    "lang-file=3 pictures=full-disk",                      FullDisk,  "eo"},
    {"full-disk-russian",            "lang-file=4 pictures=full-disk locale=ru_RU.UTF-8",   FullDisk,  "ru"},
    {"small-pictures-drive",         "lang-file=4 pictures=full-disk locale=ru_RU.UTF-8",   Ready,     "ru click:2 5"},
    {"about-from-button",            "",                                                    About,     "en button"},
    {"about-from-system-menu",       "lang-file=4 locale=ru_RU.UTF-8",                      About,     "ru system-menu"},
    {"minimised",                    "lang-number=2",                                       Minimised, "eo"},
    {"escape-ends-system-move",      "lang-file=2",                                         MoveEscape, "en"},
    {"names-in-any-letters",         "key=letters game=letters pictures=letters lang-file=2", Install, "en click:1 all click:2"},
    {"pictures-folder-300-deep",     "pictures=deep lang-file=4",                           Install,   "ru key:enter all key:enter"},
    {"empty-pictures-value",         "pictures=empty",                                      NotFound,  "en click:2 1"},
    // Every language in every layout: not found with its texts loaded, done, after a write error, About.
    {"not-found-russian-texts",      "lang-file=4 exe-elsewhere locale=ru_RU.UTF-8",        NotFound,  "ru key:enter 1"},
    {"not-found-esperanto-texts",    "lang-file=3 exe-elsewhere",                           NotFound,  "eo key:enter 1"},
    {"not-found-belarusian-texts",   "lang-file=8 exe-elsewhere locale=be_BY.UTF-8",        NotFound,  "be key:enter 1"},
    {"russian-install",              "lang-file=4 locale=ru_RU.UTF-8",                      Install,   "ru click:1 all click:2"},
    {"esperanto-install",            "lang-file=3",                                         Install,   "eo click:1 all click:2"},
    {"full-disk-english",            "lang-file=2 pictures=full-disk",                      FullDisk,  "en"},
    {"high-contrast-switched",       "lang-file=2 pictures=full-disk",                      HighContrastSwitched, "en"},
    {"full-disk-ukrainian",          "lang-file=5 pictures=full-disk locale=uk_UA.UTF-8",   FullDisk,  "uk"},
    {"full-disk-belarusian",         "lang-file=8 pictures=full-disk locale=be_BY.UTF-8",   FullDisk,  "be"},
    {"about-esperanto",              "lang-file=3",                                         About,     "eo button"},
    {"about-ukrainian",              "lang-file=5 locale=uk_UA.UTF-8",                      About,     "uk button"},
    {"about-belarusian",             "lang-file=8 locale=be_BY.UTF-8",                      About,     "be system-menu"},
    // Display scales: the layout, fonts, pictures and painting scaled, the files written unchanged.
    {"english-at-120-dpi",           "dpi=120",                                             Ready,     "en click:2 5"},
    {"russian-at-120-dpi",           "lang-file=4 dpi=120 locale=ru_RU.UTF-8",              Ready,     "ru click:2 5"},
    {"esperanto-install-at-120-dpi", "lang-file=3 dpi=120",                                 Install,   "eo click:1 all click:2"},
    {"english-install-at-144-dpi",   "lang-file=2 dpi=144",                                 Install,   "en click:1 all click:2"},
    {"russian-install-at-144-dpi",   "lang-file=4 dpi=144 locale=ru_RU.UTF-8",              Install,   "ru click:1 all click:2"},
    {"not-found-at-144-dpi",         "no-maker-key dpi=144",                                NotFound,  "- command:1 1"},
    {"about-at-144-dpi",             "lang-file=3 dpi=144",                                 About,     "eo button"},
    {"about-moved-to-192-dpi",       "",                                                    About,     "en button 192"},
    {"moved-from-144-to-96-dpi",     "lang-file=2 dpi=144",                                 Moved,     "en 96"},
    {"english-at-192-dpi",           "dpi=192",                                             Ready,     "en click:2 5"},
    {"ukrainian-install-at-192-dpi", "lang-file=5 dpi=192 locale=uk_UA.UTF-8",              Install,   "uk click:1 all click:2"},
    {"moved-to-144-dpi",             "lang-file=4 locale=ru_RU.UTF-8",                      Moved,     "ru 144"},
    {"moved-to-120-dpi",             "lang-file=2",                                         Moved,     "en 120"},
    {"tab-order-russian",            "lang-file=4 locale=ru_RU.UTF-8",                      TabOrder,  "ru"},
};

class Dialog : public SuiteCase {};

TEST_P(Dialog, Case) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Suite, Dialog, ::testing::ValuesIn(kRows), RowName);

}  // namespace
