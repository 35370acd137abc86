#include <gtest/gtest.h>

#include <string>

#include "doubles/MemoryFiles.h"

TEST(MemoryFiles, MatchesPathsAsWindowsDoes) {
    struct Case {
        const char* asked;
        bool found;
    };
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
    EXPECT_EQ(files.reads, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(MemoryFiles, WritesLikeTheTwoOpensOfTheWriter) {
    MemoryFiles files;
    files.Add("old", "0123456789");
    files.AddLocked("held");

    OpenedFile existing = files.OpenExistingForWrite("OLD");
    ASSERT_TRUE(existing.file);
    EXPECT_EQ(existing.file->Write("ab", 2), 0u);
    EXPECT_EQ(files.Bytes("old"), "ab23456789");  // written from the start
    EXPECT_EQ(existing.file->EndHere(), 0u);
    EXPECT_EQ(existing.file->Close(), 0u);
    EXPECT_EQ(files.Bytes("old"), "ab");

    EXPECT_FALSE(files.OpenExistingForWrite("new").file);
    EXPECT_EQ(files.OpenExistingForWrite("new").error, 2u);
    OpenedFile created = files.CreateForWrite("old");
    ASSERT_TRUE(created.file);
    EXPECT_EQ(created.file->Write("xyz", 3), 0u);
    EXPECT_EQ(files.Bytes("old"), "xyz");  // emptied first

    EXPECT_EQ(files.OpenExistingForWrite("held").error, 5u);
    EXPECT_EQ(files.CreateForWrite("held").error, 5u);
    EXPECT_TRUE(files.Remove("old"));
    EXPECT_FALSE(files.Has("old"));
    EXPECT_FALSE(files.Remove("old"));
}

// The writer's one open: what the two opens give, and whether it made the file.
TEST(MemoryFiles, OpenOrCreateIsTheTwoOpensInTurn) {
    MemoryFiles files;
    files.Add("old", "0123456789");
    files.AddLocked("held");

    OpenedFile existing = files.OpenOrCreateForWrite("old");
    ASSERT_TRUE(existing.file);
    EXPECT_FALSE(existing.created);
    EXPECT_EQ(existing.file->Write("ab", 2), 0u);
    EXPECT_EQ(existing.file->Close(), 0u);
    EXPECT_EQ(files.Bytes("old"), "ab23456789");

    OpenedFile made = files.OpenOrCreateForWrite("new");
    ASSERT_TRUE(made.file);
    EXPECT_TRUE(made.created);
    EXPECT_EQ(made.file->Close(), 0u);
    EXPECT_EQ(files.Bytes("new"), "");

    const OpenedFile refused = files.OpenOrCreateForWrite("held");
    EXPECT_FALSE(refused.file);
    EXPECT_FALSE(refused.created);
    EXPECT_EQ(refused.error, 5u);
}
