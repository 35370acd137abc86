// The real files and disk seams in process: the two write opens and their error codes (a missing
// file or folder, a file another program holds, a full disk), paths in any letters and of any
// length, reading a held file, removal, the system's error texts, and the figures of a small
// drive of known size.
#include <gtest/gtest.h>

#include "core/SetupState.h"
#include "probe/SpaceText.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "win32/DiskWin.h"
#include "win32/FilesWin.h"

namespace {

constexpr char kFolder[] = "C:\\files";

struct Written {
    std::uint32_t open = 0, write = 0, close = 0;
};

class FilesAndDisk : public ::testing::Test {
protected:
    void SetUp() override {
        files::RemoveTree(kFolder);
        ASSERT_TRUE(files::MakeFolders(kFolder));
    }
    void TearDown() override { files::RemoveTree(kFolder); }

    // The file opened as the installer opens it, the bytes in one write, closed.
    Written Write(OpenedFile opened, const std::string& bytes) {
        Written w{opened.error};
        if (opened.file) {
            w.write = opened.file->Write(bytes.data(), bytes.size());
            w.close = opened.file->Close();
        }
        return w;
    }
    Written Create(const std::string& path, std::size_t size) {
        return Write(filesWin.CreateForWrite(path.c_str()), std::string(size, 'w'));
    }
    Written Rewrite(const std::string& path, const std::string& text) {
        return Write(filesWin.OpenExistingForWrite(path.c_str()), text);
    }
    // A read open sharing everything, as any reader may try: 0 or the error.
    static DWORD OpenToRead(const std::string& path) {
        const FileHandle file(CreateFileW(W(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.Valid() ? 0 : GetLastError();
    }

    FilesWin filesWin;
    const std::string a = std::string(kFolder) + "\\a.txt";
};

TEST_F(FilesAndDisk, CreateAndRewrite) {
    Written w = Create(a, 6);
    EXPECT_EQ(w.open, 0u);
    EXPECT_EQ(w.write, 0u);
    EXPECT_EQ(w.close, 0u);
    EXPECT_EQ(files::Read(a), "wwwwww");
    w = Rewrite(a, "XY");  // from the first byte, keeping the rest
    EXPECT_EQ(w.open, 0u);
    EXPECT_EQ(w.write, 0u);
    EXPECT_EQ(files::Read(a), "XYwwww");
    OpenedFile cut = filesWin.OpenExistingForWrite(a.c_str());  // as the writer ends every file
    ASSERT_TRUE(cut.file);
    EXPECT_EQ(cut.file->Write("Z", 1), 0u);
    EXPECT_EQ(cut.file->EndHere(), 0u);
    EXPECT_EQ(cut.file->Close(), 0u);
    EXPECT_EQ(files::Read(a), "Z");
    Create(a, 1);  // a new file empties an old one
    EXPECT_EQ(files::Read(a), "w");
}

TEST_F(FilesAndDisk, OpenErrors) {
    EXPECT_EQ(Rewrite(std::string(kFolder) + "\\none.txt", "XY").open, 2u);
    EXPECT_FALSE(files::Exists(std::string(kFolder) + "\\none.txt")) << "the file was created";
    EXPECT_EQ(Create(std::string(kFolder) + "\\none\\a.txt", 1).open, 3u);
}

// Paths as the program builds them, in any letters and of any length: a picture's doubled
// backslash, past 259 characters, and in the \\?\ form, which takes no doubled backslash itself.
TEST_F(FilesAndDisk, PathsInAnyLettersAndOfAnyLength) {
    const std::string letters = "Bilder für Tamo Εικόνες 图片 😀";
    const std::string folder = std::string(kFolder) + "\\" + letters;
    ASSERT_TRUE(files::MakeFolders(folder));
    Written w = Create(folder + "\\\\pi0849tamo", 3);
    EXPECT_EQ(w.open, 0u);
    EXPECT_EQ(w.close, 0u);
    EXPECT_EQ(files::Read(folder + "\\pi0849tamo"), "www");

    const std::string part = letters + " " + std::string(80, 'd');
    const std::string deep = std::string(kFolder) + "\\" + part + "\\" + part + "\\" + part;
    ASSERT_TRUE(files::MakeFolders(deep));
    EXPECT_EQ(Create(deep + "\\\\pi0850tamo", 2).open, 0u);
    EXPECT_EQ(files::Read(deep + "\\pi0850tamo"), "ww");
    std::string head;
    EXPECT_TRUE(filesWin.ReadHead((deep + "\\\\pi0850tamo").c_str(), 2, head));
    EXPECT_EQ(head, "ww");
    EXPECT_TRUE(filesWin.Remove((deep + "\\\\pi0850tamo").c_str()));
    EXPECT_FALSE(files::Exists(deep + "\\pi0850tamo")) << "the file is still there";

    EXPECT_EQ(Create("\\\\?\\" + folder + "\\\\c0808.txt", 1).open, 0u);
    EXPECT_EQ(files::Read(folder + "\\c0808.txt"), "w");
}

// The extended form resolves nothing: a long path with "..", "/", relative or drive-relative
// parts, or a lower-case drive, is written where it resolves. The case restores the current folder.
TEST_F(FilesAndDisk, LongPathsAreWrittenWhereTheyResolve) {
    std::string deep = kFolder;
    for (char letter = 'a'; letter < 'g'; ++letter) deep += "\\" + std::string(50, letter);
    ASSERT_TRUE(files::MakeFolders(deep));
    const std::string fromFolder = deep.substr(sizeof kFolder);  // "aaa...\...\fff..."
    std::string slashed = deep + "\\slash.txt";
    for (char& c : slashed) {
        if (c == '\\') c = '/';
    }
    std::string lower = deep + "\\lower.txt";
    lower[0] = 'c';
    struct Case {
        std::string path;
        std::string name;  // the file it makes in the deep folder
    };
    const Case cases[] = {
        {deep + "\\..\\" + std::string(50, 'f') + "\\up.txt", "up.txt"},
        {slashed, "slash.txt"},
        {fromFolder + "\\relative.txt", "relative.txt"},
        {"C:" + fromFolder + "\\\\drive-relative.txt", "drive-relative.txt"},
        {lower, "lower.txt"},
    };
    wchar_t before[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, before), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(W(kFolder).c_str()));
    for (const Case& c : cases) {
        const Written w = Create(c.path, 2);
        EXPECT_EQ(w.open, 0u) << c.path;
        EXPECT_EQ(w.close, 0u) << c.path;
        EXPECT_EQ(files::Read(deep + "\\" + c.name), "ww") << c.path;
    }
    SetCurrentDirectoryW(before);
}

// Another program holds the file for reading: reading it still works, writing it does not.
TEST_F(FilesAndDisk, HeldFile) {
    Create(a, 1);
    const HeldFile held(a);
    ASSERT_TRUE(held.Held());
    std::string head;
    EXPECT_TRUE(filesWin.ReadHead(a.c_str(), 1, head));
    EXPECT_EQ(head, "w");
    EXPECT_EQ(Create(a, 1).open, 32u);
    EXPECT_EQ(Rewrite(a, "X").open, 32u);
}

// While the installer writes a picture, no other program opens it, even to read.
TEST_F(FilesAndDisk, NoReaderWhileWriting) {
    Create(a, 1);
    {
        const OpenedFile existing = filesWin.OpenExistingForWrite(a.c_str());
        ASSERT_EQ(existing.error, 0u);
        EXPECT_EQ(OpenToRead(a), 32u) << "read while an existing file is written";
    }
    ASSERT_TRUE(filesWin.Remove(a.c_str()));
    const OpenedFile created = filesWin.CreateForWrite(a.c_str());
    ASSERT_EQ(created.error, 0u);
    EXPECT_EQ(OpenToRead(a), 32u) << "read while a new file is written";
}

TEST_F(FilesAndDisk, FolderHeadAndRemoval) {
    std::string head;
    EXPECT_FALSE(filesWin.ReadHead(kFolder, 1, head)) << "a folder read as a file";
    Create(a, 1);
    EXPECT_TRUE(filesWin.Remove(a.c_str()));
    EXPECT_FALSE(filesWin.Remove(a.c_str())) << "a missing file removed";
}

TEST_F(FilesAndDisk, SystemErrorTexts) {
    EXPECT_EQ(filesWin.DescribeError(57005), "Error 57005.");
    // One line of text without the system's trailing line break.
    const std::string full = filesWin.DescribeError(112);
    EXPECT_TRUE(!full.empty() && full.find_first_of("\r\n") == std::string::npos && full.back() != ' ') << "'" << full << "'";
}

// The 1 MiB drive measured, then filled until a write comes up short; a drive that is not there.
TEST_F(FilesAndDisk, SmallAndMissingDrives) {
    DiskWin disk;
    SetupStateRecord state;
    if (!SmallDrive().empty()) {
        const std::string root = SmallDrive() + "\\";
        EXPECT_EQ(disk.DriveType(root.c_str()), 3u);
        EXPECT_EQ(disk.FreeBytes(root.c_str()).value_or(0), 1048576u);
        ComputeSpaceText(state.found, disk, root + "Games\\Tamo.exe");
        EXPECT_EQ(state.found.spaceText, "1048");
        EXPECT_NE(disk.LogicalDrives() & (1u << (SmallDrive()[0] - 'A')), 0u) << "the drive mask lacks " << SmallDrive();
        const Written w = Create(root + "big.bin", 2000000);
        EXPECT_EQ(w.open, 0u);
        EXPECT_EQ(w.write, 112u);
        files::RemoveTree(root + "big.bin");
    }
    EXPECT_EQ(disk.DriveType("Q:\\"), 1u);
    state = SetupStateRecord();
    ComputeSpaceText(state.found, disk, "Q:\\Games\\Tamo.exe");
    EXPECT_EQ(state.found.spaceText, "0");
    if (SmallDrive().empty()) GTEST_SKIP() << "no small drive here (tmpfs as root)";
}

}  // namespace
