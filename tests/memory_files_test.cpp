/*
 * Checks the file store in memory that stands in for a disk, for example in the installation run.
 * It looks files up as Windows does, refuses access to locked ones, and reports writes and moves
 * as a number, 0 for success.
 */
#include <gtest/gtest.h>

#include <string>

#include "doubles/MemoryFiles.h"

TEST(MemoryFiles, MatchesPathsAsWindowsDoes) {
    struct Case {
        const char* asked;
        bool found;
    };
    // Either slash, and a run of them, counts as one separator, but a trailing one, a folder or
    // part of a name finds nothing.
    const Case cases[] = {
        {"C:\\Games\\Tamo.exe", true},
        {"c:\\GAMES\\tamo.EXE", true},
        {"C:\\\\Games\\\\\\Tamo.exe", true},
        {"C:/Games/Tamo.exe", true},
        {"C:\\Games\\Tamo.exe\\", false},
        {"C:\\Games", false},
        {"C:\\Games\\Tamo.ex", false},
        {"\xC0:\\Games\\Tamo.exe", false},  // only ASCII letters fold
    };
    MemoryFiles files;
    files.Add("C:\\Games\\Tamo.exe", "MZ");
    for (const Case& c : cases) {
        std::string head = "before";
        EXPECT_EQ(files.ReadHead(c.asked, 1, head), c.found) << c.asked;
        EXPECT_EQ(head, c.found ? "M" : "before") << c.asked;
    }
}

TEST(MemoryFiles, ReadsAtMostTheFileAndNothingOfALockedOne) {
    MemoryFiles files;
    files.Add("a", "");
    files.Add("b", std::string("\0x", 2));
    files.AddLocked("c");
    std::string head;
    EXPECT_TRUE(files.ReadHead("a", 1, head));
    EXPECT_EQ(head, "");
    EXPECT_TRUE(files.ReadHead("b", 5, head));
    EXPECT_EQ(head, std::string("\0x", 2));
    head = "kept";
    EXPECT_FALSE(files.ReadHead("c", 1, head));
    EXPECT_EQ(head, "kept");
    // The refused read of the locked file is logged too.
    EXPECT_EQ(files.reads, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(MemoryFiles, CreatesOnlyNewFilesAndPutsThemInPlace) {
    MemoryFiles files;
    files.Add("old", "0123456789");
    files.AddLocked("held");

    // The existing name matches in any letter case, and the refused create leaves its bytes
    // intact.
    EXPECT_EQ(files.CreateNewForWrite("OLD").error, 80u);
    EXPECT_EQ(files.Bytes("old"), "0123456789");
    OpenedFile made = files.CreateNewForWrite("new");
    ASSERT_TRUE(made.file);
    EXPECT_EQ(made.file->Write("ab", 2), 0u);
    EXPECT_EQ(made.file->Close(), 0u);

    // A move that fails leaves its source as it was; one that succeeds replaces the target's bytes
    // and takes the source away.
    EXPECT_EQ(files.PutInPlace("new", "held"), 5u);
    EXPECT_EQ(files.Bytes("new"), "ab");
    EXPECT_EQ(files.PutInPlace("NEW", "old"), 0u);
    EXPECT_EQ(files.Bytes("old"), "ab");
    EXPECT_FALSE(files.Has("new"));
    EXPECT_EQ(files.PutInPlace("new", "old"), 2u);

    EXPECT_FALSE(files.Remove("held"));
    EXPECT_TRUE(files.Remove("old"));
    EXPECT_FALSE(files.Has("old"));
    EXPECT_FALSE(files.Remove("old"));
}
