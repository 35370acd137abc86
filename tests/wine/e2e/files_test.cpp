// The real files and disk seams in process: the new file's open and its error codes (a missing
// folder, a taken name, a full disk), putting it in place over a file, a link, a hard link, a
// pipe, a device, a folder or a held file, paths in any letters and of any length and one past
// the system's limit, reading a held file, removal, the system's error texts, and the figures of
// a small drive of known size.
#include <gtest/gtest.h>

#include "core/SetupState.h"
#include "install/PicturesFolderFile.h"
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
    // A new file of size bytes at path, after removing what was there.
    Written Create(const std::string& path, std::size_t size) {
        filesWin.Remove(path.c_str());
        return Write(filesWin.CreateNewForWrite(path.c_str()), std::string(size, 'w'));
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

TEST_F(FilesAndDisk, CreateNewAndPutInPlace) {
    Written w = Create(a, 6);
    EXPECT_EQ(w.open, 0u);
    EXPECT_EQ(w.write, 0u);
    EXPECT_EQ(w.close, 0u);
    EXPECT_EQ(files::Read(a), "wwwwww");
    EXPECT_EQ(filesWin.CreateNewForWrite(a.c_str()).error, kNameTakenError);
    EXPECT_EQ(filesWin.CreateNewForWrite(kFolder).error, kNameTakenError) << "a folder's name";
    const std::string b = std::string(kFolder) + "\\b.txt";
    EXPECT_EQ(Write(filesWin.CreateNewForWrite(b.c_str()), "XY").close, 0u);
    EXPECT_EQ(filesWin.PutInPlace(b.c_str(), a.c_str()), 0u);
    EXPECT_EQ(files::Read(a), "XY");
    EXPECT_FALSE(files::Exists(b));
    EXPECT_EQ(filesWin.PutInPlace(b.c_str(), a.c_str()), 2u) << "nothing to put in place";
}

TEST_F(FilesAndDisk, OpenErrors) {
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

// Another program holds the file for reading: reading it still works, replacing it does not,
// and the refusal is told as the file being in use.
TEST_F(FilesAndDisk, HeldFile) {
    Create(a, 1);
    const HeldFile held(a);
    ASSERT_TRUE(held.Held());
    std::string head;
    EXPECT_TRUE(filesWin.ReadHead(a.c_str(), 1, head));
    EXPECT_EQ(head, "w");
    const std::string b = std::string(kFolder) + "\\b.txt";
    EXPECT_EQ(Write(filesWin.CreateNewForWrite(b.c_str()), "X").close, 0u);
    EXPECT_EQ(filesWin.PutInPlace(b.c_str(), a.c_str()), 32u);
    EXPECT_EQ(files::Read(a), "w");
    EXPECT_TRUE(files::Exists(b)) << "a refused file is the caller's to remove";
}

// While the installer writes a new file, no other program opens it, even to read.
TEST_F(FilesAndDisk, NoReaderWhileWriting) {
    const OpenedFile created = filesWin.CreateNewForWrite(a.c_str());
    ASSERT_EQ(created.error, 0u);
    EXPECT_EQ(OpenToRead(a), 32u) << "read while a new file is written";
}

// What the pictures-folder writer does with each thing that may have a picture's name: the
// name itself is replaced by the new file, never what a link points at; a folder or a link to
// one is skipped as a folder; a pipe or a device, which Wine can neither replace nor remove, is
// skipped without waiting for the pipe's other end. No new file of the writer stays behind.
TEST_F(FilesAndDisk, TheWriterReplacesTheNameNeverWhatItPointsAt) {
    const std::string outside = "C:\\outside";
    files::RemoveTree(outside);
    ASSERT_TRUE(files::MakeFolders(outside + "\\dir"));
    ASSERT_TRUE(files::Write(outside + "\\target", std::string(300000, 't')));
    ASSERT_TRUE(files::Write(outside + "\\other", "a hard link's bytes"));
    const std::string folder = files::UnixPath(kFolder), away = files::UnixPath(outside);
    struct Case {
        const char* name;
        std::string make;  // a shell command on the Unix side
        std::uint32_t skipped;  // 0 when written
    };
    const Case cases[] = {
        {"pi0849tamo", "ln -s '" + away + "/target' '" + folder + "/pi0849tamo'", 0},
        {"c0808.txt", "ln '" + away + "/other' '" + folder + "/c0808.txt'", 0},
        {"pi0850tamo", "ln -s '" + away + "/none' '" + folder + "/pi0850tamo'", 0},
        {"pi0851tamo", "mkfifo '" + folder + "/pi0851tamo'", 5},
        {"pi0852tamo", "mknod '" + folder + "/pi0852tamo' c 1 3", 5},
        {"pi0853tamo", "mkdir '" + folder + "/pi0853tamo'", kFolderInPlaceError},
        {"pi0854tamo", "ln -s '" + away + "/dir' '" + folder + "/pi0854tamo'", kFolderInPlaceError},
    };
    SetupStateRecord state;
    state.found.picturesFolder = kFolder;
    struct Seen : InstallView {
        void SelectStrip(int) override {}
        void PaintThumbnail(int) override {}
        void FileAttempted(const std::string&, WriteOutcome outcome, std::uint32_t error) override {
            codes.push_back(outcome == WriteOutcome::Written ? 0 : error);
        }
        std::vector<std::uint32_t> codes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!shell::Run(c.make)) {
            ADD_FAILURE() << "could not make it: " << c.make;
            continue;
        }
        Seen seen;
        const std::string picture(131328, 'p');
        WritePicturesFolderFile(state.found, state.run, filesWin, c.name, picture.data(), picture.size(), seen);
        EXPECT_EQ(seen.codes, std::vector<std::uint32_t>{c.skipped});
        if (c.skipped == 0) EXPECT_EQ(files::Read(std::string(kFolder) + "\\" + c.name), picture);
        EXPECT_FALSE(files::Exists(NewFilePath(state.found, c.name))) << "the new file stayed";
    }
    EXPECT_EQ(files::Read(outside + "\\target"), std::string(300000, 't'));
    EXPECT_EQ(files::Read(outside + "\\other"), "a hard link's bytes");
    EXPECT_TRUE(files::Exists(outside + "\\dir"));
    shell::Run("rm -f '" + folder + "/pi0851tamo' '" + folder + "/pi0852tamo' '" + folder + "/pi0854tamo'");
    files::RemoveTree(outside);
}

// A path that passes what the system can hold, as given or in its full form, is refused before
// any call: Wine would wrap it around and write somewhere else. One whose full form is short
// (dots, doubled separators) is refused too, not written where that form points.
TEST_F(FilesAndDisk, APathPastTheSystemsLimitIsRefused) {
    const std::vector<std::string> before = files::Names("C:\\");
    // 32,763 is 32,767 in the extended form: one unit more than the system holds.
    for (const std::size_t length : {std::size_t{32763}, std::size_t{32767}, std::size_t{32780}, std::size_t{65600}}) {
        const std::string path = std::string(kFolder) + "\\" + std::string(length - sizeof kFolder, 'a');
        EXPECT_EQ(filesWin.CreateNewForWrite(path.c_str()).error, kPathTooLongError) << length;
        EXPECT_EQ(filesWin.PutInPlace(a.c_str(), path.c_str()), kPathTooLongError) << length;
    }
    std::string dotted = kFolder;
    while (dotted.size() < 32780) dotted += "\\.";
    for (const std::string& path : {dotted + "\\dots.txt", std::string(kFolder) + std::string(32780, '\\') + "doubled.txt"}) {
        EXPECT_EQ(filesWin.CreateNewForWrite(path.c_str()).error, kPathTooLongError) << path.substr(path.size() - 12);
        EXPECT_EQ(filesWin.PutInPlace(a.c_str(), path.c_str()), kPathTooLongError) << path.substr(path.size() - 12);
    }
    EXPECT_EQ(files::Names("C:\\"), before);
    EXPECT_TRUE(files::Names(kFolder).empty());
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
