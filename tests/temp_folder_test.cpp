/*
 * Checks the guard that keeps the doubles' writes inside a temporary folder. Holds judges a path
 * by where it leads, and PosixFiles must throw for outside paths before it creates, moves or
 * removes a file.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "doubles/PosixFiles.h"
#include "doubles/TempFolder.h"

// The doubles write only inside a test's own temporary folder: a path that leaves it, however it
// is spelled, is refused before anything is written.
TEST(TempFolder, HoldsOnlyPathsInsideATemporaryFolder) {
    TempFolder folder;
    const std::string& root = folder.path();  // "//tmp/tamo-test.XXXXXX"
    struct Case {
        std::string path;
        bool held;
    };
    // ".." is worked out, not banned: "/pictures/../x" stays inside, while "/../x" climbs out.
    // Repeated slashes do not matter, and the root itself is not held.
    const Case cases[] = {
        {root + "/pictures/pi0849tamo", true},
        {root + "//pictures///c1108.txt", true},
        {root.substr(1) + "/x", true},
        {root + "/pictures/../x", true},
        {root, false},
        {root + "/", false},
        {root + "/../x", false},
        {root + "/pictures/../../x", false},
        {"pi0849tamo", false},
        {"./pictures/pi0849tamo", false},
        {"/pi0849tamo", false},
        {"//pi0849tamo", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TempFolder::Holds(c.path), c.held) << c.path;
}

TEST(TempFolder, PosixFilesTouchesNoFileOutsideIt) {
    TempFolder folder;
    PosixFiles files;
    EXPECT_TRUE(files.CreateNewForWrite((folder.path() + "\\x").c_str()).file);
    // One relative path, one absolute path and one that climbs out, spelled with backslashes where
    // they have separators.
    const std::string outside[] = {"pi0849tamo", "\\\\pi0849tamo", folder.path() + "\\..\\x"};
    for (const std::string& path : outside) {
        EXPECT_THROW(files.CreateNewForWrite(path.c_str()), std::logic_error) << path;
        // The outside path is tried on each side, since either end of the move could touch a
        // foreign file.
        EXPECT_THROW(files.PutInPlace((folder.path() + "\\x").c_str(), path.c_str()), std::logic_error) << path;
        EXPECT_THROW(files.PutInPlace(path.c_str(), (folder.path() + "\\x").c_str()), std::logic_error) << path;
        EXPECT_THROW(files.Remove(path.c_str()), std::logic_error) << path;
    }
    EXPECT_THROW(folder.Write("../x", "M"), std::logic_error);
    // A refused read returns false instead of throwing, and must leave this text unchanged.
    std::string head = "before";
    EXPECT_FALSE(files.ReadHead(SOURCE_ROOT "/README.md", 1, head)) << "a file outside reads as missing";
    EXPECT_EQ(head, "before");
}
