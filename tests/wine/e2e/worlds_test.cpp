// What a user's machine may hold beside a complete game, and what the program must make of it:
// files left longer by another pack, a long sibling key, folder values that are relative,
// numbers or expandable, launchers' switches that forbid boxes, and the usage box in the
// game's language. Each case lays out the default world (GameWorld.h) and changes one thing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/SetupRun.h"
#include "tests/wine/e2e/lib/Text.h"

namespace {

const std::string kCommonFiles = std::string(kMakerKey) + "\\CommonFiles";

struct Ended {
    std::optional<DWORD> code;  // nothing: still running after the wait
    std::string printed;
};

// The program with arguments and its output to a file, waited for.
Ended RunToEnd(const std::vector<std::wstring>& arguments, const std::wstring& folder = {}) {
    Program program(SetupExe(), arguments, Output::File, folder);
    if (!program.Started()) throw CaseEnd("could not start the program: " + program.StartError());
    Ended ended;
    ended.code = program.WaitExit(kRunWait);
    ended.printed = program.Printed();
    return ended;
}

GameWorld World(const std::string& words) {
    GameWorld world = BuildWorld(words);
    for (const std::string& fault : world.faults) ADD_FAILURE() << fault;
    if (!world.faults.empty()) throw CaseEnd("the world could not be laid out");
    return world;
}

// The height of a line of the message font, which message boxes write their text in.
int MessageLineHeight() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW text = {};
    GetTextMetricsW(screen, &text);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return text.tmHeight;
}

constexpr char kAllWritten[] = "Tamo pictures setup: all 88 files written (exit code 0)";
constexpr char kNoGame[] = "Tamo pictures setup: no complete game installation found (exit code 1)";

constexpr char kLog[] = "C:\\logs\\worlds.log";

class Worlds : public CaseWithEvidence<> {
protected:
    void TearDown() override {
        CaseWithEvidence::TearDown();
        files::RemoveTree("C:\\logs");
    }

    // /S with a log: its exit code and the log's lines.
    std::vector<std::string> RunLogged(std::optional<DWORD>& code) {
        files::RemoveTree("C:\\logs");
        if (!files::MakeFolders("C:\\logs")) throw CaseEnd("could not make C:\\logs");
        code = RunToEnd({L"/S", W(std::string("/LOG=") + kLog)}).code;
        std::string text = files::Read(kLog);
        evidence.Keep("log", text);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return SplitLines(text);
    }
};


}  // namespace

// Longer files of another pack: after the run each of the 88 is what a clean install writes.
TEST_F(Worlds, StaleTails) {
    const GameWorld world = World("");
    ASSERT_TRUE(files::Write(world.pictures + "\\pi0849tamo", std::string(200000, 'x')));
    ASSERT_TRUE(files::Write(world.pictures + "\\c0808.txt", std::string(1000, '9')));
    const Ended ended = RunToEnd({L"/S"});
    EXPECT_EQ(ended.code, 0u);
    EXPECT_EQ(ended.printed, std::string(kAllWritten) + "\n");
    ExpectPicturesInstalled(world.pictures);
}

// Another product of the maker with a 60-character name, listed before the game.
TEST_F(Worlds, LongSiblingKey) {
    World("");
    const std::string sibling = std::string(kMakerKey) + "\\Almanac of the Tolvaren Company - Collected Games 1999-2024!";
    ASSERT_TRUE(reg::CreateKey(sibling) && reg::SetString(sibling, "", "x"));
    const Ended ended = RunToEnd({L"/S"});
    EXPECT_EQ(ended.code, 0u) << ended.printed;
}

// A launcher that forbids boxes is never kept waiting, whatever else its line holds.
TEST_F(Worlds, SuppressMsgBoxes) {
    World("");
    const Ended bad = RunToEnd({L"/SUPPRESSMSGBOXES", L"/NORESTART", L"/QUIET"});
    EXPECT_EQ(bad.code, 4u) << "a box waited for a click";
    EXPECT_EQ(bad.printed, "Tamo pictures setup: bad command line: /QUIET (exit code 4)\n");
    const Ended help = RunToEnd({L"/S", L"/?"});
    EXPECT_EQ(help.code, 4u);
    EXPECT_TRUE(StartsWith(help.printed, "Usage: TamoPicturesSetup [switches]\n")) << help.printed;
    EXPECT_NE(help.printed.find("\n6  the log file could not be created"), std::string::npos) << help.printed;
}

// A folder value counts only as text holding a full path; an expandable one is expanded.
TEST_F(Worlds, FolderValues) {
    struct Case {
        const char* title;
        DWORD type;
        std::string data;  // text, or the value's bytes
        DWORD code;
    };
    const Case cases[] = {
        {"the current folder", REG_SZ, ".", 1},
        {"a relative folder", REG_SZ, "Tolvaren Pictures", 1},
        {"a number", REG_DWORD, "", 1},
        {"bytes spelling C:\\", REG_BINARY, std::string("C:\\\0", 4), 1},
        {"expandable", REG_EXPAND_SZ, "%SystemDrive%\\Games\\Tolvaren Pictures", 0},
        {"an expandable form kept literal", REG_SZ, "%SystemDrive%\\Games\\Tolvaren Pictures", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const GameWorld world = World("");
        const std::string launcher = std::string(kGamesFolder) + "\\Launcher";
        ASSERT_TRUE(files::MakeFolders(launcher));
        if (c.type == REG_DWORD) {
            ASSERT_TRUE(reg::SetDword(kCommonFiles, "Pictures", 67));
        } else if (c.type == REG_BINARY) {
            ASSERT_TRUE(reg::SetBinary(kCommonFiles, "Pictures", c.data));
        } else {
            ASSERT_TRUE(reg::SetString(kCommonFiles, "Pictures", c.data, c.type));
        }
        const Ended ended = RunToEnd({L"/S"}, W(launcher));
        EXPECT_EQ(ended.code, c.code) << ended.printed;
        EXPECT_EQ(ended.printed, std::string(c.code == 0 ? kAllWritten : kNoGame) + "\n");
        EXPECT_TRUE(files::Names(launcher).empty()) << "files written where the launcher started the program";
        if (c.code == 0) ExpectPicturesInstalled(world.pictures);
    }
}

// A pictures folder in any full form has its volume's free space, or says it has none: never 0.
TEST_F(Worlds, FreeSpaceOfEveryFolderForm) {
    struct Case {
        const char* pictures;
        bool measured;  // a share Wine cannot reach is not
        DWORD code;
    };
    const Case cases[] = {
        {"\\\\?\\C:\\Games\\Tolvaren Pictures", true, 0},
        {"\\\\.\\C:\\Games\\Tolvaren Pictures", true, 0},
        {"\\\\nosuchserver\\share\\Pictures", false, 2},
        {"\\\\?\\UNC\\nosuchserver\\share\\Pictures", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        World("");
        ASSERT_TRUE(reg::SetString(kCommonFiles, "Pictures", c.pictures));
        std::optional<DWORD> code;
        const std::vector<std::string> log = RunLogged(code);
        EXPECT_EQ(code, c.code);
        const auto at = std::find_if(log.begin(), log.end(), [](const std::string& l) { return StartsWith(l, "free space: "); });
        ASSERT_NE(at, log.end()) << "no free-space line";
        const std::string line = *at;
        if (!c.measured) {
            EXPECT_EQ(line, "free space: not measured");
            continue;
        }
        ASSERT_TRUE(StartsWith(line, "free space: ") && EndsWith(line, " Kb")) << line;
        const long long figure = std::atoll(line.c_str() + 12);
        const long long free = static_cast<long long>(files::FreeBytes("C:\\") / 1000);
        EXPECT_GT(figure, 0) << line;
        EXPECT_LE(std::llabs(figure - free), free / 50 + 100000) << line << ", " << free << " Kb free on C:";
    }
}

// Every key listed before the game's says in the log why it was passed over; the game's wins
// as before.
TEST_F(Worlds, PassedOverKeysSayWhy) {
    const GameWorld world = World("");
    const std::string exe = world.gameFolder + "\\Tamo.exe";
    const auto key = [](const std::string& name) { return std::string(kMakerKey) + "\\" + name; };
    ASSERT_TRUE(reg::CreateKey(key("Tamo 1.1")) && reg::SetString(key("Tamo 1.1"), "CommandLine", exe));
    ASSERT_TRUE(reg::SetString(key("Tamo A"), "CommandLine", "\"" + exe + "\""));
    ASSERT_TRUE(reg::SetString(key("Tamo B"), "CommandLine", exe + " -window"));
    ASSERT_TRUE(reg::SetBinary(key("Tamo C"), "CommandLine", exe + std::string(1, '\0')));
    ASSERT_TRUE(reg::CreateKey(key("Tamo D")));
    ASSERT_TRUE(reg::SetString(key("Tamo E"), "CommandLine", world.gameFolder + "\\Missing.exe"));
    std::optional<DWORD> code;
    const std::vector<std::string> log = RunLogged(code);
    EXPECT_EQ(code, 0u);
    const std::vector<std::string> want = {
        "Tamo pictures setup, unattended install",
        "game key passed over: Tamo 1.1 (its name is not a game's: it does not begin \"Tamo \", or begins \"Tamo 1.1\")",
        "game key passed over: Tamo A (\"CommandLine\" names no file: it is in quotes, as the game's own entry never "
        "is: \"" + exe + "\")",
        "game key passed over: Tamo B (\"CommandLine\" names no file: arguments follow the executable, as they never "
        "do in the game's own entry: " + exe + " -window)",
        "game key passed over: Tamo C (no \"CommandLine\" value that is text)",
        "game key passed over: Tamo D (no \"CommandLine\" value that is text)",
        "game key passed over: Tamo E (its executable cannot be read (missing or empty): " + world.gameFolder +
            "\\Missing.exe)",
        "game key: Tamo King",
    };
    ASSERT_GE(log.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + want.size()), want);
}

// More keys than the listing holds before the game's: each one looked at and the limit are
// named. CommonFiles takes the first of the 48 places, unsaid.
TEST_F(Worlds, KeysPastTheListingsLimitAreSaid) {
    World("");
    for (int i = 0; i < 48; ++i) {
        ASSERT_TRUE(reg::CreateKey(std::string(kMakerKey) + "\\Tamo 1.1 " + std::to_string(100 + i)));
    }
    std::optional<DWORD> code;
    const std::vector<std::string> log = RunLogged(code);
    EXPECT_EQ(code, 1u);
    ASSERT_EQ(log.size(), 1u + 47 + 3) << "the header, 47 keys, the limit, none found and the outcome";
    EXPECT_EQ(log[1], "game key passed over: Tamo 1.1 100 (its name is not a game's: it does not begin \"Tamo \", "
                      "or begins \"Tamo 1.1\")");
    EXPECT_TRUE(StartsWith(log[47], "game key passed over: Tamo 1.1 146 (")) << log[47];
    EXPECT_EQ(log[48], "game keys: only the first 48 were looked at; the keys after them were not");
    EXPECT_EQ(log[49], "game key: none found");
    EXPECT_EQ(log[50], "outcome: no complete game installation found (exit code 1)");
}

// The usage box speaks the game's language, is captioned with its dialog's title, and no line
// of it is broken: the text's height is its lines' and no more.
TEST_F(Worlds, LocalizedUsageBox) {
    struct Case {
        std::string world;
        const LanguageTexts& texts;
    };
    std::vector<Case> cases = {{"no-maker-key", TextsFor("en")}};
    for (const LanguageTexts& texts : kLanguageTexts) cases.push_back({std::string("lang-file=") + texts.langFile, texts});
    const int lineHeight = MessageLineHeight();
    ASSERT_GT(lineHeight, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        World(c.world);
        Program program(SetupExe(), {L"/QUIET"});
        const std::string caption = c.texts.title;
        const HWND box = WaitDialog(caption, kWindowWait, &program);
        ASSERT_TRUE(box) << "no box captioned " << caption;
        const DialogState state = ReadDialog(box);
        evidence.Keep(std::string("usage-") + c.texts.code + ".txt", state.Dump());
        EXPECT_EQ(state.caption, caption);
        const ControlState* text = state.Control(0xFFFF);
        ASSERT_TRUE(text) << "no text in the box";
        EXPECT_TRUE(StartsWith(text->text, std::string(c.texts.notUnderstood) + "/QUIET\r\n\r\n")) << text->text;
        const std::size_t lines = SplitLines(text->text).size();
        EXPECT_EQ(text->place.bottom - text->place.top, static_cast<LONG>(lines) * lineHeight)
            << lines << " lines; a line was broken";
        ASSERT_TRUE(Click(box, IDOK));
        EXPECT_EQ(program.WaitExit(kWindowWait), 4u);
    }
}
