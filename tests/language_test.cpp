/*
 * Checks how the language is chosen from two sources. The first byte of curlanguage.txt in the
 * game folder decides when that file has one; otherwise the first byte of the "Lang" value under
 * the game key does, and what neither settles is English. Most cases come from tables and get a
 * LanguageWorld of their own, with a real temporary folder and a registry in memory. The registry
 * double also notes queries, which shows whether the second source was consulted at all.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "doubles/MemoryRegistry.h"
#include "doubles/PosixFiles.h"
#include "doubles/TempFolder.h"
#include "texts/Language.h"
#include "texts/Languages.h"

namespace {

constexpr const char* kGameKey = "Software\\Tolvaren\\Tamo King";
constexpr LanguageIndex kEsperanto = 2, kUkrainian = 3, kBelarusian = 4;

// A code no language claims chooses English. Which codes are free follows from the blocks, so
// that a language added with a free code leaves these cases about free codes.
std::string DigitNoLanguageClaims() {
    for (char digit = '0'; digit <= '9'; ++digit) {
        bool claimed = false;
        for (const LanguageBlock& block : LanguageBlocks()) claimed = claimed || std::strchr(block.langFileDigits, digit);
        if (!claimed) return std::string(1, digit);
    }
    // Reached when the blocks claim all ten digits; a letter then serves as the unclaimed code.
    return "R";
}
std::uint32_t LangByteNoLanguageClaims() {
    for (std::uint32_t value = 0; value < 255; ++value) {
        bool claimed = false;
        for (const LanguageBlock& block : LanguageBlocks()) claimed = claimed || block.langByte == value;
        if (!claimed) return value;
    }
    return 255;
}

// Lays the number out low byte first, as the registry stores a 32-bit number: 260 becomes 04 01 00
// 00. The byte that decides is therefore the lowest one.
std::vector<std::uint8_t> Number(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}
// The terminating zero is part of the data, so an empty text is still one byte long.
std::vector<std::uint8_t> Text(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

struct LanguageCase {
    const char* title;
    std::optional<std::string> file;             // curlanguage.txt; none: no such file
    std::optional<std::vector<std::uint8_t>> lang;  // "Lang" of the game key; none: no such value
    LanguageIndex expected;
};

// The game key with its "Lang" and a game folder with its language file.
struct LanguageWorld {
    // A case without lang still gets the key, so a missing value and a missing key stay different
    // situations.
    explicit LanguageWorld(const LanguageCase& c) {
        registry.AddKey(kGameKey);
        if (c.lang) registry.SetBytes(kGameKey, "Lang", *c.lang);
        if (c.file) folder.Write("curlanguage.txt", *c.file);
        state.found.gameKeyPath = kGameKey;
        state.found.gameFolder = folder.path();
    }
    bool LangWasRead() const { return !registry.queried.empty(); }

    TempFolder folder;
    MemoryRegistry registry;
    PosixFiles files;
    SetupStateRecord state;
};

}  // namespace

TEST(SelectLanguage, TheLanguageFileDecidesByItsFirstByte) {
    // Each Lang value would lead to another language than the expected one: 1 gives Russian where
    // English is due, 0 gives English elsewhere. A choice taken from the wrong source therefore
    // fails. A file of one zero byte is not empty and still decides.
    const LanguageCase cases[] = {
        {"1", std::string("1"), Number(1), kEnglish},     {"2", std::string("2"), Number(1), kEnglish},
        {"7", std::string("7"), Number(1), kEnglish},     {"4", std::string("4"), Number(0), kRussian},
        {"6", std::string("6"), Number(0), kRussian},     {"3", std::string("3"), Number(0), kEsperanto},
        {"5", std::string("5"), Number(1), kUkrainian},   {"8", std::string("8"), Number(0), kBelarusian},
        {"61", std::string("61"), Number(0), kRussian},
        {"a digit no language claims", DigitNoLanguageClaims(), Number(1), kEnglish},
        {"letter", std::string("R"), Number(1), kEnglish},
        {"zero byte", std::string(1, '\0'), Number(1), kEnglish},
    };
    for (const LanguageCase& c : cases) {
        LanguageWorld world(c);
        world.state.texts.languageIndex = SelectLanguage(world.state.found, world.registry, world.files);
        EXPECT_EQ(world.state.texts.languageIndex, c.expected) << c.title;
        EXPECT_FALSE(world.LangWasRead()) << c.title;
    }
}

TEST(SelectLanguage, WithoutALanguageFileTheFirstByteOfLangDecides) {
    std::vector<std::uint8_t> long1024(1024, 0x03);
    std::vector<std::uint8_t> long1025(1025, 0x03);
    // An empty file counts like a missing one. Of a number the lowest byte matters: 260 is 0x104
    // and gives 4, 256 is 0x100 and gives 0. The string "3" starts with 0x33, that is 51, not 3.
    // Data of 1024 bytes is still used; with one byte more the value is passed over.
    const LanguageCase cases[] = {
        {"empty file, number 2", std::string(), Number(2), kEsperanto},
        {"number 1", std::nullopt, Number(1), kRussian},
        {"number 4", std::nullopt, Number(4), kBelarusian},
        {"a number no language claims", std::nullopt, Number(LangByteNoLanguageClaims()), kEnglish},
        {"number 255", std::nullopt, Number(255), kEnglish},
        {"number 0", std::nullopt, Number(0), kEnglish},
        {"number 260", std::nullopt, Number(260), kBelarusian},
        {"number 256", std::nullopt, Number(256), kEnglish},
        {"four non-zero bytes", std::nullopt, Number(0x04040403), kUkrainian},
        {"string \"3\"", std::nullopt, Text("3"), kEnglish},
        {"empty string", std::nullopt, Text(""), kEnglish},
        {"1024 bytes", std::nullopt, long1024, kUkrainian},
        {"1025 bytes", std::nullopt, long1025, kEnglish},
        {"no Lang", std::nullopt, std::nullopt, kEnglish},
    };
    for (const LanguageCase& c : cases) {
        LanguageWorld world(c);
        world.state.texts.languageIndex = SelectLanguage(world.state.found, world.registry, world.files);
        EXPECT_EQ(world.state.texts.languageIndex, c.expected) << c.title;
        EXPECT_TRUE(world.LangWasRead()) << c.title;
    }
}

TEST(SelectLanguage, GameKeyLangKeepsAtMostThreeBytes) {
    LanguageWorld world({"four bytes", std::nullopt, Number(0x44434201), kEnglish});
    world.state.texts.languageIndex = SelectLanguage(world.state.found, world.registry, world.files);
    // The number is stored as 01 42 43 44; the fourth byte is dropped and a zero stands in its
    // place. The literal is split because B and C are hex digits, which \x01 would otherwise take
    // in.
    EXPECT_EQ(std::string(world.state.found.gameKeyLang, 4), std::string("\x01" "BC\0", 4));
    EXPECT_EQ(world.state.texts.languageIndex, kRussian);
}

TEST(SelectLanguage, WithoutTheGameKeyItIsEnglish) {
    LanguageWorld world({"no key", std::nullopt, Number(2), kEnglish});
    // The value 2 sits under the other key and would give Esperanto if it were read.
    world.state.found.gameKeyPath = "Software\\Tolvaren\\Tamo Figures";
    world.state.texts.languageIndex = SelectLanguage(world.state.found, world.registry, world.files);
    EXPECT_EQ(world.state.texts.languageIndex, kEnglish);
}

TEST(ReadLanguageFile, JoinsTheFolderAndTheFileNameAsTheyAre) {
    LanguageWorld world({"trailing backslash", std::string("8"), std::nullopt, kBelarusian});
    world.state.found.gameFolder += "\\";  // two backslashes in a row still name the file here
    EXPECT_EQ(ReadLanguageFile(world.state.found.gameFolder, world.files), std::optional<LanguageIndex>(kBelarusian));

    // A folder of any length: the file in a 300-character-deep one still decides.
    LanguageWorld deep({"deep folder", std::nullopt, Number(2), kEsperanto});
    // Three such names joined by slashes come to over 360 bytes, while each one stays below the
    // 255 that file systems commonly allow.
    const std::string part = "Sprachdatei für Tamo " + std::string(100, 'f');
    deep.state.found.gameFolder = deep.folder.MakeFolder(part + "/" + part + "/" + part);
    ASSERT_GT(deep.state.found.gameFolder.size(), 300u);
    deep.folder.Write(part + "/" + part + "/" + part + "/curlanguage.txt", "5");
    EXPECT_EQ(ReadLanguageFile(deep.state.found.gameFolder, deep.files), std::optional<LanguageIndex>(kUkrainian));
}
