#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>

#include "app/ExitCode.h"
#include "app/PaintProgress.h"
#include "app/RunOutcome.h"
#include "app/RunPhase.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "install/FileError.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"

namespace {

constexpr IntRect kWholeClient = {0, 0, kMainClientWidth, kMainClientHeight};

std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

// Real reads; every write fails as on a full disk.
class DiskFullFiles : public PosixFiles {
public:
    OpenedFile CreateNewForWrite(const char*) override { return {std::make_unique<FullFile>(), 0}; }

private:
    struct FullFile : WritableFile {
        std::uint32_t Write(const void*, std::size_t) override { return 112; }
        std::uint32_t Close() override { return 0; }
    };
};

struct Phase {
    const char* name;
    RunPhase phase;
    bool normalLayout;
    bool installing;
    bool finished;
    bool runStopped;
};

void EnterPhase(SetupStateRecord& state, const Phase& phase) {
    state.run.normalLayout = phase.normalLayout;
    state.run.installing = phase.installing;
    state.run.finished = phase.finished;
    state.run.runStopped = phase.runStopped;
}

const Phase kNotFound{"not found", RunPhase::NotFound, false, false, false, false};
const Phase kInstalling{"installing", RunPhase::Installing, true, true, false, false};
const Phase kSettling{"settling", RunPhase::Settling, true, true, true, false};
const Phase kDone{"done", RunPhase::Done, true, false, true, false};
const Phase kStopped{"stopped by an error", RunPhase::Stopped, true, true, false, true};

}  // namespace

TEST(DialogPhases, OkAndCancelEndTheDialogOnlyWhereNoRunIsPending) {
    struct Case {
        Phase phase;
        std::optional<int> afterOk;
        std::optional<int> afterCancel;
    };
    const Case cases[] = {
        {kNotFound, 1, 2},
        {kInstalling, std::nullopt, std::nullopt},
        {kSettling, std::nullopt, std::nullopt},
        {kDone, 1, 2},
        {kStopped, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase.name);
        for (bool ok : {true, false}) {
            DialogRig rig;
            rig.Start();
            EnterPhase(rig.state, c.phase);
            EXPECT_EQ(PhaseOf(rig.state.run), c.phase.phase);
            ok ? rig.dialog.OnOK() : rig.dialog.OnCancel();
            EXPECT_EQ(rig.window.endResult, ok ? c.afterOk : c.afterCancel);
            EXPECT_EQ(rig.state.run.picturesDone, 0) << "no run may start";
            EXPECT_EQ(FilesIn(rig.PicturesFolder()), 0u);
        }
    }
}

TEST(DialogPhases, CancelWhenReadyEndsTheDialogWithoutWriting) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnCancel();
    EXPECT_EQ(rig.window.endResult, 2);
    EXPECT_EQ(FilesIn(rig.PicturesFolder()), 0u);
}

// What /SILENT presses at once: OK, only where OK would start the run.
TEST(DialogPhases, ReadyToInstallOnlyBeforeTheRunWithAPicturesFolder) {
    DialogRig rig;
    rig.Start();
    EXPECT_TRUE(rig.dialog.ReadyToInstall());
    for (const Phase& phase : {kNotFound, kInstalling, kSettling, kDone, kStopped}) {
        SCOPED_TRACE(phase.name);
        EnterPhase(rig.state, phase);
        EXPECT_FALSE(rig.dialog.ReadyToInstall());
    }
    DialogRig noFolder;
    noFolder.Start();
    noFolder.state.found.picturesFolderFound = false;
    EXPECT_FALSE(noFolder.dialog.ReadyToInstall());
}

// After its run /SILENT leaves the outcome up for a moment: the dialog does not end at once.
TEST(DialogPhases, SelfDrivenTheOutcomeStaysUpBeforeTheDialogCloses) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();
    rig.dialog.CloseAfterShowingOutcome();
    EXPECT_FALSE(rig.window.endResult);
    ASSERT_TRUE(rig.window.closeAfter);
    EXPECT_GE(*rig.window.closeAfter, 1000) << "long enough to read the outcome";
    EXPECT_EQ(rig.window.At(kCancelButtonId).text, "Exit");
}

TEST(DialogPhases, OkWithoutPicturesFolderDoesNothing) {
    DialogRig rig;
    rig.Start();
    rig.state.found.picturesFolderFound = false;
    rig.dialog.OnOK();
    EXPECT_FALSE(rig.window.endResult);
    EXPECT_EQ(rig.state.run.picturesDone, 0);
}

TEST(DialogPhases, PaintDrawsDecorationsAndEndsOnlyTheSettlingPhase) {
    for (const Phase& phase : {kNotFound, kInstalling, kSettling, kDone, kStopped}) {
        SCOPED_TRACE(phase.name);
        DialogRig rig;
        rig.Start();
        EnterPhase(rig.state, phase);
        rig.window.log->entries.clear();
        rig.Paint();

        // Only through the paint request's context, which draws where the request erased.
        EXPECT_TRUE(rig.window.log->Has("paint canvas"));
        EXPECT_FALSE(rig.window.log->Has("canvas")) << "a context of the painter's own";
        EXPECT_TRUE(rig.window.log->Has("ellipse 550,50,600,100"));
        EXPECT_EQ(rig.state.run.installing, phase.installing && !phase.finished);
    }
}

// A move to a monitor of another scale, and back: the next paint draws the frame, the badge and
// the painted texts with pens and fonts of the new scale, whatever the one before.
TEST(DialogScale, AScaleChangeRemakesThePensAndFontsTheNextPaintUses) {
    struct Case {
        int dpi;
        const char* framePen;
        const char* badgePen;
        const char* titleFont;
    };
    const Case cases[] = {
        {144, "select pen 3 000000", "select pen 5 0000FF", "select font 15 700 MS Sans Serif"},
        {192, "select pen 4 000000", "select pen 6 0000FF", "select font 20 700 MS Sans Serif"},
        {96, "select pen 2 000000", "select pen 3 0000FF", "select font 10 700 MS Sans Serif"},
    };
    DialogRig rig;
    MakePens(rig.kit, rig.graphics);  // as the program makes them before the dialog, at 96 dpi
    rig.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        rig.dialog.OnDpiChanged(c.dpi);
        rig.window.log->entries.clear();
        rig.Paint();
        EXPECT_EQ(rig.window.log->Starting("select pen"), (std::vector<std::string>{c.framePen, c.badgePen}));
        EXPECT_TRUE(rig.window.log->Has(c.titleFont));
    }
}

TEST(DialogPhases, MinimisedPaintShowsOnlyTheIconAndKeepsTheRunPending) {
    DialogRig rig;
    rig.Start();
    EnterPhase(rig.state, kSettling);
    rig.window.minimised = true;
    rig.window.log->entries.clear();
    rig.Paint();
    EXPECT_EQ(rig.window.log->entries,
              (std::vector<std::string>{"paint canvas", "paint minimised", "paint canvas released"}));
    EXPECT_TRUE(rig.state.run.installing);
}

// With /LOG the dialog's run keeps the unattended log's lines under its own header.
TEST(InstallCommand, LogsWhatTheStartFoundAndEveryFile) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();
    ASSERT_EQ(rig.log.lines.size(), 1 + FoundLines(rig.state.found, rig.state.texts.languageIndex).size() + 88);
    EXPECT_EQ(rig.log.lines[0], DialogLogHeaderLine());
    EXPECT_EQ(rig.log.lines[1], "game key: Tamo King");
    EXPECT_EQ(rig.log.lines.back().rfind("written: ", 0), 0u) << rig.log.lines.back();
    EXPECT_NE(rig.log.lines.back().find("c1108.txt"), std::string::npos);
}

TEST(InstallCommand, InstallsEveryPictureAndLeavesOnlyExit) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();

    EXPECT_EQ(FilesIn(rig.PicturesFolder()), 88u);  // 84 pictures and 4 lists
    EXPECT_EQ(rig.state.run.picturesDone, 84);
    EXPECT_TRUE(rig.state.run.installing && rig.state.run.finished);
    EXPECT_FALSE(rig.window.endResult);

    const RecordingWindow& window = rig.window;
    EXPECT_EQ(window.At(IDC_MESSAGE_LABEL).text, TableText(0, TextId::DoneText));
    for (int id : {IDC_FOLDER_LABEL, IDC_FOLDER_VALUE, IDC_REQUIRED_LABEL, IDC_AVAILABLE_LABEL, kOkButtonId,
                   IDC_ABOUT_BUTTON}) {
        EXPECT_FALSE(window.At(id).visible) << id;
    }
    EXPECT_FALSE(window.At(kOkButtonId).enabled);
    EXPECT_FALSE(window.At(IDC_ABOUT_BUTTON).enabled);
    for (int id : {IDC_GAMES_LABEL, IDC_MESSAGE_LABEL, IDC_SIDE_PICTURE}) EXPECT_TRUE(window.At(id).visible) << id;
    const RecordingWindow::Control& exit = window.At(kCancelButtonId);
    EXPECT_EQ(exit.text, "Exit");
    EXPECT_TRUE(exit.visible && exit.enabled);
    EXPECT_EQ(exit.x, 403);
    EXPECT_EQ(exit.y, 200);
    EXPECT_EQ(window.focus, kCancelButtonId);
    EXPECT_EQ(window.caption, TableText(0, TextId::TitleText));
    EXPECT_EQ(window.cursor, RecordingWindow::ArrowCursor());
}

TEST(InstallCommand, WaitCursorAndDisabledButtonsCoverTheRunThenTheBarIsCleared) {
    DialogRig rig;
    rig.Start();
    rig.window.log->entries.clear();
    rig.dialog.OnOK();

    const std::vector<std::string>& log = rig.window.log->entries;
    const std::vector<std::string> opening(log.begin(), log.begin() + 4);
    EXPECT_EQ(opening, (std::vector<std::string>{"cursor wait", "disable 1", "disable 2", "disable 1007"}));
    EXPECT_EQ(log.back(), "cursor arrow");
    const auto lastThumbnail = std::find(log.rbegin(), log.rend(), "stretch surface 0,0,48,48 -> 227,412,264,449");
    const auto cleared = std::find(log.rbegin(), log.rend(), "fill 291,280,611,290 brush FFFFFF");
    const auto done = std::find(log.rbegin(), log.rend(), "text 1000 " + TableText(0, TextId::DoneText));
    EXPECT_TRUE(lastThumbnail > cleared && cleared > done && done != log.rend());
}

// Input given during the run is handled after it, before the first paint.
TEST(InstallCommand, EnterAndEscapeDuringTheRunAreIgnoredUntilTheFirstPaint) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();
    rig.dialog.OnOK();
    rig.dialog.OnCancel();
    EXPECT_FALSE(rig.window.endResult);
    EXPECT_EQ(rig.window.log->Starting("cursor wait").size(), 1u) << "one run only";

    rig.Paint();
    EXPECT_FALSE(rig.state.run.installing);
    rig.dialog.OnCancel();
    EXPECT_EQ(rig.window.endResult, 2);
    EXPECT_EQ(rig.state.run.picturesDone, 84);
}

// Before each picture the window answers what waits for it; when the run ends, also by a stop,
// the input given during it is dropped before any box or layout could take it.
TEST(InstallCommand, TheWindowAnswersBetweenPicturesAndDropsTheRunsInputAtItsEnd) {
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped by a full disk" : "a whole run");
        DiskFullFiles full;
        DialogRig rig({}, stopped ? &full : nullptr);
        rig.Start();
        rig.window.log->entries.clear();
        // What a reader or the system may send meanwhile runs nothing of its own: no second run,
        // no close, no About box with a loop of its own.
        rig.window.onAnswerWaiting = [&] {
            rig.dialog.OnOK();
            rig.dialog.OnCancel();
            EXPECT_TRUE(rig.dialog.OnSysCommand(IDM_ABOUTBOX)) << "the About entry reached the system";
            EXPECT_TRUE(rig.dialog.OnSysCommand(0xF010)) << "a move reached the system";  // SC_MOVE
        };
        rig.dialog.OnOK();
        EXPECT_EQ(rig.window.aboutBoxes, 0);
        EXPECT_FALSE(rig.window.endResult);
        EXPECT_EQ(rig.window.log->Starting("cursor wait").size(), 1u) << "one run only";
        const std::vector<std::string>& log = rig.window.log->entries;
        EXPECT_EQ(rig.window.log->Starting("answer waiting").size(), stopped ? 1u : 84u);
        ASSERT_EQ(rig.window.log->Starting("drop input").size(), 1u);
        const auto drop = std::find(log.begin(), log.end(), "drop input");
        EXPECT_EQ(std::find(drop, log.end(), "answer waiting"), log.end()) << "nothing answered after the drop";
        const std::string after = stopped ? "notice " + rig.state.texts.Text(TextId::TitleText) : "text 2 Exit";
        EXPECT_NE(std::find(drop, log.end(), after), log.end()) << "dropped before " << after;
    }
}

// A repaint while the run goes (the window uncovered) and after it: the bar stands as far as it
// went until the run clears it, and after the side picture paints itself each thumbnail shown
// goes on again in its cell from its own strip, as the run drew it.
TEST(InstallCommand, RepaintsDuringAndAfterTheRunShowTheBarAndTheThumbnailsAsTheyWere) {
    DialogRig rig;
    rig.Start();
    std::vector<std::string> drawn;  // the run's thumbnails, in order
    std::vector<std::string> barDuring, gridDuring;
    std::string barDrawn;
    int answers = 0;
    rig.window.onAnswerWaiting = [&] {
        if (++answers != 11) return;  // ten thumbnails shown
        drawn = rig.window.log->Starting("stretch ");
        barDrawn = rig.window.log->Starting("fill ").back();
        rig.window.log->entries.clear();
        rig.Paint();
        barDuring = rig.window.log->Starting("fill ");
        rig.window.log->entries.clear();
        rig.dialog.OnSidePicturePainted(kWholeClient);
        gridDuring = rig.window.log->Starting("stretch ");
        EXPECT_EQ(rig.window.log->Starting("select bitmap").size(), 10u);
        rig.window.log->entries.clear();
    };
    rig.dialog.OnOK();
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(gridDuring, drawn);
    EXPECT_EQ(barDuring, (std::vector<std::string>{barDrawn}));
    EXPECT_EQ(barDrawn.rfind("fill 291,280,", 0), 0u) << barDrawn;

    const std::vector<std::string> run = rig.window.log->Starting("stretch ");
    rig.window.log->entries.clear();
    rig.Paint();
    EXPECT_TRUE(rig.window.log->Starting("fill ").empty()) << "the cleared bar stays cleared";
    rig.window.log->entries.clear();
    rig.dialog.OnSidePicturePainted(kWholeClient);
    std::vector<std::string> whole = drawn;
    whole.insert(whole.end(), run.begin(), run.end());
    EXPECT_EQ(rig.window.log->Starting("stretch "), whole);
    EXPECT_EQ(rig.window.log->Starting("select bitmap").back(), "select bitmap 748 into surface");
}

// A part of the picture painted again gets the thumbnails of the cells it meets only.
TEST(InstallCommand, APartOfTheSidePicturePaintedAgainGetsItsCellsThumbnailsOnly) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();
    rig.window.log->entries.clear();
    rig.dialog.OnSidePicturePainted({30, 30, 50, 50});  // the corners of cells 0, 1, 7 and 8
    EXPECT_EQ(rig.window.log->Starting("stretch "),
              (std::vector<std::string>{"stretch surface 0,0,48,48 -> 5,5,42,42", "stretch surface 0,0,48,48 -> 42,5,79,42",
                                        "stretch surface 0,0,48,48 -> 5,42,42,79", "stretch surface 0,0,48,48 -> 42,42,79,79"}));
    rig.window.log->entries.clear();
    rig.dialog.OnSidePicturePainted({300, 30, 400, 80});  // right of the grid
    EXPECT_TRUE(rig.window.log->Starting("stretch ").empty());
}

// Before the run the side picture shows alone.
TEST(InstallCommand, TheSidePicturesPaintBeforeTheRunDrawsNoThumbnail) {
    DialogRig rig;
    rig.Start();
    rig.window.log->entries.clear();
    rig.dialog.OnSidePicturePainted(kWholeClient);
    EXPECT_TRUE(rig.window.log->entries.empty());
}

TEST(InstallCommand, EachStripIsReleasedOnlyOnceTheNextOneIsSelected) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnOK();
    // The graphics double fails the test for a strip released while selected.
    const std::vector<std::string> strips = rig.window.log->Starting("select bitmap");
    ASSERT_EQ(strips.size(), 84u);
    EXPECT_EQ(strips.front(), "select bitmap 664 into surface");
    EXPECT_EQ(strips[8], "select bitmap 678 into surface");
    EXPECT_EQ(rig.window.log->Starting("release bitmap").size(), 83u);
    EXPECT_TRUE(rig.kit.pictureBitmap);  // the last strip, kept for the destroy handler
}

// The dialog stops the run itself: the box first, over the layout of the run, then the stopped
// layout with Exit.
TEST(InstallCommand, FileErrorStopsTheRunAndTheDialogStaysClosable) {
    DiskFullFiles files;
    DialogRig rig({}, &files);
    rig.Start();
    rig.dialog.OnOK();
    EXPECT_TRUE(rig.state.run.installing);
    EXPECT_TRUE(rig.state.run.runStopped);
    EXPECT_FALSE(rig.state.run.finished);

    ASSERT_EQ(rig.window.notices.size(), 1u) << "one box for the error";
    EXPECT_EQ(rig.window.notices[0].first, rig.state.texts.Text(TextId::TitleText));
    EXPECT_EQ(rig.window.notices[0].second.rfind("Setup could not write the file\r\n", 0), 0u)
        << rig.window.notices[0].second;
    const std::vector<std::string>& calls = rig.window.log->entries;
    const auto box = std::find(calls.begin(), calls.end(), "notice " + rig.state.texts.Text(TextId::TitleText));
    const auto exitText = std::find(calls.begin(), calls.end(), "text 2 Exit");
    EXPECT_LT(box - calls.begin(), exitText - calls.begin()) << "the box shows before the stopped layout";
    const std::vector<std::string> fills = rig.window.log->Starting("fill ");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back(), "fill 291,280,611,290 brush FFFFFF") << "no stub of the bar stays";

    EXPECT_EQ(rig.log.lines.back().rfind("failed: ", 0), 0u) << rig.log.lines.back();
    EXPECT_NE(rig.log.lines.back().find("(error 112: "), std::string::npos) << rig.log.lines.back();
    const RecordingWindow::Control& exit = rig.window.At(kCancelButtonId);
    EXPECT_EQ(rig.window.At(IDC_MESSAGE_LABEL).text.rfind("Setup stopped: ", 0), 0u);
    EXPECT_EQ(rig.window.At(IDC_MESSAGE_LABEL).height, kLongMessage.height);
    EXPECT_EQ(exit.text, "Exit");
    EXPECT_TRUE(exit.visible && exit.enabled);
    EXPECT_EQ(rig.window.focus, kCancelButtonId);
    EXPECT_EQ(rig.window.cursor, RecordingWindow::ArrowCursor());

    rig.Paint();
    EXPECT_TRUE(rig.state.run.installing) << "a stopped run never reaches done";
    rig.dialog.OnCancel();
    EXPECT_EQ(rig.window.endResult, 2);
}

// Another run kept the folder past the wait, during which the window answered as between
// pictures: the box and the message say so in the dialog's language, and the exit code is its own.
TEST(InstallCommand, AFolderAnotherRunKeepsStopsTheRunBeforeAnyFile) {
    PosixFiles posix;
    FaultyFiles files(posix);
    files.holdTimesOut = true;
    files.holdWaitSlices = 3;
    DialogRig rig({true, true, true, true, "46"}, &files);
    rig.Start();
    rig.window.log->entries.clear();
    rig.dialog.OnOK();
    const std::vector<std::string>& log = rig.window.log->entries;
    EXPECT_EQ(rig.window.log->Starting("answer waiting").size(), 3u);
    const auto drop = std::find(log.begin(), log.end(), "drop input");
    EXPECT_NE(drop, log.end()) << "input given during the wait acts afterwards";
    EXPECT_EQ(std::find(drop, log.end(), "answer waiting"), log.end()) << "answered after the drop";
    const std::string busy = FillIn(OutcomeText(rig.state.texts.languageIndex, OutcomeTextId::FolderBusy),
                                    {"", "", "", "", ShownPath(rig.PicturesFolder())});
    ASSERT_EQ(rig.window.notices.size(), 1u);
    EXPECT_EQ(rig.window.notices[0].second, busy);
    EXPECT_EQ(rig.window.At(IDC_MESSAGE_LABEL).text, busy);
    EXPECT_NE(busy.find("\xD0"), std::string::npos) << "not in the game's language: " << busy;
    EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::FolderBusy);
    EXPECT_EQ(files.creates, 0);
}

// Any other error reaches the host, which shows its own box and hands the error on: no second
// box, the general stopped sentence.
TEST(InstallCommand, AnotherErrorHandedOnByTheHostStopsTheRunWithoutASecondBox) {
    DialogRig rig;
    rig.Start();
    rig.dialog.OnRunStopped(std::make_exception_ptr(std::bad_alloc()));
    EXPECT_TRUE(rig.state.run.runStopped);
    EXPECT_TRUE(rig.window.notices.empty());
    EXPECT_EQ(rig.window.At(IDC_MESSAGE_LABEL).text, "Error Setup!");
    EXPECT_EQ(rig.log.lines.back().rfind("failed: ", 0), 0u) << rig.log.lines.back();
    rig.dialog.OnOK();
    EXPECT_EQ(rig.window.endResult, kOkButtonId);
}

TEST(DialogCommands, SystemMenuIdsSixteenToThirtyOneOpenAbout) {
    struct Case {
        unsigned id;
        bool about;
    };
    for (const Case& c : {Case{16, true}, Case{31, true}, Case{17, true}, Case{32, false}, Case{15, false},
                          Case{0xF060, false}}) {
        DialogRig rig;
        rig.Start();
        rig.window.log->entries.clear();
        // Any other command is answered "not handled" and touches nothing, so that the
        // system's processing runs exactly once (a move loop started twice otherwise).
        EXPECT_EQ(rig.dialog.OnSysCommand(c.id), c.about) << c.id;
        EXPECT_EQ(rig.window.aboutBoxes, c.about ? 1 : 0) << c.id;
        if (!c.about) EXPECT_TRUE(rig.window.log->entries.empty()) << c.id;
    }
}

TEST(DialogCommands, AboutButtonOpensAboutInAnyPhase) {
    DialogRig rig;
    rig.Start();
    EnterPhase(rig.state, kSettling);
    rig.dialog.OnAboutButton();
    EXPECT_EQ(rig.window.aboutBoxes, 1);
}

TEST(DialogDestroy, ReleasesEveryResourceOnceInItsOrder) {
    struct Case {
        const char* name;
        GameSetup setup;
        bool run;
        std::vector<std::string> released;
    };
    const std::vector<std::string> fontsAndPens = {"release font 10 700 MS Sans Serif",
                                                   "release font 40 700 MS Sans Serif", "release pen 3 0000FF",
                                                   "release pen 2 000000"};
    auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), fontsAndPens.begin(), fontsAndPens.end());
        return first;
    };
    const Case cases[] = {
        {"after a run", {}, true,
         with({"release surface", "release bitmap 748", "release brush 0000FF", "release brush FFFFFF"})},
        {"before a run", {}, false, with({"release surface", "release brush 0000FF", "release brush FFFFFF"})},
        {"no game", {false}, false, fontsAndPens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup);
        rig.Start();
        if (c.run) rig.dialog.OnOK();
        rig.window.log->entries.clear();
        rig.dialog.OnDestroy();
        EXPECT_EQ(rig.window.log->Starting("release "), c.released);
        EXPECT_EQ(rig.graphics.LiveObjects(), 0);
    }
}
