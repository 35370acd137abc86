/*
 * Checks the exact text of the install log and of the console line. Findings of the start probe go
 * through FoundLines, single files through FileLine and FailedLine, and the end of a run through
 * OutcomeLine and ConsoleLine, which share their wording. The records are filled by hand, so each
 * test can set up a state without a probe or an install. Most expectations compare whole strings,
 * so a change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "app/InstallLog.h"

namespace {

// The record as the start probe leaves it for a complete game.
SetupStateRecord FoundGame() {
    // The flags for the pictures folder, the game folder and the executable are not set here. The
    // complete game's lines depend on their defaults meaning "found"; the cases below switch them
    // off one at a time.
    SetupStateRecord state;
    state.found.gameKeyName.Assign("Tamo King");
    state.found.picturesFolder = "C:\\Games\\Tolvaren Pictures";
    state.found.gameFolder = "C:\\Games\\Tamo King";
    state.found.exePath = "C:\\Games\\Tamo King\\Tamo.exe";
    state.found.spaceText = "1048";
    state.found.spaceMeasured = true;
    state.texts.languageIndex = 2;
    return state;
}

}  // namespace

TEST(InstallLog, FoundLinesSayWhatTheProbeFoundAndWhatItNeverLookedAt) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer. Each change is
        // applied to a fresh record, so no case sees another's edits.
        void (*change)(SetupStateRecord&);
        std::vector<std::string> lines;
    };
    // The cases clear a flag but leave the fields after it filled. Without a pictures folder the
    // record still holds an executable path and a measured space, yet the lines must say "not
    // checked" and "not measured". Without a game key a single line is left, and even the language
    // is dropped.
    const Case cases[] = {
        {"complete game", [](SetupStateRecord&) {},
         {"game key: Tamo King", "pictures folder: C:\\Games\\Tolvaren Pictures", "game folder: C:\\Games\\Tamo King",
          "executable: C:\\Games\\Tamo King\\Tamo.exe", "free space: 1048 Kb", "language: Esperanto"}},
        {"no game key", [](SetupStateRecord& s) { s.found.gameKeyName.Assign(""); }, {"game key: none found"}},
        {"no pictures folder",
         [](SetupStateRecord& s) {
             // The folder's text stays in the record; the flag alone decides that it was not
             // found.
             s.found.picturesFolderFound = false;
             s.texts.languageIndex = 0;
         },
         {"game key: Tamo King", "pictures folder: not found (no \"Pictures\" value under Software\\Tolvaren\\CommonFiles that is text holding a full path)", "game folder: C:\\Games\\Tamo King",
          "executable: not checked", "free space: not measured", "language: English"}},
        {"no game folder", [](SetupStateRecord& s) { s.found.gameFolderFound = false; },
         {"game key: Tamo King", "pictures folder: C:\\Games\\Tolvaren Pictures", "game folder: not found (no \"Directory\" value under Software\\Tolvaren\\Tamo King that is text holding a full path)",
          "executable: not checked", "free space: not measured", "language: Esperanto"}},
        {"a volume that gave no figure", [](SetupStateRecord& s) { s.found.spaceMeasured = false; },
         {"game key: Tamo King", "pictures folder: C:\\Games\\Tolvaren Pictures", "game folder: C:\\Games\\Tamo King",
          "executable: C:\\Games\\Tamo King\\Tamo.exe", "free space: not measured", "language: Esperanto"}},
        {"executable missing", [](SetupStateRecord& s) { s.found.exeFound = false; },
         {"game key: Tamo King", "pictures folder: C:\\Games\\Tolvaren Pictures", "game folder: C:\\Games\\Tamo King",
          "executable: C:\\Games\\Tamo King\\Tamo.exe (cannot be read)", "free space: not measured",
          "language: Esperanto"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupStateRecord state = FoundGame();
        c.change(state);
        // Comparing the whole vector also catches a line that is extra, missing or out of order.
        EXPECT_EQ(FoundLines(state.found, state.texts.languageIndex), c.lines);
    }
}

TEST(InstallLog, EveryLanguageHasItsName) {
    const std::pair<LanguageIndex, const char*> cases[] = {
        {0, "English"}, {1, "Russian"}, {2, "Esperanto"}, {3, "Ukrainian"}, {4, "Belarusian"},
    };
    for (const auto& [language, name] : cases) {
        SetupStateRecord state = FoundGame();
        state.texts.languageIndex = language;
        // The language is the last line as long as a game key was found, which FoundGame provides.
        EXPECT_EQ(FoundLines(state.found, state.texts.languageIndex).back(), std::string("language: ") + name);
    }
}

// Names, paths and the system's reasons (of the errors the log has no words of its own for) reach
// the log as the system gave them.
TEST(InstallLog, NamesPathsAndReasonsPassUnchanged) {
    SetupStateRecord state = FoundGame();
    state.found.gameKeyName.Assign("Tamo 王国");
    // The escaped bytes are the UTF-8 form of one character beyond the 16-bit range, which takes
    // two units in UTF-16.
    state.found.picturesFolder = "C:\\Bilder für Tamo \xF0\x9F\x98\x80";
    const std::vector<std::string> lines = FoundLines(state.found, state.texts.languageIndex);
    EXPECT_EQ(lines[0], "game key: Tamo 王国");
    EXPECT_EQ(lines[1], "pictures folder: C:\\Bilder für Tamo \xF0\x9F\x98\x80");
    EXPECT_EQ(FileLine("C:\\Εικόνες\\c0808.txt", WriteOutcome::Written, 0, ""), "written: C:\\Εικόνες\\c0808.txt");
    // Code 1392 has no wording of the log's own, so the given reason appears. The doubled
    // separator still becomes one; in UTF-8 no byte of a longer character equals a backslash, so
    // this cannot damage the folder's name.
    EXPECT_EQ(FileLine("C:\\图片\\\\pi0849tamo", WriteOutcome::Skipped, 1392, "文件或目录损坏且无法读取。"),
              "skipped: C:\\图片\\pi0849tamo (error 1392: 文件或目录损坏且无法读取。)");
}

// The log shows each path with one separator between its parts, as a user would type it.
TEST(InstallLog, PathsReadWithOneSeparator) {
    SetupStateRecord state = FoundGame();
    state.found.picturesFolder = "C:\\Pics\\";
    state.found.exePath = "C:\\Games\\Tamo King\\\\Tamo.exe";
    const std::vector<std::string> lines = FoundLines(state.found, state.texts.languageIndex);
    // A single separator at the end of a path stays; only repeated ones are reduced.
    EXPECT_EQ(lines[1], "pictures folder: C:\\Pics\\");
    EXPECT_EQ(lines[3], "executable: C:\\Games\\Tamo King\\Tamo.exe");
    EXPECT_EQ(FileLine("C:\\Pics\\\\\\pi0849tamo", WriteOutcome::Written, 0, ""), "written: C:\\Pics\\pi0849tamo");
    // The two backslashes that open the path are kept, as they are part of its form. The later
    // pair before the file name is reduced like any other.
    EXPECT_EQ(FileLine("\\\\?\\UNC\\server\\share\\\\c0808.txt", WriteOutcome::Written, 0, ""),
              "written: \\\\?\\UNC\\server\\share\\c0808.txt");
    EXPECT_EQ(FailedLine("T:\\p\\\\pi0851tamo", 1392, "Corrupt."), "failed: T:\\p\\pi0851tamo (error 1392: Corrupt.)");
}

// The errors a run can meet are named in the log's own English, whatever the system's language;
// any other keeps the system's text. The code is always there.
TEST(InstallLog, FileAndFailureLines) {
    // A written file's line carries neither code nor reason.
    EXPECT_EQ(FileLine("C:\\p\\pi0849tamo", WriteOutcome::Written, 0, ""), "written: C:\\p\\pi0849tamo");
    // Code 5 has its own English text, so the system's reason is dropped whatever its language.
    EXPECT_EQ(FileLine("C:\\p\\pi0850tamo", WriteOutcome::Skipped, 5, "Отказано в доступе."),
              "skipped: C:\\p\\pi0850tamo (error 5: Access is denied.)");
    EXPECT_EQ(FileLine("C:\\p\\pi0850tamo", WriteOutcome::Skipped, 32, "Sharing violation."),
              "skipped: C:\\p\\pi0850tamo (error 32: Another program is using the file.)");
    EXPECT_EQ(FailedLine("T:\\p\\pi0851tamo", 112, "There is not enough space on the disk."),
              "failed: T:\\p\\pi0851tamo (error 112: The disk is full.)");
    // For 1295 the system's sentence is passed on, where 112 just above replaces it.
    EXPECT_EQ(FailedLine("T:\\p\\pi0851tamo", 1295, "The disk quota is exceeded."),
              "failed: T:\\p\\pi0851tamo (error 1295: The disk quota is exceeded.)");
}

TEST(InstallLog, OutcomeAndConsoleLinesNameTheCode) {
    struct Case {
        ExitCode code;
        int written;
        int skipped;
        std::string outcome;
    };
    // The run's outcomes in the dialog's English words.
    const Case cases[] = {
        {ExitCode::Installed, 88, 0, "all 88 files written (exit code 0)"},
        {ExitCode::NoGame, 0, 0, "no complete game installation found (exit code 1)"},
        {ExitCode::FilesSkipped, 86, 2,
         "Files not written: 2 of 88. The first, pi0860tamo, could not be written: Another program is using the file. "
         "Close the program that uses it, then run the setup again. (exit code 2)"},
        {ExitCode::WriteFailed, 7, 0, "a write error stopped the install; 7 of 88 files written (exit code 3)"},
        {ExitCode::BadCommandLine, 0, 0, "bad command line (exit code 4)"},
        {ExitCode::Cancelled, 0, 0, "cancelled before installing (exit code 5)"},
        {ExitCode::LogNotCreated, 0, 0, "the log file could not be created (exit code 6)"},
        {ExitCode::NoWindow, 0, 0,
         "no window could be made (no display?), so nothing was installed; /S installs without one (exit code 7)"},
    };
    for (const Case& c : cases) {
        SetupStateRecord state;
        // The fields of the first skipped file are filled for every case, though only the
        // FilesSkipped line may show them. Its text uses the bare file name from the path, and the
        // log's words for code 32 in place of "Sharing violation."
        state.run.filesWritten = c.written;
        state.run.filesSkipped = c.skipped;
        state.run.firstSkippedPath = "C:\\P\\\\pi0860tamo";
        state.run.firstSkippedReason = "Sharing violation.";
        state.run.firstSkippedCode = 32;
        EXPECT_EQ(OutcomeLine(c.code, state.run), "outcome: " + c.outcome);
        EXPECT_EQ(ConsoleLine(c.code, state.run), "Tamo pictures setup: " + c.outcome);
    }
    // A tally that knows where the run stopped. The line takes both the file name and the drive,
    // "T:", from the stop path, and code 112 replaces the reason "Disk full".
    RunTally stopped;
    stopped.filesWritten = 3;
    stopped.stopPath = "T:\\Pictures\\\\pi0852tamo";
    stopped.stopReason = "Disk full";
    stopped.stopCode = 112;
    EXPECT_EQ(OutcomeLine(ExitCode::WriteFailed, stopped),
              "outcome: Setup stopped: pi0852tamo could not be written. The disk is full. Free some space on drive T:, "
              "then run the setup again. 3 of 88 files written. (exit code 3)");
    // The offending argument is added after the general text; the table above, which passes none,
    // expects the text without it.
    EXPECT_EQ(ConsoleLine(ExitCode::BadCommandLine, RunTally{}, "/X"),
              "Tamo pictures setup: bad command line: /X (exit code 4)");
}

// A /LOG file may replace only a log this program wrote: one of its headers and a line end.
TEST(InstallLog, RecognisesItsOwnLogByTheFirstLine) {
    const struct {
        std::string start;
        bool own;
    } cases[] = {
        {LogHeaderLine() + "\r\ngame key: Tamo King\r\n", true},
        {DialogLogHeaderLine() + "\r\n", true},
        {LogHeaderLine(), false},  // cut before its line end
        {LogHeaderLine() + " and more\r\n", false},
        {"MZ\x90\x00 stands in for the game\n", false},
        {"2", false},  // a language file
        {"", false},
    };
    // Text may follow the header's line end, but nothing may stand between the two. A header
    // without its line end is refused, since it could be the beginning of some longer line.
    for (const auto& c : cases) EXPECT_EQ(IsInstallLogStart(c.start), c.own) << c.start;
    // The 2 is for the carriage return and line feed. If a header with them outgrew kLogStartSize,
    // a start of that length would lack the line end, and the program would refuse to replace its
    // own log.
    EXPECT_LE(LogHeaderLine().size() + 2, kLogStartSize);
    EXPECT_LE(DialogLogHeaderLine().size() + 2, kLogStartSize);
}

// Each key passed over gets a line with its reason, before the key chosen or "none found"; the
// listing's limit is said when no game was found.
TEST(InstallLog, SaysWhyEachGameKeyWasPassedOver) {
    // The doubled separator shows that a quoted command line is tidied like the other paths.
    const std::string value = "C:\\Games\\Tamo King\\\\Tamo.exe";
    struct Case {
        PassedOver why;
        std::string line;
    };
    // Every case is given the value, but the first three lines must leave it out: there the name
    // is at fault, or no usable value exists.
    const Case cases[] = {
        {PassedOver::NotAGameName, "its name is not a game's: it does not begin \"Tamo \", or begins \"Tamo 1.1\""},
        {PassedOver::NameTooLong, "its name is longer than 47 characters"},
        {PassedOver::NoCommandLine, "no \"CommandLine\" value that is text"},
        {PassedOver::Quoted, "\"CommandLine\" names no file: it is in quotes, as the game's own entry never is: "
                             "C:\\Games\\Tamo King\\Tamo.exe"},
        {PassedOver::WithArguments, "\"CommandLine\" names no file: arguments follow the executable, as they never "
                                    "do in the game's own entry: C:\\Games\\Tamo King\\Tamo.exe"},
        {PassedOver::ExeNameTooLong,
         "the executable's name in \"CommandLine\" is longer than 46 characters: C:\\Games\\Tamo King\\Tamo.exe"},
        {PassedOver::ExeUnreadable, "its executable cannot be read (missing or empty): C:\\Games\\Tamo King\\Tamo.exe"},
    };
    for (const Case& c : cases) {
        SetupStateRecord state = FoundGame();
        state.found.passedOverKeys = {{"Tamo Old", c.why, value}};
        const std::vector<std::string> lines = FoundLines(state.found, state.texts.languageIndex);
        // One line for the key passed over and the six of a complete game. It is an ASSERT because
        // the lines are indexed next.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "game key passed over: Tamo Old (" + c.line + ")");
        EXPECT_EQ(lines[1], "game key: Tamo King");
    }

    // Keys after the 48th do not matter once a game was found among the first.
    SetupStateRecord found = FoundGame();
    // The mark for further keys is set while a game key is present, so the line about the limit
    // must not appear.
    found.found.moreGameKeys = true;
    for (const std::string& line : FoundLines(found.found, found.texts.languageIndex)) {
        EXPECT_EQ(line.find("only the first 48"), std::string::npos) << line;
    }

    // A default record has no game key name, which is what makes the listing end in "none found".
    ProbeFindings none;
    none.passedOverKeys = {{"Key 100", PassedOver::NotAGameName, ""}, {"Tamo X", PassedOver::NoCommandLine, ""}};
    none.moreGameKeys = true;
    // The order matters: the keys passed over as they were met, then the limit, then the result.
    // The language argument leaves no trace, as no game was found.
    EXPECT_EQ(FoundLines(none, 0),
              (std::vector<std::string>{
                  "game key passed over: Key 100 (its name is not a game's: it does not begin \"Tamo \", or begins "
                  "\"Tamo 1.1\")",
                  "game key passed over: Tamo X (no \"CommandLine\" value that is text)",
                  "game keys: only the first 48 were looked at; the keys after them were not", "game key: none found"}));
}
