/*
 * Runs the unattended install from the probe to its exit code and checks what it returns, what it
 * logs and which files it leaves on disk. A test sets up a DialogRig, some with a file layer that
 * fails on purpose, and starts the run through ProbedAndInstalled, because the install works on
 * the state the probe has filled. The expected file names are built from the install plan in the
 * order of writing. The log has a fixed shape that the tests rely on: a heading, the findings, the
 * lines for the files, and the outcome last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "app/StartSequence.h"
#include "app/UnattendedInstall.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "doubles/RecordingLog.h"
#include "install/InstallPlan.h"
#include "probe/Discovery.h"

namespace {

// Keeps the order of the log. A line shorter than the prefix is no error: compare() takes what
// there is and finds it unequal.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    }
    return found;
}

// Every file of the run in the order written, named as the writer is given it: picture files
// ("\\pi0849tamo", joined to the folder with one more backslash), a list after each group.
std::vector<std::string> PlanFileNames() {
    std::vector<std::string> names;
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        // The longest name, a backslash and "pi0849tamo", takes 11 characters and the closing
        // null, so 16 is enough.
        char name[16];
        std::snprintf(name, sizeof name, "\\pi%04dtamo", kInstallPlan[step].picture);
        names.push_back(name);
        // step counts from 0, so step + 1 is the number of pictures named so far, and the list
        // comes right after the last picture of its group. That picture is still the current one,
        // so its group gives the list's number. Over the 84 pictures this adds 4 lists, 88 names
        // in all.
        if ((step + 1) % kPicturesPerGroup == 0) {
            std::snprintf(name, sizeof name, "c%02d08.txt", GroupListNumber(kInstallPlan[step].group));
            names.push_back(name);
        }
    }
    return names;
}

// A file of the pictures folder by its writer's name.
std::string Contents(const std::string& folder, std::string name) {
    // The writer's names for pictures begin with a backslash that is not part of the name on disk.
    // The parameter is a copy, so the caller's name stays as it was.
    if (name[0] == '\\') name.erase(0, 1);
    // Binary, so the bytes arrive unchanged. A file that is missing or cannot be opened gives an
    // empty string, not an error, and callers that compare two files have to check for that.
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    // Each regular file adds 1 and a subfolder adds 0. The iterator throws if the folder itself
    // does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

// The program's start: the probe, then the unattended run.
ExitCode ProbedAndInstalled(DialogRig& rig, LogSink& log) {
    // Has to come first: it fills rig.state with the findings that the install then logs and acts
    // on.
    RunStart(rig.state, rig.services);
    return RunUnattendedInstall(rig.state, rig.services, log);
}

}  // namespace

TEST(UnattendedInstall, FullRunLogsWhatWasFoundEveryFileAndTheOutcome) {
    // The flags are, in this order, the game key, the pictures folder, the game folder and the
    // executable. The last value is the game's language setting; "8" leads to Belarusian.
    DialogRig rig({true, true, true, true, "8"});
    // A copy of the window's drawing log from before the run, to compare with at the end.
    const std::vector<std::string> drawnBefore = rig.window.log->entries;
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::Installed);

    const std::string pictures = rig.PicturesFolder();
    // The free space differs from one machine to the next, so its line is built from the run's own
    // finding; a check further down makes sure that finding is not just the default.
    std::vector<std::string> want = {
        "Tamo pictures setup, unattended install",
        "game key: Tamo King",
        "pictures folder: " + pictures,
        "game folder: " + rig.GameFolder(),
        "executable: " + rig.GameFolder() + "\\Tamo.exe",
        "free space: " + rig.state.found.spaceText + " Kb",
        "language: Belarusian",
    };
    // The log shows each path with one backslash, whatever the writer was given.
    for (const std::string& name : PlanFileNames()) {
        want.push_back("written: " + pictures + "\\" + (name[0] == '\\' ? name.substr(1) : name));
    }
    want.push_back("outcome: all 88 files written (exit code 0)");
    // Comparing the whole list also fixes the order and rules out additional lines.
    EXPECT_EQ(log.lines, want);
    EXPECT_NE(rig.state.found.spaceText, ProbeFindings{}.spaceText) << "the figure was computed";
    // The number is typed here on purpose beside the names taken from the plan: a plan that lost a
    // picture would shorten the expected log too, but not this figure.
    EXPECT_EQ(FilesIn(pictures), 88u);
    EXPECT_EQ(rig.window.log->entries, drawnBefore) << "nothing is drawn, no window is touched";
    // The dialog's drawing resources have to be still unset, since this run has no use for them.
    EXPECT_FALSE(rig.kit.memorySurface || rig.kit.accentBrush || rig.kit.backgroundBrush);
}

// The same run as the dialog's: the same files with the same bytes.
TEST(UnattendedInstall, WritesWhatTheDialogWrites) {
    DialogRig dialogRig;
    // The dialog's way to the same files: start it, then press OK. Each run has a rig and a
    // pictures folder of its own.
    dialogRig.Start();
    dialogRig.dialog.OnOK();
    DialogRig silentRig;
    NoLog log;
    ASSERT_EQ(ProbedAndInstalled(silentRig, log), ExitCode::Installed);

    for (const std::string& name : PlanFileNames()) {
        const std::string written = Contents(silentRig.PicturesFolder(), name);
        // Contents gives an empty string for a missing file, so without this a file missing from
        // both folders would count as equal.
        EXPECT_FALSE(written.empty()) << name;
        EXPECT_EQ(written, Contents(dialogRig.PicturesFolder(), name)) << name;
    }
    EXPECT_EQ(silentRig.state.run.groupNames, dialogRig.state.run.groupNames);
    // Counts pictures only; the 4 list files are not in it, hence 84 and not 88.
    EXPECT_EQ(silentRig.state.run.picturesDone, 84);
}

TEST(UnattendedInstall, NoCompleteGameInstallsNothing) {
    struct Case {
        const char* name;
        GameSetup setup;
        // Lines between the heading and the outcome. Without a game key there is one; with it
        // there are six: key, pictures folder, game folder, executable, free space and language,
        // the missing ones included.
        std::size_t foundLines;
    };
    const Case cases[] = {
        {"no game key", {false}, 1},
        {"no pictures folder", {true, false}, 6},
        {"no game folder", {true, true, false}, 6},
        {"no executable in the game folder", {true, true, true, false}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup);
        RecordingLog log;
        EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::NoGame);
        // Heading, findings and outcome: 3 lines without a key, 8 otherwise. It is an ASSERT
        // because back() below needs a line to be there.
        ASSERT_EQ(log.lines.size(), 1 + c.foundLines + 1);
        EXPECT_EQ(log.lines.back(), "outcome: no complete game installation found (exit code 1)");
        EXPECT_TRUE(Starting(log.lines, "written").empty());
        EXPECT_EQ(FilesIn(rig.PicturesFolder()), 0u);
    }
}

// A blank or relative folder would put the files wherever the launcher started the program.
TEST(UnattendedInstall, AFolderValueThatIsNotAFullPathIsNotFoundAndNothingIsWritten) {
    struct Case {
        const char* valueName;
        const char* value;
        const char* line;
    };
    // The full log line expected, which names the value and the key it was looked for under.
    constexpr char kNoPictures[] =
        "pictures folder: not found (no \"Pictures\" value under Software\\Tolvaren\\CommonFiles that is text "
        "holding a full path)";
    constexpr char kNoDirectory[] =
        "game folder: not found (no \"Directory\" value under Software\\Tolvaren\\Tamo King that is text holding "
        "a full path)";
    const Case cases[] = {
        {"Pictures", "", kNoPictures},
        {"Pictures", " \t ", kNoPictures},
        {"Directory", "", kNoDirectory},
        {"Directory", "  ", kNoDirectory},
        {"Pictures", ".", kNoPictures},
        {"Pictures", "Tolvaren Pictures", kNoPictures},
        {"Directory", "..\\Tamo King", kNoDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.valueName) + " \"" + c.value + "\"");
        DialogRig rig;
        // The two values live under different keys: Pictures under the key common to the maker's
        // games, Directory under the game's own.
        const bool pictures = std::string(c.valueName) == "Pictures";
        // The rig starts out as a complete game, so overwriting this one value before the probe
        // leaves it as the only reason for NoGame.
        rig.registry.SetString(pictures ? kCommonFilesKeyPath : std::string(kMakerKeyPath) + "\\Tamo King",
                               c.valueName, c.value);
        RecordingLog log;
        EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::NoGame);
        EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), c.line), log.lines.end());
        EXPECT_TRUE(Starting(log.lines, "written").empty());
        // A skipped line would mean that the run had begun and failed file by file; it has to end
        // before the first file.
        EXPECT_TRUE(Starting(log.lines, "skipped").empty());
    }
}

TEST(UnattendedInstall, AFileThatCannotBeOpenedIsSkippedWithItsReason) {
    DialogRig rig;
    // A folder under the second picture's name makes opening that one file fail while the others
    // can still be written.
    std::filesystem::create_directory(rig.PicturesFolder() + "/pi0850tamo");
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::FilesSkipped);

    EXPECT_EQ(Starting(log.lines, "skipped"), (std::vector<std::string>{
        "skipped: " + rig.PicturesFolder() + "\\pi0850tamo (error 336: The name belongs to a folder.)"}));
    // One of 88 is skipped and the run goes on with the rest, which leaves 87.
    EXPECT_EQ(Starting(log.lines, "written").size(), 87u);
    // The outcome repeats the first skipped file with its reason and adds what to do about it, all
    // in a single log line.
    EXPECT_EQ(log.lines.back(), "outcome: Files not written: 1 of 88. The first, pi0850tamo, could not be written: "
                                "The name belongs to a folder. A folder has the file's name: move "
                                "or rename the folder " + rig.PicturesFolder() + "\\pi0850tamo, then run the "
                                "setup again. (exit code 2)");
}

TEST(UnattendedInstall, AWriteErrorStopsTheRunAndIsLoggedLast) {
    // The rig is given a pointer to the file layer, which in turn wraps this one. Declared in this
    // order, each outlives what uses it.
    PosixFiles posix;
    FaultyFiles files(posix);
    // The fourth write is the one for pi0852tamo, so three files are complete when the disk turns
    // out to be full.
    files.failWrite = 4;
    DialogRig rig({}, &files);
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::WriteFailed);

    // The last two lines are the failure and the outcome. Stepping back two from the end is
    // possible because the heading and the findings come before them.
    const std::vector<std::string> tail(log.lines.end() - 2, log.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
        "failed: " + rig.PicturesFolder() + "\\pi0852tamo (error 112: The disk is full.)",
        "outcome: Setup stopped: pi0852tamo could not be written. The disk is full. Free some "
        "space on drive " + rig.PicturesFolder() + ", then run the setup again. 3 of 88 files written. (exit code 3)"}));
    EXPECT_EQ(Starting(log.lines, "written").size(), 3u);
    EXPECT_EQ(FilesIn(rig.PicturesFolder()), 3u) << "the failed file is not left behind";
    // A stopped run is told apart from a finished one by two flags, and here only the first may be
    // set. A skipped file, by contrast, does not stop the run.
    EXPECT_TRUE(rig.state.run.runStopped);
    EXPECT_FALSE(rig.state.run.finished);
}

// Nobody is there to see an error box: any error that stops the run ends in the log and code 3.
TEST(UnattendedInstall, AnyOtherErrorStopsTheRunWithoutEscaping) {
    struct ThrowingFiles : PosixFiles {
        // Only creating a file is replaced; the rest stays as in PosixFiles. The first file
        // already throws, hence 0 of 88 written.
        OpenedFile CreateNewForWrite(const char*) override { throw std::runtime_error("out of handles"); }
    };
    ThrowingFiles files;
    DialogRig rig({}, &files);
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::WriteFailed);
    const std::vector<std::string> tail(log.lines.end() - 2, log.lines.end());
    // A plain exception has no path and no error number, so the log shows just its message, and
    // the outcome is a general sentence in place of one that names a file.
    EXPECT_EQ(tail, (std::vector<std::string>{
        "failed: out of handles", "outcome: a write error stopped the install; 0 of 88 files written (exit code 3)"}));
}

// Another run keeps the folder past the wait: nothing is written, and the outcome says why, with
// a code of its own.
TEST(UnattendedInstall, AFolderAnotherRunKeepsEndsWithItsOwnCodeAndWritesNothing) {
    PosixFiles posix;
    FaultyFiles files(posix);
    // The wait for the folder ends without success after three slices.
    files.holdTimesOut = true;
    files.holdWaitSlices = 3;
    DialogRig rig({}, &files);
    // Stands for a file the other run is still writing. Clearing leftovers is only allowed while
    // the folder is held, so this one has to survive.
    std::ofstream(rig.PicturesFolder() + "/~tamo-new-1-pi0849tamo") << "another run's new file";
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::FolderBusy);
    const std::vector<std::string> tail(log.lines.end() - 2, log.lines.end());
    // The failed line names the folder and not a file, because no file had been started.
    EXPECT_EQ(tail, (std::vector<std::string>{
        "failed: " + rig.PicturesFolder() + " (error 258: Error 258.)",
        "outcome: Another run of the setup is writing into the folder " + rig.PicturesFolder() +
            " and did not finish in time: let it end, then run the setup again. Nothing was written. (exit code 8)"}));
    EXPECT_EQ(FilesIn(rig.PicturesFolder()), 1u) << "the other run's file is its own";
    // Counts attempts, so it also rules out a file that was created and then removed again.
    EXPECT_EQ(files.creates, 0);
    EXPECT_FALSE(files.answeredWhileHeld) << "no window to keep: a plain wait";
}

// Held, the folder's files of the new files' forms are an earlier run's: they go before the run
// writes, the name itself and never what it points at; a folder or a read-only file stays, and
// so does a user's file that only begins as they do.
TEST(UnattendedInstall, AnEarlierRunsLeftoversGoAndNothingTheyPointAtIsTouched) {
    DialogRig rig;
    const std::string pictures = rig.PicturesFolder();
    // Lies outside the pictures folder and is the target of the first link below. Only the link
    // may go.
    const std::string outside = rig.folder.Write("outside", "the user's own file");
    // This and the next three entries have to go: the short form without numbers, the form with
    // numbers, a link to a real file and a link to nothing.
    std::ofstream(pictures + "/~tamo-new-pi0849tamo") << "an older version's leftover";
    std::ofstream(pictures + "/~tamo-new-2a-1-c0808.txt") << "a killed run's leftover";
    ASSERT_EQ(::symlink(outside.c_str(), (pictures + "/~tamo-new-3-1-pi0850tamo").c_str()), 0);
    // The target does not exist, so a check that follows links would take this name for absent and
    // leave it behind.
    ASSERT_EQ(::symlink((outside + ".none").c_str(), (pictures + "/~tamo-new-3-2-leftover").c_str()), 0);
    // From here on come the entries that have to stay, beginning with a folder that has a
    // leftover's name and something in it.
    std::filesystem::create_directory(pictures + "/~tamo-new-4-1-pi0851tamo");
    std::ofstream(pictures + "/~tamo-new-4-1-pi0851tamo/inside") << "kept";
    std::ofstream(pictures + "/~tamo-new-pi0852tamo") << "kept";
    // On a POSIX system a read-only file can still be deleted when its folder is writable, so the
    // clearing itself has to spare it.
    std::filesystem::permissions(pictures + "/~tamo-new-pi0852tamo", std::filesystem::perms::owner_read);
    // After the common beginning come neither numbers nor the name of one of the run's files, so
    // it is no leftover.
    std::ofstream(pictures + "/~tamo-new-notes.txt") << "the user's notes";
    RecordingLog log;
    EXPECT_EQ(ProbedAndInstalled(rig, log), ExitCode::Installed);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        const std::string name = entry.path().filename().string();
        // rfind() with position 0 looks only at the start of the name, which makes it a test for
        // the prefix.
        if (name.rfind("~tamo-new-", 0) == 0) left.insert(name);
    }
    // The iterator lists a link by its own name even when it leads nowhere, so a link left behind
    // would show up here.
    EXPECT_EQ(left, (std::set<std::string>{"~tamo-new-4-1-pi0851tamo", "~tamo-new-pi0852tamo", "~tamo-new-notes.txt"}));
    EXPECT_EQ(Contents(pictures + "/~tamo-new-4-1-pi0851tamo", "inside"), "kept");
    EXPECT_EQ(Contents(pictures, "~tamo-new-notes.txt"), "the user's notes");
    EXPECT_EQ(Contents(rig.folder.path(), "outside"), "the user's own file");
    // The 88 installed files, the read-only one and the notes. The folder that stayed is not a
    // regular file and is not counted.
    EXPECT_EQ(FilesIn(pictures), 88u + 2u);
}
