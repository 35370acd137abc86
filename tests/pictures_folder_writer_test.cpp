#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "doubles/FaultyFiles.h"
#include "doubles/PosixFiles.h"
#include "doubles/RecordingInstallView.h"
#include "doubles/TempFolder.h"
#include "install/FileError.h"
#include "install/PicturesFolderFile.h"
#include "core/Utf8.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PicturesFolderWriter : public ::testing::Test {
protected:
    PicturesFolderWriter() { SetFolder(temp.path()); }

    void SetFolder(const std::string& folder) {
        state.found.picturesFolder = folder;
    }
    bool Write(const char* name, const std::string& bytes) {
        return WritePicturesFolderFile(state.found, state.run, files, name, bytes.data(), bytes.size(), view);
    }
    std::string Existing(const std::string& name, const std::string& bytes) { return temp.Write(name, bytes); }

    TempFolder temp;
    SetupStateRecord state;
    PosixFiles posix;
    FaultyFiles files{posix};
    RecordingInstallView view{state.run};
};

}  // namespace

TEST_F(PicturesFolderWriter, CreatesAMissingFileAtFolderBackslashName) {
    EXPECT_TRUE(Write("c0808.txt", "0849oooo"));
    EXPECT_EQ(ReadAll(temp.path() + "/c0808.txt"), "0849oooo");
    EXPECT_EQ(state.run.pathBuffer, temp.path() + "\\c0808.txt");
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].path, temp.path() + "\\c0808.txt");
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Written);
}

TEST_F(PicturesFolderWriter, AnExistingFileEndsAtTheWrittenLength) {
    for (const char* old : {"", "abc", "abcdef", "abcdefghij"}) {
        Existing("pi0849tamo", old);
        EXPECT_TRUE(Write("pi0849tamo", "ABCDEF")) << old;
        EXPECT_EQ(ReadAll(temp.path() + "/pi0849tamo"), "ABCDEF") << old;
    }
    for (const auto& attempt : view.attempts) EXPECT_EQ(attempt.outcome, WriteOutcome::Written);
}

// Only an existing file can keep a tail, so only an existing one is cut.
TEST_F(PicturesFolderWriter, AFileThatCannotBeCutIsSkippedWithTheReason) {
    Existing("c0808.txt", "0849 and the older list's tail");
    files.failEnd = 1;
    files.failCode = 1224;
    EXPECT_FALSE(Write("c0808.txt", "0850"));
    EXPECT_EQ(ReadAll(temp.path() + "/c0808.txt"), "0850 and the older list's tail");
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Skipped);
    EXPECT_EQ(view.attempts[0].error, 1224u);
    EXPECT_EQ(files.closes, 0) << "a skipped file's close is not checked";

    files.failEnd = 2;  // would fail the next cut: a new file is not cut at all
    EXPECT_TRUE(Write("c0908.txt", "0949"));
    EXPECT_EQ(ReadAll(temp.path() + "/c0908.txt"), "0949");
}

TEST_F(PicturesFolderWriter, WritesNothingWhenNeitherOpenWorks) {
    Existing("pi0849tamo", "old");
    files.refused = {"pi0849tamo"};  // a read-only file, as root would not see it
    EXPECT_FALSE(Write("\\pi0849tamo", "new bytes"));
    EXPECT_EQ(ReadAll(temp.path() + "/pi0849tamo"), "old");

    SetFolder(temp.path() + "/missing");
    EXPECT_FALSE(Write("c0908.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/missing"));

    ASSERT_EQ(view.attempts.size(), 2u);
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Skipped);
    EXPECT_EQ(view.attempts[0].error, 5u);
    EXPECT_EQ(view.attempts[1].path, temp.path() + "/missing\\c0908.txt");
    EXPECT_EQ(view.attempts[1].error, 2u);
}

// The path goes to the files as the program built it, whatever its length and letters.
TEST_F(PicturesFolderWriter, WritesIntoAFolderOfAnyLengthAndLetters) {
    const std::string part = "Bilder für Tamo Εικόνες 图片 \xF0\x9F\x98\x80 " + std::string(150, 'f');
    std::string relative = part;
    for (int depth = 1; depth < 6; ++depth) relative += "/" + part;
    const std::string folder = temp.MakeFolder(relative);
    ASSERT_GT(Utf16Length(folder), 1000u);
    SetFolder(folder);
    EXPECT_TRUE(Write("\\pi0849tamo", "picture"));
    EXPECT_EQ(ReadAll(folder + "/pi0849tamo"), "picture");
    EXPECT_EQ(state.run.pathBuffer, folder + "\\\\pi0849tamo");
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].path, folder + "\\\\pi0849tamo");
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Written);
}

TEST_F(PicturesFolderWriter, FailedWriteOfANewFileThrowsAndLeavesNoFile) {
    files.failWrite = 1;
    try {
        Write("\\pi0849tamo", std::string(131328, 'x'));
        FAIL() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), temp.path() + "\\\\pi0849tamo");
        EXPECT_EQ(error.code(), 112u);
        EXPECT_EQ(error.reason(), "There is not enough space on the disk.");
        EXPECT_FALSE(error.atClose());
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/pi0849tamo"));
}

TEST_F(PicturesFolderWriter, FailedCloseOfANewFileThrowsAndLeavesNoFile) {
    files.failClose = 1;
    files.failCode = 5;
    try {
        Write("c1008.txt", "0849");
        FAIL() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), 5u);
        EXPECT_TRUE(error.atClose()) << "told as a failed close";
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/c1008.txt"));
}

TEST_F(PicturesFolderWriter, FailedWriteOfAnExistingFileKeepsItsBytes) {
    Existing("pi0850tamo", "old picture");
    files.failWrite = 1;
    EXPECT_THROW(Write("\\pi0850tamo", "new picture"), FileError);
    EXPECT_EQ(ReadAll(temp.path() + "/pi0850tamo"), "old picture");

    files.failWrite = 0;
    files.failClose = files.closes + 1;
    EXPECT_THROW(Write("\\pi0850tamo", "NEW"), FileError);
    EXPECT_EQ(ReadAll(temp.path() + "/pi0850tamo"), "NEW") << "written and cut, then the close failed";
}
