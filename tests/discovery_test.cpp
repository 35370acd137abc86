/*
 * Runs the search for an installed game against an in-memory registry and a folder of tiny real
 * files, so that each row of a table sets up one small machine. GameWorld writes the keys and
 * files, its Find runs the search on its own state record, and the tests then read that record:
 * the chosen key, the executable's name, the listed names and the keys passed over. The keys must
 * be in place before Find is called, and their order matters, since the first complete one wins.
 * Several tests sit on either side of a length limit, which is why names and file names are built
 * to exact sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "doubles/MemoryRegistry.h"
#include "doubles/PosixFiles.h"
#include "doubles/TempFolder.h"
#include "probe/Discovery.h"

namespace {

// Takes a string rather than a char because one Chinese letter is three bytes in UTF-8, which the
// repeating constructor of std::string cannot express. Repeat("王", 42) gives 126 bytes that count
// as 42 characters, so a limit measured in bytes would fail the tests built on it.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The tables fill this by position, so the order of the fields is part of how every row reads:
// {name, commandLine, defaultQueryFails}.
struct GameKey {
    std::string name;
    // Left out, no CommandLine value is written at all, which differs from an empty string: that
    // one is written as an empty value.
    std::optional<std::string> commandLine;  // '@' stands for the folder of the game files
    // A key with this set drops out of the listing entirely, even when its CommandLine is good; it
    // is neither stored nor chosen.
    bool defaultQueryFails = false;
};

// A maker key laid out from GameKeys, over a folder holding Game.exe, Other.exe (one byte and
// more), Empty.exe (no bytes) and an executable with a 46-character name.
class GameWorld {
public:
    // Adds the keys under the maker key in the order given, and the tests expect them to be listed
    // in that order. The files exist before any search starts, so a row picks its outcome just by
    // the file name after the '@'.
    explicit GameWorld(const std::vector<GameKey>& keys) {
        folder.Write("Game.exe", "M");
        folder.Write("Other.exe", "MZ");
        folder.Write("Empty.exe", "");
        // The four characters of ".exe" bring these to 46 and 47, the last length that fits and
        // the first that does not. The Chinese pair below has the same lengths in characters but
        // about three times the bytes. All four hold a byte, so a refusal comes from the length
        // and not from an empty file.
        folder.Write(std::string(42, 'n') + ".exe", "M");
        folder.Write(std::string(43, 'n') + ".exe", "M");
        folder.Write(Repeat("王", 42) + ".exe", "M");
        folder.Write(Repeat("王", 43) + ".exe", "M");
        registry.AddKey(kMakerKeyPath);
        for (const GameKey& key : keys) {
            const std::string path = std::string(kMakerKeyPath) + "\\" + key.name;
            registry.AddKey(path);
            if (key.commandLine) registry.SetString(path, "CommandLine", Expand(*key.commandLine));
            if (key.defaultQueryFails) registry.FailDefaultValueQuery(path);
        }
    }

    // Works on the world's own record, so a test may plant values in state first and see whether
    // the search clears them.
    bool Find() { return FindInstalledGame(state.found, registry, files); }

    // Copies only the first gameKeyCount entries; what lies behind them in the fixed array is
    // checked separately where it matters.
    std::vector<std::string> Stored() const {
        return {state.found.gameKeyNames.begin(), state.found.gameKeyNames.begin() + state.found.gameKeyCount};
    }

    // Replaces the first '@' only, and returns text without one unchanged. Public because a test
    // that writes raw bytes needs the same path a table row would get.
    std::string Expand(std::string text) const {
        const std::size_t at = text.find('@');
        if (at != std::string::npos) text.replace(at, 1, folder.path());
        return text;
    }

    TempFolder folder;
    MemoryRegistry registry;
    PosixFiles files;
    SetupStateRecord state;
};

// "Tamo " is five characters, so 42, 44 and 45 more give 47, 49 and 50. These sit around two
// separate limits: up to 47 a key can be chosen, 48 and 49 are listed but cannot be chosen, and
// from 50 on the name is not even listed.
const std::string kName47 = "Tamo " + std::string(42, 'x');
const std::string kName49 = "Tamo " + std::string(44, 'x');
const std::string kName50 = "Tamo " + std::string(45, 'x');
// The same limits in characters, as the system counts them: a Chinese letter is one, an emoji two.
const std::string kChinese47 = "Tamo " + Repeat("王", 42);
const std::string kChinese48 = "Tamo " + Repeat("王", 43);
const std::string kChinese50 = "Tamo " + Repeat("王", 45);
// Five characters, 41 letters and the emoji's two make 48, one too many to be chosen. Counted as
// code points it would be 47 and would pass.
const std::string kEmoji48 = "Tamo " + std::string(41, 'x') + "\xF0\x9F\x98\x80";
const std::string kSiblingProduct = "Almanac of the Tolvaren Company - Collected Games 1999-2024";
// The bytes a lone high surrogate would have in UTF-8, which no exact text holds.
const std::string kLoneSurrogate = "Tamo \xED\xA0\xBD";

}  // namespace

// Positions count from 0. The last backslash alone decides, so one standing too early gives an
// empty name instead of a search for another.
TEST(ExeNameFromCommandLine, TakesWhatFollowsTheLastBackslashFromPosition4On) {
    struct Case {
        const char* commandLine;
        const char* expected;
    };
    // Quotes and arguments stay in the result: the name becomes Game.exe" or "Game.exe -window",
    // and the rows of the next test show such keys losing to a later one.
    const Case cases[] = {
        {"C:\\Games\\Puzzle\\Game.exe", "Game.exe"},
        {"C:\\Game.exe", ""},           // its only backslash stands at position 2
        {"abc\\defg", ""},              // position 3 is not examined
        {"abcd\\efg", "efg"},           // position 4 is
        {"C:\\Games\\", ""},
        {"C:/Games/Game.exe", ""},
        {"\"C:\\Games\\Game.exe\"", "Game.exe\""},
        {"C:\\Games\\Game.exe -window", "Game.exe -window"},
        {"abcd", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExeNameFromCommandLine(c.commandLine), c.expected) << c.commandLine;
}

// Each row checks the winner together with the full listing, because a key that loses is still
// listed unless its name is too long, is not valid Unicode, or its default value cannot be
// queried.
TEST(FindInstalledGame, ChoosesTheFirstCompleteGameKey) {
    struct Case {
        const char* title;
        std::vector<GameKey> keys;
        std::string chosen;  // empty: none
        // Carries a leading backslash. With no key chosen it reads \Tamo.exe, so that value does
        // not by itself mean a game was found.
        std::string exeName;
        std::vector<std::string> stored;
    };
    // Rows that must lose usually put a good key second, pointing at Other.exe, so the winner's
    // executable shows that the search moved on and left nothing of the refused key behind. The
    // row with forward slashes is the odd one: its file is found, yet no backslash yields a name,
    // so the key wins with a lone "\" as exeName.
    const Case cases[] = {
        {"only CommonFiles", {{"CommonFiles", "@\\Game.exe"}}, "", "\\Tamo.exe", {"CommonFiles"}},
        {"names the filter refuses",
         {{"Tamo", "@\\Game.exe"}, {"tamo King", "@\\Game.exe"}, {"TamoKing", "@\\Game.exe"},
          {"Tamo 1.1", "@\\Game.exe"}, {"Tamo 1.10", "@\\Game.exe"}, {"Tamo 1.1 King", "@\\Game.exe"}},
         "", "\\Tamo.exe",
         {"Tamo", "tamo King", "TamoKing", "Tamo 1.1", "Tamo 1.10", "Tamo 1.1 King"}},
        {"the first of two", {{"Tamo King", "@\\Game.exe"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo King", "\\Game.exe", {"Tamo King", "Tamo Figures"}},
        {"no CommandLine", {{"Tamo King"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
        {"missing executable", {{"Tamo King", "@\\None.exe"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
        {"empty executable", {{"Tamo King", "@\\Empty.exe"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
        {"quoted command line", {{"Tamo King", "\"@\\Game.exe\""}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
        {"command line with arguments", {{"Tamo King", "@\\Game.exe -window"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
        {"forward slashes only", {{"Tamo King", "@/Game.exe"}}, "Tamo King", "\\", {"Tamo King"}},
        {"a 50-character name is passed over",
         {{"Tamo A"}, {kName50, "@\\Game.exe"}, {"Tamo King", "@\\Game.exe"}}, "Tamo King", "\\Game.exe",
         {"Tamo A", "Tamo King"}},
        {"another product's 59-character name is passed over",
         {{kSiblingProduct, "@\\Other.exe"}, {"Tamo King", "@\\Game.exe"}}, "Tamo King", "\\Game.exe", {"Tamo King"}},
        {"a name that is not valid Unicode is passed over, not taken for the one before",
         {{"Tamo A"}, {kLoneSurrogate, "@\\Other.exe"}, {"Tamo King", "@\\Game.exe"}}, "Tamo King", "\\Game.exe",
         {"Tamo A", "Tamo King"}},
        {"a 49-character name is stored but cannot be chosen",
         {{kName49, "@\\Game.exe"}, {"Tamo King", "@\\Other.exe"}}, "Tamo King", "\\Other.exe",
         {kName49, "Tamo King"}},
        {"a 47-character name is chosen", {{kName47, "@\\Game.exe"}}, kName47, "\\Game.exe", {kName47}},
        {"a 50-character Chinese name is passed over",
         {{"Tamo A"}, {kChinese50, "@\\Game.exe"}, {"Tamo King", "@\\Other.exe"}}, "Tamo King", "\\Other.exe",
         {"Tamo A", "Tamo King"}},
        {"a 48-character Chinese name is stored but cannot be chosen",
         {{kChinese48, "@\\Game.exe"}, {"Tamo King", "@\\Other.exe"}}, "Tamo King", "\\Other.exe",
         {kChinese48, "Tamo King"}},
        {"47 characters and an emoji's two are 48", {{kEmoji48, "@\\Game.exe"}}, "", "\\Tamo.exe", {kEmoji48}},
        {"a 47-character Chinese name is chosen", {{kChinese47, "@\\Game.exe"}}, kChinese47, "\\Game.exe",
         {kChinese47}},
        {"a 46-character Chinese file name fits",
         {{"Tamo 王国", "@\\" + Repeat("王", 42) + ".exe"}}, "Tamo 王国", "\\" + Repeat("王", 42) + ".exe",
         {"Tamo 王国"}},
        {"a 47-character Chinese file name does not",
         {{"Tamo 王国", "@\\" + Repeat("王", 43) + ".exe"}}, "", "\\Tamo.exe", {"Tamo 王国"}},
        {"default value not queryable",
         {{"CommonFiles", "", true}, {"Tamo King", "@\\Game.exe", true}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo Figures"}},
        {"a 46-character file name fits",
         {{"Tamo King", "@\\" + std::string(42, 'n') + ".exe"}}, "Tamo King", "\\" + std::string(42, 'n') + ".exe",
         {"Tamo King"}},
        {"a 47-character file name does not",
         {{"Tamo King", "@\\" + std::string(43, 'n') + ".exe"}, {"Tamo Figures", "@\\Other.exe"}},
         "Tamo Figures", "\\Other.exe", {"Tamo King", "Tamo Figures"}},
    };
    for (const Case& c : cases) {
        GameWorld world(c.keys);
        // The return value must agree with the record: true exactly when a key name was chosen.
        EXPECT_EQ(world.Find(), !c.chosen.empty()) << c.title;
        EXPECT_EQ(world.state.found.gameKeyName.str(), c.chosen) << c.title;
        EXPECT_EQ(world.state.found.exeName.str(), c.exeName) << c.title;
        EXPECT_EQ(world.Stored(), c.stored) << c.title;
        // The entry after the last stored name must be empty, so a reader can stop there without
        // the count. This can be indexed because every row lists far fewer than 48 keys.
        EXPECT_EQ(world.state.found.gameKeyNames[world.state.found.gameKeyCount], "") << c.title;
    }
}

// What is refused is the beginning "Tamo 1.1", so "Tamo 1.10" and "Tamo 1.1 King" fail in the
// table above, while "Tamo 1.", "Tamo 1.2" and "Tamo 11" pass here. The space after the prefix is
// required, but nothing need follow it.
TEST(FindInstalledGame, NameFilterPassesThePrefixFollowedByAnythingBut1Point1) {
    for (const char* name : {"Tamo ", "Tamo 1.", "Tamo 1.2", "Tamo 1.0", "Tamo 11", "Tamo King", "Tamo 王国", "Tamo Café"}) {
        GameWorld world(std::vector<GameKey>{{name, "@\\Game.exe"}});
        EXPECT_TRUE(world.Find()) << name;
        EXPECT_EQ(world.state.found.gameKeyName.str(), name);
    }
}

// The second key is complete too and its name is still listed; what must not happen is a recorded
// query that mentions it once the first key has won.
TEST(FindInstalledGame, NeverReadsPastTheChosenKey) {
    GameWorld world(std::vector<GameKey>{{"Tamo King", "@\\Game.exe"}, {"Tamo Figures", "@\\Other.exe"}});
    ASSERT_TRUE(world.Find());
    EXPECT_EQ(world.state.found.gameKeyPath, "Software\\Tolvaren\\Tamo King");
    for (const std::string& query : world.registry.queried) {
        EXPECT_EQ(query.find("Tamo Figures"), std::string::npos) << query;
    }
}

// The maker key is tried once and nothing else is opened or queried. The three found flags read
// true after this failed search, so they cannot be taken as proof that a game is there.
TEST(FindInstalledGame, WithoutTheMakerKeyStoresNothing) {
    MemoryRegistry registry;
    PosixFiles files;
    SetupStateRecord state;
    EXPECT_FALSE(FindInstalledGame(state.found, registry, files));
    EXPECT_EQ(state.found.gameKeyCount, 0);
    EXPECT_EQ(registry.opened, std::vector<std::string>{kMakerKeyPath});
    EXPECT_TRUE(registry.queried.empty());
    EXPECT_TRUE(state.found.picturesFolderFound && state.found.gameFolderFound && state.found.exeFound);
}

// 52 keys are laid out. The first is too long and takes no place, Key 100 to Key 147 fill the 48
// places, and Key 148, Key 149 and the complete Tamo King come too late, so the search fails
// although a usable game exists.
TEST(FindInstalledGame, StoresAtMost48NamesAndForgetsEarlierOnes) {
    std::vector<GameKey> keys;
    keys.push_back({kSiblingProduct});  // passed over: not one of the 48
    for (int i = 0; i < 50; ++i) keys.push_back({"Key " + std::to_string(100 + i)});
    keys.push_back({"Tamo King", "@\\Game.exe"});  // listed after the 48th: never seen
    GameWorld world(keys);
    // The last place is filled beforehand; reading Key 147 there afterwards shows that the search
    // overwrote it.
    world.state.found.gameKeyNames[47] = "stale";
    EXPECT_FALSE(world.Find());
    EXPECT_EQ(world.state.found.gameKeyCount, 48);
    EXPECT_EQ(world.state.found.gameKeyNames.front(), "Key 100");
    EXPECT_EQ(world.state.found.gameKeyNames.back(), "Key 147");
}

// Every key looked at before the chosen one is kept with why it was passed over; the winner is
// the one ChoosesTheFirstCompleteGameKey holds.
TEST(FindInstalledGame, KeepsWhyEachKeyBeforeTheChosenOneWasPassedOver) {
    struct Case {
        const char* title;
        std::vector<GameKey> keys;
        std::vector<std::pair<std::string, PassedOver>> passedOver;
        // Applies to every key of the row. Keys refused for their name or for a missing value
        // carry no command line; those refused for what the value says carry it.
        bool commandLineKept;  // the value read is kept for the log
    };
    // Several rows fix which reason wins when two apply. A quoted value with arguments counts as
    // quoted. With three options behind it, Game.exe grows to 51 characters, over the 46 that fit,
    // yet the reason given is the arguments and not the length. The .exe is matched in either
    // case, and a trailing space alone is not an argument, so that row falls through to the
    // unreadable file.
    const Case cases[] = {
        {"names the filter refuses, the pictures' own key unsaid",
         {{"CommonFiles", "@\\Game.exe"}, {"TamoKing", "@\\Game.exe"}, {"Tamo 1.1", "@\\Game.exe"}},
         {{"TamoKing", PassedOver::NotAGameName}, {"Tamo 1.1", PassedOver::NotAGameName}}, false},
        {"a 49-character name", {{kName49, "@\\Game.exe"}}, {{kName49, PassedOver::NameTooLong}}, false},
        {"no CommandLine", {{"Tamo King"}}, {{"Tamo King", PassedOver::NoCommandLine}}, false},
        {"quoted", {{"Tamo King", "\"@\\Game.exe\""}}, {{"Tamo King", PassedOver::Quoted}}, true},
        {"quoted, with arguments", {{"Tamo King", " \"@\\Game.exe\" -window"}}, {{"Tamo King", PassedOver::Quoted}}, true},
        {"with arguments", {{"Tamo King", "@\\Game.EXE  -window"}}, {{"Tamo King", PassedOver::WithArguments}}, true},
        {"arguments make the name too long",
         {{"Tamo King", "@\\Game.exe --fullscreen --language=english --no-intro"}},
         {{"Tamo King", PassedOver::WithArguments}}, true},
        {"a tab after .exe", {{"Tamo King", "@\\Game.exe\t-w"}}, {{"Tamo King", PassedOver::WithArguments}}, true},
        {"a space after .exe is no argument", {{"Tamo King", "@\\None.exe "}}, {{"Tamo King", PassedOver::ExeUnreadable}}, true},
        {"missing executable", {{"Tamo King", "@\\None.exe"}}, {{"Tamo King", PassedOver::ExeUnreadable}}, true},
        {"empty executable", {{"Tamo King", "@\\Empty.exe"}}, {{"Tamo King", PassedOver::ExeUnreadable}}, true},
        {"a 47-character file name", {{"Tamo King", "@\\" + std::string(43, 'n') + ".exe"}},
         {{"Tamo King", PassedOver::ExeNameTooLong}}, true},
        {"the chosen key ends the list",
         {{"Tamo A"}, {"Tamo King", "@\\Game.exe"}, {"Tamo B"}}, {{"Tamo A", PassedOver::NoCommandLine}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameWorld world(c.keys);
        // The result is not checked here, since the last row finds a game and the others do not.
        world.Find();
        std::vector<std::pair<std::string, PassedOver>> got;
        for (const PassedOverKey& key : world.state.found.passedOverKeys) {
            got.emplace_back(key.name, key.why);
            EXPECT_EQ(key.commandLine.empty(), !c.commandLineKept) << key.name;
        }
        // Compares the whole list in order, so an extra key, such as CommonFiles, fails the row as
        // surely as a wrong reason.
        EXPECT_EQ(got, c.passedOver);
        EXPECT_FALSE(world.state.found.moreGameKeys);
    }
}

// Launchers write CommandLine as text; bytes that spell a path are no command line, as a
// folder value's bytes are no folder.
TEST(FindInstalledGame, ACommandLineThatIsNotTextCountsAsMissing) {
    GameWorld world(std::vector<GameKey>{{"Tamo King"}, {"Tamo Figures", "@\\Other.exe"}});
    const std::string path = world.Expand("@\\Game.exe");
    std::vector<std::uint8_t> bytes(path.begin(), path.end());
    bytes.push_back(0);
    world.registry.SetBytes(std::string(kMakerKeyPath) + "\\Tamo King", "CommandLine", bytes);
    ASSERT_TRUE(world.Find());
    EXPECT_EQ(world.state.found.gameKeyName.str(), "Tamo Figures");
    ASSERT_EQ(world.state.found.passedOverKeys.size(), 1u);
    EXPECT_EQ(world.state.found.passedOverKeys[0].why, PassedOver::NoCommandLine);
}

// The listing's limit is said only when keys followed the 48th.
TEST(FindInstalledGame, KnowsWhenKeysFollowedTheFullListing) {
    for (const int count : {47, 48, 49}) {
        SCOPED_TRACE(count);
        std::vector<GameKey> keys;
        for (int i = 0; i < count; ++i) keys.push_back({"Key " + std::to_string(100 + i)});
        GameWorld world(keys);
        EXPECT_FALSE(world.Find());
        EXPECT_EQ(world.state.found.moreGameKeys, count > 48);
        EXPECT_EQ(world.state.found.passedOverKeys.size(), std::min<std::size_t>(count, 48));
    }
}
