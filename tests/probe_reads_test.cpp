/*
 * Checks the three reads that the search for the game rests on: text from the registry, a folder
 * from the registry, and the first bytes of a file. A registry read returns true and fills its
 * destination, or returns false and leaves it alone, so those tests start with a marker in it.
 * ReadRegistryString takes numbers and raw bytes as well as text, within 1024 stored bytes, while
 * ReadRegistryFolder wants text that is a full path. ReadFileHead returns the bytes asked for or
 * nothing, never a part.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "doubles/MemoryRegistry.h"
#include "doubles/PosixFiles.h"
#include "doubles/TempFolder.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "core/Utf8.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

constexpr const char* kKey = "Software\\Tolvaren\\Tamo King";
// A failed read must leave this in the destination, which also keeps a refusal apart from an empty
// text read well.
constexpr const char* kUntouched = "untouched";

}  // namespace

TEST(ReadRegistryString, TakesTheDataUpToItsFirstZeroByte) {
    struct Case {
        const char* title;
        std::optional<std::vector<std::uint8_t>> data;  // raw bytes, not text; none: the value is missing
        bool expected;
        std::string text;  // destination afterwards
    };
    // The counts keep the zero bytes: C:\Games\Tamo is 13 characters, so 14 takes its NUL along. A
    // number is stored low byte first, so 0x41 reads as A and stops at the zero after it. The
    // 1024-byte limit is judged on the stored size before the zero is looked for, which is why
    // 1025 bytes are refused even with a zero at the third.
    const Case cases[] = {
        {"text with its NUL", Bytes(std::string("C:\\Games\\Tamo", 14)), true, "C:\\Games\\Tamo"},
        {"text without a NUL", Bytes("C:\\Games"), true, "C:\\Games"},
        {"stops at the first zero", Bytes(std::string("ab\0cd", 5)), true, "ab"},
        {"empty data", std::vector<std::uint8_t>{}, true, ""},
        {"number 0x00000041", std::vector<std::uint8_t>{0x41, 0, 0, 0}, true, "A"},
        {"number 0", std::vector<std::uint8_t>{0, 0, 0, 0}, true, ""},
        {"number with no zero byte", std::vector<std::uint8_t>{0x44, 0x43, 0x42, 0x41}, true, "DCBA"},
        {"1024 bytes", Bytes(std::string(1024, 'x')), true, std::string(1024, 'x')},
        {"1025 bytes", Bytes(std::string(1025, 'x')), false, kUntouched},
        {"1025 bytes, zero early", Bytes("ab" + std::string(1023, '\0')), false, kUntouched},
        {"missing value", std::nullopt, false, kUntouched},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry;
        registry.AddKey(kKey);
        if (c.data) registry.SetBytes(kKey, "Directory", *c.data);
        std::string destination = kUntouched;
        EXPECT_EQ(ReadRegistryString(registry, kKey, "Directory", destination), c.expected) << c.title;
        EXPECT_EQ(destination, c.text) << c.title;
    }
}

// Text is stored as UTF-16, two bytes a character with its NUL: 1024 bytes hold 511 characters,
// whatever their alphabet; they come back as UTF-8.
TEST(ReadRegistryString, TextComesBackAsUtf8WithinTheRegistrysByteCount) {
    struct Case {
        const char* title;
        std::u16string stored;  // with its NUL where it has one
        bool expected;
        std::string text;
    };
    // Each of these takes two bytes in the registry and three in UTF-8: 1022 stored bytes and the
    // NUL make the allowed 1024, and the result is longer than the limit, so the limit must not be
    // applied to the UTF-8.
    const std::u16string chinese511(511, u'\u56FE');
    // An emoji is two UTF-16 units, and one half alone has no UTF-8 form, so such a text is
    // refused whole.
    const Case cases[] = {
        {"umlaut", u"C:\\Games\\Bilder f\u00FCr Tamo" + std::u16string(1, u'\0'), true, "C:\\Games\\Bilder für Tamo"},
        {"Greek", u"C:\\\u0395\u03B9\u03BA\u03CC\u03BD\u03B5\u03C2" + std::u16string(1, u'\0'), true, "C:\\Εικόνες"},
        {"Chinese and an emoji", u"C:\\\u56FE\u7247 \U0001F600" + std::u16string(1, u'\0'), true, "C:\\图片 😀"},
        {"no NUL stored", u"C:\\Caf\u00E9", true, "C:\\Café"},
        {"empty text", std::u16string(1, u'\0'), true, ""},
        {"511 characters and the NUL: 1024 bytes", std::u16string(511, u'x') + u'\0', true, std::string(511, 'x')},
        {"512 characters and the NUL: 1026 bytes", std::u16string(512, u'x') + u'\0', false, kUntouched},
        {"511 Chinese characters: 1533 bytes of UTF-8", chinese511 + u'\0', true, Utf16ToUtf8(chinese511)},
        {"an unpaired surrogate", u"C:\\" + std::u16string(1, char16_t(0xD83D)) + u'\0', false, kUntouched},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry;
        registry.SetUtf16(kKey, "Pictures", c.stored);
        std::string destination = kUntouched;
        EXPECT_EQ(ReadRegistryString(registry, kKey, "Pictures", destination), c.expected) << c.title;
        EXPECT_EQ(destination, c.text) << c.title;
    }
}

TEST(ReadRegistryString, MissingKeyLeavesTheDestination) {
    MemoryRegistry registry;
    std::string destination = kUntouched;
    EXPECT_FALSE(ReadRegistryString(registry, kKey, "Directory", destination));
    EXPECT_EQ(destination, kUntouched);
}

// Only a full path names the same folder whatever folder the program was started from.
TEST(ReadRegistryFolder, OnlyAFullPathIsAFolder) {
    struct Case {
        const char* stored;
        bool expected;
    };
    // C:Pics depends on the current folder of drive C and \Pics on the current drive, so neither
    // is full; a server path needs a name straight after its two slashes. Nothing is trimmed,
    // expanded or tidied: a leading space or a % variable is refused, while a trailing space, a
    // dot or .. comes back as it was stored.
    const Case cases[] = {
        {"C:\\Games\\Tolvaren Pictures", true}, {"d:\\", true}, {"C:/Games/Pics", true},
        {"C:\\Pictures ", true}, {"C:\\Games\\..\\Pics.", true}, {"C:\\Bilder für Tamo", true},
        {"\\\\server\\share\\Pics", true}, {"\\\\?\\C:\\Pics", true}, {"//server/share", true},
        {"", false}, {" ", false}, {"\t \t", false}, {".", false}, {"..\\Pics", false}, {"Pictures", false},
        {"C:", false}, {"C:Pics", false}, {"\\Pics", false}, {"\\\\", false}, {"\\\\\\x", false},
        {" C:\\Pictures", false}, {"%USERPROFILE%\\Pics", false}, {"1:\\Pics", false},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry;
        registry.SetString(kKey, "Pictures", c.stored);
        std::string destination = kUntouched;
        EXPECT_EQ(ReadRegistryFolder(registry, kKey, "Pictures", destination), c.expected) << '"' << c.stored << '"';
        EXPECT_EQ(destination, c.expected ? c.stored : kUntouched) << '"' << c.stored << '"';
    }
}

// A number's or a binary value's bytes may spell a path, but they name no folder.
TEST(ReadRegistryFolder, AValueThatIsNotTextIsNotFound) {
    MemoryRegistry registry;
    registry.SetNumber(kKey, "Number", 0x5C3A43);  // the bytes of C:\ and a zero
    registry.SetBytes(kKey, "Binary", Bytes(std::string("C:\\Pics", 8)));
    // ReadRegistryString takes such bytes as they are; here the value's type decides.
    for (const char* name : {"Number", "Binary", "Missing"}) {
        std::string destination = kUntouched;
        EXPECT_FALSE(ReadRegistryFolder(registry, kKey, name, destination)) << name;
        EXPECT_EQ(destination, kUntouched) << name;
    }
}

TEST(ReadFileHead, ReadsExactlyTheBytesAskedFor) {
    TempFolder folder;
    folder.MakeFolder("folder");
    struct Case {
        const char* title;
        std::optional<std::string> content;  // none: no such file
        std::size_t count;
        std::optional<std::string> head;  // none: not read whole
    };
    // An empty string means that no bytes were asked for, and nullopt that fewer were there than
    // asked.
    const Case cases[] = {
        {"one byte", std::string("M"), 1, "M"},
        {"first of many", std::string("MZ\x90"), 1, "M"},
        {"a zero byte is kept", std::string(1, '\0'), 1, std::string(1, '\0')},
        {"empty file", std::string(), 1, std::nullopt},
        {"short file", std::string("ab"), 3, std::nullopt},
        {"count 0", std::string("ab"), 0, ""},
        {"missing file", std::nullopt, 1, std::nullopt},
    };
    PosixFiles files;
    for (const Case& c : cases) {
        const std::string path = c.content ? folder.Write("game.exe", *c.content) : folder.path() + "/none.exe";
        EXPECT_EQ(ReadFileHead(files, path, c.count), c.head) << c.title;
    }
    // POSIX lets a folder be opened but not read, so the failure has to be noticed at the read.
    EXPECT_EQ(ReadFileHead(files, folder.path() + "/folder", 1), std::nullopt);
}

TEST(ReadFileHead, ReadsAPathOfAnyLength) {
    TempFolder folder;
    const std::string part = "Spiel für Tamo " + std::string(120, 'g');
    folder.MakeFolder(part + "/" + part + "/" + part);
    const std::string path = folder.Write(part + "/" + part + "/" + part + "/Tamo.exe", "M");
    // Three parts of 136 bytes are 408 already, past Windows' classic limit of 260 characters.
    ASSERT_GT(path.size(), 400u);
    PosixFiles files;
    EXPECT_EQ(ReadFileHead(files, path, 1), std::optional<std::string>("M"));
}
