#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "doubles/MemoryRegistry.h"
#include "doubles/PosixFiles.h"
#include "doubles/TempFolder.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

constexpr const char* kKey = "Software\\Tolvaren\\Tamo King";
constexpr const char* kUntouched = "untouched";

}  // namespace

TEST(ReadRegistryString, TakesTheDataUpToItsFirstZeroByte) {
    struct Case {
        const char* title;
        std::optional<std::vector<std::uint8_t>> data;  // none: the value is missing
        std::size_t destinationSize;
        bool expected;
        std::string text;  // destination afterwards
    };
    const Case cases[] = {
        {"text with its NUL", Bytes(std::string("C:\\Games\\Tamo", 14)), 260, true, "C:\\Games\\Tamo"},
        {"text without a NUL", Bytes("C:\\Games"), 260, true, "C:\\Games"},
        {"stops at the first zero", Bytes(std::string("ab\0cd", 5)), 260, true, "ab"},
        {"empty data", std::vector<std::uint8_t>{}, 260, true, ""},
        {"number 0x00000041", std::vector<std::uint8_t>{0x41, 0, 0, 0}, 260, true, "A"},
        {"number 0", std::vector<std::uint8_t>{0, 0, 0, 0}, 260, true, ""},
        {"number with no zero byte", std::vector<std::uint8_t>{0x44, 0x43, 0x42, 0x41}, 260, true, "DCBA"},
        {"1024 bytes", Bytes(std::string(1024, 'x')), 1025, true, std::string(1024, 'x')},
        {"1025 bytes", Bytes(std::string(1025, 'x')), 2000, false, kUntouched},
        {"1025 bytes, zero early", Bytes("ab" + std::string(1023, '\0')), 2000, false, kUntouched},
        {"259 characters fit 260", Bytes(std::string(259, 'p')), 260, true, std::string(259, 'p')},
        {"260 characters do not", Bytes(std::string(260, 'p')), 260, false, kUntouched},
        {"missing value", std::nullopt, 260, false, kUntouched},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry;
        registry.AddKey(kKey);
        if (c.data) registry.SetBytes(kKey, "Directory", *c.data);
        std::vector<char> destination(c.destinationSize + 1, '#');  // one guard byte past the end
        std::strcpy(destination.data(), kUntouched);
        EXPECT_EQ(ReadRegistryString(registry, kKey, "Directory", destination.data(), c.destinationSize), c.expected)
            << c.title;
        EXPECT_EQ(std::string(destination.data()), c.text) << c.title;
        EXPECT_EQ(destination.back(), '#') << c.title;
    }
}

TEST(ReadRegistryString, MissingKeyLeavesTheDestination) {
    MemoryRegistry registry;
    char destination[16] = "untouched";
    EXPECT_FALSE(ReadRegistryString(registry, kKey, "Directory", destination, sizeof destination));
    EXPECT_STREQ(destination, kUntouched);
}

TEST(ReadFileHead, ReadsExactlyTheBytesAskedFor) {
    TempFolder folder;
    folder.MakeFolder("folder");
    struct Case {
        const char* title;
        std::optional<std::string> content;  // none: no such file
        std::size_t count;
        bool expected;
        std::string head;  // destination afterwards
    };
    const Case cases[] = {
        {"one byte", std::string("M"), 1, true, "M"},
        {"first of many", std::string("MZ\x90"), 1, true, "M"},
        {"a zero byte is kept", std::string(1, '\0'), 1, true, std::string(1, '\0')},
        {"empty file", std::string(), 1, false, ""},
        {"short file", std::string("ab"), 3, false, "ab"},
        {"count 0", std::string("ab"), 0, true, ""},
        {"missing file", std::nullopt, 1, false, kUntouched},
    };
    PosixFiles files;
    for (const Case& c : cases) {
        const std::string path = c.content ? folder.Write("game.exe", *c.content) : folder.path() + "/none.exe";
        std::string head = kUntouched;
        EXPECT_EQ(ReadFileHead(files, head, path.c_str(), c.count), c.expected) << c.title;
        if (c.expected || !c.content) EXPECT_EQ(head, c.head) << c.title;
    }
    std::string head = kUntouched;
    EXPECT_FALSE(ReadFileHead(files, head, (folder.path() + "/folder").c_str(), 1));
    EXPECT_EQ(head, kUntouched);
}

TEST(ReadFileHead, RefusesAPathLongerThan259Characters) {
    TempFolder folder;
    // A real file, so that only the length can refuse it.
    std::string relative = std::string(100, 'a') + "/" + std::string(100, 'b');
    if (folder.path().size() > 40) GTEST_SKIP() << "temporary folder path too long";
    folder.MakeFolder(relative);
    relative += "/" + std::string(259 - folder.path().size() - 1 - relative.size() - 1, 'c');
    const std::string path = folder.Write(relative, "M");
    ASSERT_EQ(path.size(), 259u);
    PosixFiles files;
    std::string head;
    EXPECT_TRUE(ReadFileHead(files, head, path.c_str(), 1));

    const std::string longer = folder.Write(relative + "d", "M");
    head = kUntouched;
    EXPECT_FALSE(ReadFileHead(files, head, longer.c_str(), 1));
    EXPECT_EQ(head, kUntouched);
}
