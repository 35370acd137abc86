// Runs with no display to show windows on (as on a server or in a service; the driver unsets
// DISPLAY for this group): /SILENT installs all the same; a start that needs the dialog says it
// could not make one and ends with 7, having installed nothing, its log accepted again next time;
// a bad command line prints its line (the usage for /?) with or without /S, and ends with 4; an
// uninstall that cannot ask its question removes nothing and ends with 7.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"

namespace {

constexpr char kLogs[] = "C:\\logs";
constexpr double kRunLimit = 30;

struct NoDisplayRow {
    const char* name;
    std::vector<std::wstring> arguments;
    int runs;  // the same command line again and again
    DWORD code;
    // "<reason>" stands for the system's text, "<more>" at the end for any further lines
    const char* printed;
    const char* log;        // the /LOG file, null without one
    const char* logHeader;  // its first line
    const char* logOutcome;  // its last
    bool installs;
};

void PrintTo(const NoDisplayRow& row, std::ostream* out) {
    *out << GroupTag({"C.UTF-8", 96, false}) << " " << Utf8(CommandLineOf(L"setup", row.arguments));
}

constexpr char kNoWindow[] =
    "Tamo pictures setup: no window could be made (no display?), so nothing was installed; /S installs without "
    "one: error 1400: <reason> (exit code 7)";

// The English usage, whose lines the usage cases of the other groups check.
constexpr char kUsage[] = "Usage: TamoPicturesSetup [switches]\n\nWithout switches the setup dialog opens.\n<more>";

const NoDisplayRow kNoDisplayRows[] = {
    {"silent", {L"/SILENT", L"/LOG=C:\\logs\\s.log"}, 1, 0, "Tamo pictures setup: all 88 files written (exit code 0)",
     "C:\\logs\\s.log", "Tamo pictures setup, unattended install", "outcome: all 88 files written (exit code 0)", true},
    {"plain_start", {}, 1, 7, kNoWindow, nullptr, nullptr, nullptr, false},
    {"plain_start_same_log_twice", {L"/LOG=C:\\logs\\p.log"}, 2, 7, kNoWindow, "C:\\logs\\p.log",
     "Tamo pictures setup, install from the dialog",
     "outcome: no window could be made (no display?), so nothing was installed; /S installs without one (exit code 7)",
     false},
    {"silent_bad_switch", {L"/S", L"-S"}, 1, 4, "Tamo pictures setup: bad command line: -S (exit code 4)", nullptr,
     nullptr, nullptr, false},
    {"verysilent_unknown_switch", {L"/VERYSILENT", L"/BOGUS"}, 1, 4,
     "Tamo pictures setup: bad command line: /BOGUS (exit code 4)", nullptr, nullptr, nullptr, false},
    {"silent_help", {L"/S", L"/?"}, 1, 4, kUsage, nullptr, nullptr, nullptr, false},
    {"plain_bad_switch", {L"-S"}, 1, 4, "Tamo pictures setup: bad command line: -S (exit code 4)", nullptr, nullptr,
     nullptr, false},
    {"plain_unknown_switch_with_log", {L"/BOGUS", L"/LOG=C:\\logs\\b.log"}, 1, 4,
     "Tamo pictures setup: bad command line: /BOGUS (exit code 4)", nullptr, nullptr, nullptr, false},
    {"plain_help", {L"/?"}, 1, 4, kUsage, nullptr, nullptr, nullptr, false},
    {"uninstall_cannot_ask", {L"/UNINSTALL", L"/LOG=C:\\logs\\u.log"}, 1, 7,
     "Tamo pictures setup: no window could be made (no display?), so nothing was removed (exit code 7)",
     "C:\\logs\\u.log", "Tamo pictures setup, uninstall",
     "outcome: no window could be made (no display?), so nothing was removed (exit code 7)", false},
};

// The text with the system's reason in place of "<reason>" and anything for a closing
// "<more>", when the rest is as wanted.
bool Matches(const std::string& text, const std::string& pattern) {
    if (EndsWith(pattern, "<more>")) return StartsWith(text, pattern.substr(0, pattern.size() - 6));
    const std::size_t reason = pattern.find("<reason>");
    if (reason == std::string::npos) return text == pattern;
    const std::string head = pattern.substr(0, reason), tail = pattern.substr(reason + 8);
    return text.size() > head.size() + tail.size() && StartsWith(text, head) && EndsWith(text, tail) &&
           text.find('\n') == std::string::npos;
}

std::vector<std::string> LogOf(const std::string& path) {
    std::string text = files::Read(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return SplitLines(text);
}

class NoDisplay : public CaseWithEvidence<::testing::TestWithParam<NoDisplayRow>> {
protected:
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
        files::RemoveTree(kLogs);
    }
};

TEST_P(NoDisplay, Run) {
    const NoDisplayRow& row = GetParam();
    ASSERT_EQ(RunGroup({"C.UTF-8", 96, false}), CurrentGroup()) << "the case runs in another group than this run's";
    const GameWorld world = BuildWorld("");
    ASSERT_TRUE(world.faults.empty()) << world.faults.front();
    files::RemoveTree(kLogs);
    ASSERT_TRUE(files::MakeFolders(kLogs));
    const std::string before = WorldState();
    const std::string printed = row.printed;
    for (int run = 1; run <= row.runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Program program(SetupExe(), row.arguments, Output::File);
        ASSERT_TRUE(program.Started()) << program.StartError();
        const std::optional<DWORD> code = program.WaitExit(kRunLimit);
        ASSERT_TRUE(code) << "the run did not end within " << kRunLimit << " s";
        EXPECT_EQ(*code, row.code);
        std::string line = program.Printed();
        if (EndsWith(line, "\n")) line.pop_back();
        evidence.Keep("printed-" + std::to_string(run), line);
        EXPECT_TRUE(Matches(line, printed)) << "printed '" << line << "', want '" << printed << "'";
        if (row.log) {
            const std::vector<std::string> log = LogOf(row.log);
            ASSERT_FALSE(log.empty()) << "no log";
            EXPECT_EQ(log.front(), row.logHeader);
            EXPECT_EQ(log.back(), row.logOutcome);
        }
    }
    if (row.installs) {
        ExpectPicturesInstalled(world.pictures);
    } else {
        EXPECT_EQ(WorldState(), before) << "files or keys changed";
    }
}

std::string NoDisplayRowName(const ::testing::TestParamInfo<NoDisplayRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Unset, NoDisplay, ::testing::ValuesIn(kNoDisplayRows), NoDisplayRowName);

}  // namespace
