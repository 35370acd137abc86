// The real files and disk seams in process: the new file's open and its error codes (a missing
// folder, a taken name, a full disk), putting it in place over a file, a link, a hard link, a
// pipe, a device, a folder or a held file, paths in any letters and of any length and one past
// the system's limit, reading a held file, removal, the system's error texts, and the figures of
// a small drive of known size.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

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

// Runs work on a thread of its own (a mutex is its owner thread's, so a second run is another
// thread); the handle waits for its end.
DWORD WINAPI RunWork(void* given) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(given));
    (*work)();
    return 0;
}

FileHandle OnThread(std::function<void()> work) {
    const HANDLE thread = CreateThread(nullptr, 0, RunWork, new std::function<void()>(std::move(work)), 0, nullptr);
    return FileHandle(thread ? thread : INVALID_HANDLE_VALUE);
}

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
// and the refusal is told as the file being in use, whatever the holder lets others do.
TEST_F(FilesAndDisk, HeldFile) {
    for (const DWORD share : {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE},
                              DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
        SCOPED_TRACE("shared " + std::to_string(share));
        files::RemoveTree(a);
        Create(a, 1);
        const HeldFile held(a, share);
        ASSERT_TRUE(held.Held());
        std::string head;
        EXPECT_TRUE(filesWin.ReadHead(a.c_str(), 1, head));
        EXPECT_EQ(head, "w");
        const std::string b = std::string(kFolder) + "\\b.txt";
        EXPECT_EQ(Write(filesWin.CreateNewForWrite(b.c_str()), "X").close, 0u);
        EXPECT_EQ(filesWin.PutInPlace(b.c_str(), a.c_str()), 32u);
        EXPECT_EQ(files::Read(a), "w");
        EXPECT_TRUE(files::Exists(b)) << "a refused file is the caller's to remove";
        EXPECT_TRUE(filesWin.Remove(b.c_str()));
    }
}

// A read-only old file is not replaced (Windows refuses it, Wine would not): its bytes and its
// attribute stay.
TEST_F(FilesAndDisk, AReadOnlyFileIsNotReplaced) {
    ASSERT_TRUE(files::Write(a, "old"));
    ASSERT_TRUE(SetFileAttributesW(W(a).c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string b = std::string(kFolder) + "\\b.txt";
    EXPECT_EQ(Write(filesWin.CreateNewForWrite(b.c_str()), "new").close, 0u);
    EXPECT_EQ(filesWin.PutInPlace(b.c_str(), a.c_str()), 5u);
    EXPECT_EQ(files::Read(a), "old");
    EXPECT_NE(GetFileAttributesW(W(a).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    SetFileAttributesW(W(a).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Removal is of this run's own new files only, and only while the name still holds that file:
// a link put in its place is left, and so is what it points at (Wine's DeleteFileW on a link
// would delete that).
TEST_F(FilesAndDisk, OnlyTheRunsOwnFileIsRemoved) {
    const std::string outside = "C:\\outside.txt";
    ASSERT_TRUE(files::Write(outside, "the user's own file"));
    ASSERT_TRUE(files::Write(a, "not ours"));
    EXPECT_FALSE(filesWin.Remove(a.c_str()));
    EXPECT_EQ(files::Read(a), "not ours");
    const std::string b = std::string(kFolder) + "\\b.txt";
    EXPECT_EQ(Write(filesWin.CreateNewForWrite(b.c_str()), "ours").close, 0u);
    ASSERT_TRUE(shell::Run("rm '" + files::UnixPath(b) + "' && ln -s '" + files::UnixPath(outside) + "' '" +
                           files::UnixPath(b) + "'"));
    EXPECT_FALSE(filesWin.Remove(b.c_str()));
    EXPECT_EQ(files::Read(outside), "the user's own file");
    shell::Run("rm -f '" + files::UnixPath(b) + "' '" + files::UnixPath(outside) + "'");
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
        if (c.skipped == 0) {
            EXPECT_EQ(files::Read(std::string(kFolder) + "\\" + c.name), picture);
        }
        for (const std::string& name : files::Names(kFolder)) {
            EXPECT_NE(name.rfind(kNewFilePrefix, 0), 0u) << "the new file stayed: " << name;
        }
    }
    EXPECT_EQ(files::Read(outside + "\\target"), std::string(300000, 't'));
    EXPECT_EQ(files::Read(outside + "\\other"), "a hard link's bytes");
    EXPECT_TRUE(files::Exists(outside + "\\dir"));
    shell::Run("rm -f '" + folder + "/pi0851tamo' '" + folder + "/pi0852tamo' '" + folder + "/pi0854tamo'");
    files::RemoveTree(outside);
}

// What an earlier run may have left at names of the new files' form, and what a hostile user
// may put there: files and links go (the name itself, never what a link points at), a folder, a
// read-only or a held file stays, nothing outside changes, and the writer's file goes in beside.
TEST_F(FilesAndDisk, LeftoversGoWithoutFollowingAnything) {
    const std::string outside = "C:\\outside";
    files::RemoveTree(outside);
    ASSERT_TRUE(files::MakeFolders(outside));
    ASSERT_TRUE(files::Write(outside + "\\target", "the user's own file"));
    const std::string folder = files::UnixPath(kFolder), away = files::UnixPath(outside);
    struct Case {
        const char* name;
        std::string make;  // a shell command on the Unix side
        bool stays;
    };
    const Case cases[] = {
        {"~tamo-new-pi0849tamo", "ln -s '" + away + "/target' '" + folder + "/~tamo-new-pi0849tamo'", false},
        // Wine lists no dangling link: it stays, and blocks nothing, as the writer's names are new.
        {"~tamo-new-1f-2-c0808.txt", "ln -s '" + away + "/none' '" + folder + "/~tamo-new-1f-2-c0808.txt'", true},
        {"~tamo-new-pi0850tamo", "mkdir '" + folder + "/~tamo-new-pi0850tamo' && echo kept > '" + folder +
                                     "/~tamo-new-pi0850tamo/inside'", true},
        {"~tamo-new-pi0851tamo", "echo kept > '" + folder + "/~tamo-new-pi0851tamo'", true},  // read-only below
        {"~tamo-new-pi0852tamo", "echo a user\\'s file > '" + folder + "/~tamo-new-pi0852tamo'", false},
        {"~tamo-new-pi0853tamo", "echo held > '" + folder + "/~tamo-new-pi0853tamo'", true},  // held below
        {"~tamo-new-1f-2-pi0854tamo", "echo a killed run\\'s > '" + folder + "/~tamo-new-1f-2-pi0854tamo'", false},
        // The prefix alone makes no name the program's.
        {"~tamo-new-notes.txt", "echo the user\\'s notes > '" + folder + "/~tamo-new-notes.txt'", true},
    };
    for (const Case& c : cases) ASSERT_TRUE(shell::Run(c.make)) << c.make;
    const std::string at = std::string(kFolder) + "\\";
    ASSERT_TRUE(SetFileAttributesW(W(at + "~tamo-new-pi0851tamo").c_str(), FILE_ATTRIBUTE_READONLY));
    const HeldFile held(at + "~tamo-new-pi0853tamo");
    ASSERT_TRUE(held.Held());

    filesWin.RemoveLeftovers(kFolder, kNewFilePrefix, PicturesFolderLeftovers());
    // Listed on the Unix side, which sees a dangling link as Wine may not.
    const std::string listing = "C:\\leftovers-listing.txt";
    ASSERT_TRUE(shell::Run("ls -A '" + folder + "' > '" + files::UnixPath(listing) + "'"));
    const std::string names = "\n" + files::Read(listing);
    files::RemoveTree(listing);
    for (const Case& c : cases) {
        EXPECT_EQ(names.find("\n" + std::string(c.name) + "\n") != std::string::npos, c.stays) << c.name << " in" << names;
    }
    EXPECT_EQ(files::Read(outside + "\\target"), "the user's own file");
    EXPECT_EQ(files::Read(at + "~tamo-new-pi0850tamo\\inside"), "kept\n");
    EXPECT_EQ(files::Read(at + "~tamo-new-pi0851tamo"), "kept\n");
    for (const std::string& name : files::Names(kFolder)) {
        EXPECT_EQ(name.find("leftover"), std::string::npos) << "the run's own stand-in stayed: " << name;
    }

    SetupStateRecord state;
    state.found.picturesFolder = kFolder;
    struct Quiet : InstallView {
        void SelectStrip(int) override {}
        void PaintThumbnail(int) override {}
    } quiet;
    EXPECT_TRUE(WritePicturesFolderFile(state.found, state.run, filesWin, "\\pi0850tamo", "p", 1, quiet));
    EXPECT_EQ(files::Read(at + "pi0850tamo"), "p");
    SetFileAttributesW(W(at + "~tamo-new-pi0851tamo").c_str(), FILE_ATTRIBUTE_NORMAL);
    shell::Run("rm -rf '" + folder + "'/~tamo-new-*");
    files::RemoveTree(outside);
}

// One run at a time per folder, whatever spelling each run has of it: a second run waits, and
// gives up with its own code when the wait runs out; a run that ended without letting go (killed)
// frees the folder.
TEST_F(FilesAndDisk, OneRunAtATimePerFolder) {
    const std::string unixRoot = "Z:" + files::UnixPath(kFolder);
    std::string zForm = unixRoot;
    for (char& c : zForm) {
        if (c == '/') c = '\\';
    }
    std::string lower = kFolder;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string spellings[] = {std::string(kFolder), "\\\\?\\" + std::string(kFolder),
                                     "\\\\.\\" + std::string(kFolder) + "\\", lower, zForm};
    HANDLE taken = CreateEventW(nullptr, TRUE, FALSE, nullptr), done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const FileHandle first = OnThread([&] {
        FilesWin other;
        const HeldFolder held = other.HoldFolder(kFolder, {});
        SetEvent(taken);
        WaitForSingleObject(done, 30000);
        (void)held;
    });
    ASSERT_EQ(WaitForSingleObject(taken, 30000), WAIT_OBJECT_0);
    FilesWin second(100);
    for (const std::string& spelling : spellings) {
        const HeldFolder held = second.HoldFolder(spelling.c_str(), {});
        EXPECT_EQ(held.error, kWaitTimedOutError) << spelling;
        EXPECT_FALSE(held.hold) << spelling;
    }
    // A window's wait: the same bound, in slices, each followed by an answer.
    int answers = 0;
    const HeldFolder sliced = second.HoldFolder(kFolder, [&] { ++answers; });
    EXPECT_EQ(sliced.error, kWaitTimedOutError);
    EXPECT_GE(answers, 1) << "nothing answered during the wait";
    SetEvent(done);
    WaitForSingleObject(first.Get(), 30000);
    EXPECT_TRUE(second.HoldFolder(zForm.c_str(), {}).hold) << "not free once the first let go";

    ResetEvent(taken);
    const FileHandle killed = OnThread([&] {
        FilesWin other;
        HeldFolder held = other.HoldFolder(kFolder, {});
        held.hold.release();  // never let go, as a killed run
        SetEvent(taken);
    });
    ASSERT_EQ(WaitForSingleObject(taken, 30000), WAIT_OBJECT_0);
    WaitForSingleObject(killed.Get(), 30000);
    EXPECT_TRUE(second.HoldFolder(kFolder, [] {}).hold) << "an abandoned hold kept the sliced wait";
    EXPECT_TRUE(second.HoldFolder("C:\\no such folder", {}).hold == nullptr);
    EXPECT_EQ(second.HoldFolder("C:\\no such folder", {}).error, 0u) << "a missing folder is its files' to tell";
    CloseHandle(taken);
    CloseHandle(done);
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
