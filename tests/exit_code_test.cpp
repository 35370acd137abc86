/*
 * Checks that the tally a run leaves gives the right exit code, and that code the right response
 * for a package manager. The table tests fill a tally by hand and pass it through ExitCodeOf and
 * MeaningOf; the last test drives a DialogRig, so there the dialog does the counting. Each case
 * builds its own record or rig, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>

#include "app/ExitCode.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "install/FileError.h"

namespace {

// The response is the one a package manager must give that end: a full disk that stopped the
// run is not a file in use, a run without a game is a missing dependency.
struct EndState {
    const char* name;
    bool normalLayout;
    bool finished;
    bool runStopped;
    int written;
    int skipped;
    ExitCode code;
    // Null means no response is expected; EXPECT_STREQ matches null only with null, not with an
    // empty string.
    const char* response;
};

}  // namespace

TEST(ExitCode, FollowsTheRecordsEndState) {
    // Two rows fix the order of the tests: 87 written with 0 skipped is still FilesSkipped, so
    // counting skips is not enough, and a stop after 1 skip is WriteFailed, so a stop outranks a
    // skip.
    const EndState cases[] = {
        {"all written", true, true, false, 88, 0, ExitCode::Installed, nullptr},
        {"one skipped", true, true, false, 87, 1, ExitCode::FilesSkipped, "fileInUse"},
        {"all skipped", true, true, false, 0, 88, ExitCode::FilesSkipped, "fileInUse"},
        {"finished short of 88 without a skip", true, true, false, 87, 0, ExitCode::FilesSkipped, "fileInUse"},
        {"not found", false, false, false, 0, 0, ExitCode::NoGame, "missingDependency"},
        {"ready, closed", true, false, false, 0, 0, ExitCode::Cancelled, "cancelledByUser"},
        {"stopped by an error", true, false, true, 5, 0, ExitCode::WriteFailed, "diskFull"},
        {"stopped after a skip", true, false, true, 5, 1, ExitCode::WriteFailed, "diskFull"},
    };
    for (const EndState& c : cases) {
        SCOPED_TRACE(c.name);
        SetupStateRecord state;
        state.run.normalLayout = c.normalLayout;
        state.run.finished = c.finished;
        // stopCode keeps its default in this table, and a stopped run must then count as a write
        // error.
        state.run.runStopped = c.runStopped;
        state.run.filesWritten = c.written;
        state.run.filesSkipped = c.skipped;
        EXPECT_EQ(ExitCodeOf(state.run), c.code);
        const char* response = MeaningOf(ExitCodeOf(state.run)).response;
        EXPECT_STREQ(response, c.response);
    }
}

// A run stopped before its first file because another kept the folder has its own code; any
// other stop is a write error's.
TEST(ExitCode, AWaitThatRanOutIsNoWriteError) {
    // Both tuples must deduce to one type for the braced list to compile, hence the spelled-out
    // std::uint32_t.
    for (const auto& [stopCode, code, response] :
         {std::tuple{kWaitTimedOutError, ExitCode::FolderBusy, "installInProgress"},
          std::tuple{std::uint32_t{112}, ExitCode::WriteFailed, "diskFull"}}) {
        RunTally tally;
        tally.installing = true;
        tally.runStopped = true;
        tally.stopCode = stopCode;
        EXPECT_EQ(ExitCodeOf(tally), code) << stopCode;
        EXPECT_STREQ(MeaningOf(code).response, response);
    }
}

// The codes no run's tally gives: each is about the line, the log or the window.
TEST(ExitCode, EveryOtherCodeHasTheResponseOfItsCause) {
    const std::pair<ExitCode, const char*> cases[] = {
        {ExitCode::BadCommandLine, "invalidParameter"},
        {ExitCode::LogNotCreated, "invalidParameter"},
        {ExitCode::NoWindow, "systemNotSupported"},
    };
    for (const auto& [code, response] : cases) EXPECT_STREQ(MeaningOf(code).response, response);
    // Starts past Installed (0) and ends at FolderBusy (8); a code added after that one stays
    // unchecked until this bound moves.
    for (int code = 1; code <= static_cast<int>(ExitCode::FolderBusy); ++code) {
        EXPECT_NE(MeaningOf(static_cast<ExitCode>(code)).words, nullptr) << code;
    }
    EXPECT_EQ(MeaningOf(static_cast<ExitCode>(99)).response, nullptr) << "a number that is no code";
}

// The other tests compare enumerators by name and would pass after a renumbering; only these
// literals catch it.
TEST(ExitCode, TheCodesAreTheDocumentedNumbers) {
    EXPECT_EQ(static_cast<int>(ExitCode::Installed), 0);
    EXPECT_EQ(static_cast<int>(ExitCode::NoGame), 1);
    EXPECT_EQ(static_cast<int>(ExitCode::FilesSkipped), 2);
    EXPECT_EQ(static_cast<int>(ExitCode::WriteFailed), 3);
    EXPECT_EQ(static_cast<int>(ExitCode::BadCommandLine), 4);
    EXPECT_EQ(static_cast<int>(ExitCode::Cancelled), 5);
    EXPECT_EQ(static_cast<int>(ExitCode::LogNotCreated), 6);
    EXPECT_EQ(static_cast<int>(ExitCode::NoWindow), 7);
    EXPECT_EQ(static_cast<int>(ExitCode::FolderBusy), 8);
    EXPECT_EQ(kInstalledFileCount, 88);
}

// The dialog's own run counts its files, so its end gives the same table.
TEST(ExitCode, AfterTheDialog) {
    {
        SCOPED_TRACE("full run, then Exit");
        DialogRig rig;
        rig.Start();
        rig.dialog.OnOK();
        rig.Paint();
        // Closing after a finished run must not turn Installed into Cancelled.
        rig.dialog.OnCancel();
        EXPECT_EQ(rig.state.run.filesWritten, 88);
        EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::Installed);
    }
    {
        SCOPED_TRACE("a picture that cannot be opened");
        DialogRig rig;
        // A directory under the picture's own name makes opening the file fail. It has to be there
        // before OnOK, which writes the files.
        std::filesystem::create_directory(rig.PicturesFolder() + "/pi0850tamo");
        rig.Start();
        rig.dialog.OnOK();
        EXPECT_EQ(rig.state.run.filesSkipped, 1);
        EXPECT_EQ(rig.state.run.filesWritten, 87);
        EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::FilesSkipped);
    }
    {
        SCOPED_TRACE("Cancel in the ready phase");
        DialogRig rig;
        rig.Start();
        rig.dialog.OnCancel();
        EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::Cancelled);
    }
    // Either gap alone must give NoGame, even though OK closes the dialog.
    for (const GameSetup& missing : {GameSetup{false}, GameSetup{true, true, true, false}}) {
        SCOPED_TRACE("not found, closed with OK");
        DialogRig rig(missing);
        rig.Start();
        rig.dialog.OnOK();
        EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::NoGame);
    }
    {
        SCOPED_TRACE("a write error");
        // The rig holds a pointer to files, so it is declared last and destroyed first.
        PosixFiles posix;
        FaultyFiles files(posix);
        files.failWrite = 1;
        DialogRig rig({}, &files);
        rig.Start();
        rig.dialog.OnOK();
        // Cancel after the stop only closes the dialog; the code stays WriteFailed.
        rig.dialog.OnCancel();
        EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::WriteFailed);
    }
}
