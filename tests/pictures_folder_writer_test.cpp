/*
 * Checks that a write into the pictures folder leaves either the whole new file or the old one.
 * The fixture sends WritePicturesFolderFile through FaultyFiles, which can fail a chosen step,
 * down to real files in a temporary folder. The bytes go into a new file under a tagged name
 * beside the target, which is then put in place under the final name. A skipped file returns false
 * and reaches the view as an attempt, while a failed write or close throws FileError and records
 * none. The last test settles which of those tagged names count as leftovers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

#include "doubles/FaultyFiles.h"
#include "doubles/PosixFiles.h"
#include "doubles/RecordingInstallView.h"
#include "doubles/TempFolder.h"
#include "install/FileError.h"
#include "install/PicturesFolderFile.h"
#include "core/Utf8.h"
#include "core/Version.h"

namespace {

// A missing file reads as an empty string too, so a test that must tell the two apart looks at
// Names() or exists() as well.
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
    std::string Read(const std::string& name) const { return ReadAll(temp.path() + "/" + name); }
    // The names in the folder, sorted.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The order matters: members are initialised from top to bottom, so posix must stand before
    // files and state before view, which are built from them.
    TempFolder temp;
    SetupStateRecord state;
    PosixFiles posix;
    FaultyFiles files{posix};
    RecordingInstallView view{state.run};
};

}  // namespace

TEST_F(PicturesFolderWriter, CreatesAMissingFileAtFolderBackslashName) {
    EXPECT_TRUE(Write("c0808.txt", "0849oooo"));
    EXPECT_EQ(Read("c0808.txt"), "0849oooo");
    EXPECT_EQ(Names(), std::set<std::string>{"c0808.txt"});
    // The recorded path keeps the program's backslash, although Read finds the file under a slash.
    EXPECT_EQ(state.run.lastTriedPath, temp.path() + "\\c0808.txt");
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].path, temp.path() + "\\c0808.txt");
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Written);
}

// The old file is replaced whole, so nothing of a longer one stays.
TEST_F(PicturesFolderWriter, AnExistingFileBecomesTheNewOneWhole) {
    // Empty, shorter, equally long and longer than the six new bytes; the longest would show a
    // tail if the old file were only written over.
    for (const char* old : {"", "abc", "abcdef", "abcdefghij"}) {
        Existing("pi0849tamo", old);
        EXPECT_TRUE(Write("\\pi0849tamo", "ABCDEF")) << old;
        EXPECT_EQ(Read("pi0849tamo"), "ABCDEF") << old;
    }
    EXPECT_EQ(Names(), std::set<std::string>{"pi0849tamo"});
    for (const auto& attempt : view.attempts) EXPECT_EQ(attempt.outcome, WriteOutcome::Written);
}

// Whichever step fails, the name keeps its old bytes (or stays missing) and no new file is left:
// a failed create or put in place skips the file, a failed write or close stops the run.
TEST_F(PicturesFolderWriter, AFailureAtEachStepLeavesTheOldFileWhole) {
    struct Case {
        const char* step;
        // Names the FaultyFiles member that arms the fault, so one loop body serves the four
        // steps.
        int FaultyFiles::*fail;
        bool throws;
        bool atClose;
    };
    const Case cases[] = {
        {"create", &FaultyFiles::failCreate, false, false},
        {"write", &FaultyFiles::failWrite, true, false},
        {"close", &FaultyFiles::failClose, true, true},
        {"put in place", &FaultyFiles::failPut, false, false},
    };
    for (const Case& c : cases) {
        for (const bool old : {true, false}) {
            SCOPED_TRACE(std::string(c.step) + (old ? ", an old file" : ", no old file"));
            // The round before may have left its old file here, and the case without one must
            // start from an empty folder.
            std::filesystem::remove(temp.path() + "/pi0850tamo");
            if (old) Existing("pi0850tamo", "old picture");
            FaultyFiles faulty{posix};
            faulty.*c.fail = 1;
            // A code of its own, which must come back unchanged from the attempt or from the
            // exception.
            faulty.failCode = 1224;
            RecordingInstallView seen{state.run};
            const std::string bytes(131328, 'n');
            try {
                EXPECT_FALSE(WritePicturesFolderFile(state.found, state.run, faulty, "\\pi0850tamo", bytes.data(), bytes.size(), seen));
                EXPECT_FALSE(c.throws) << "no FileError";
                ASSERT_EQ(seen.attempts.size(), 1u);
                EXPECT_EQ(seen.attempts[0].outcome, WriteOutcome::Skipped);
                EXPECT_EQ(seen.attempts[0].error, 1224u);
            } catch (const FileError& error) {
                EXPECT_TRUE(c.throws) << "a skip told as a stop";
                // A picture's name brings its own backslash and the join adds one, so the reported
                // path has two in a row, where the list file's path has one.
                EXPECT_EQ(error.path(), temp.path() + "\\\\pi0850tamo");
                EXPECT_EQ(error.code(), 1224u);
                EXPECT_EQ(error.atClose(), c.atClose);
                EXPECT_TRUE(seen.attempts.empty());
            }
            EXPECT_EQ(Names(), old ? std::set<std::string>{"pi0850tamo"} : std::set<std::string>{});
            if (old) EXPECT_EQ(Read("pi0850tamo"), "old picture");
        }
    }
}

// A name of the new file's form that something already has is never opened, followed or
// removed: the writer takes a name of its own, and whatever was there stays as it was.
TEST_F(PicturesFolderWriter, NamesOfTheNewFilesFormThatAreTakenArePassedOver) {
    const std::string outside = temp.MakeFolder("outside");
    const std::string target = temp.Write("outside/target", "the user's own file");
    const std::string pictures = temp.MakeFolder("pictures");
    SetFolder(pictures);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // An ASSERT inside one of these lambdas leaves only the lambda, so a setup that fails is
    // reported while the round goes on.
    const Case cases[] = {
        {"a link to a file outside", [&](const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0); }},
        {"a dangling link", [&](const std::string& at) { ASSERT_EQ(::symlink((outside + "/none").c_str(), at.c_str()), 0); }},
        {"a folder with a file in it", [&](const std::string& at) {
             std::filesystem::create_directory(at);
             std::ofstream(at + "/inside") << "kept";
         }},
        {"a read-only file", [&](const std::string& at) {
             std::ofstream(at) << "read-only";
             std::filesystem::permissions(at, std::filesystem::perms::owner_read);
         }},
        {"a user's file", [&](const std::string& at) { std::ofstream(at) << "a user's file"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the writer's first choice comes to: prefix, tag, a dash and the file's name without
        // its backslash.
        const std::string taken = pictures + "/~tamo-new-taken-pi0851tamo";
        c.make(taken);
        // symlink_status looks at the link itself; status would follow it and report the dangling
        // one as not found.
        const auto before = std::filesystem::symlink_status(taken).type();
        // The first tag leads to the taken name and the second to a free one. Setting tagsGiven
        // back to 0 makes each round meet the taken name first.
        files.tags = {"taken", "own"};
        files.tagsGiven = 0;
        EXPECT_TRUE(Write("\\pi0851tamo", "new picture"));
        EXPECT_EQ(ReadAll(pictures + "/pi0851tamo"), "new picture");
        EXPECT_EQ(std::filesystem::symlink_status(taken).type(), before) << "the taken name was changed";
        EXPECT_FALSE(std::filesystem::exists(pictures + "/~tamo-new-own-pi0851tamo"));
        // For a link this removes the link and not its target, which the check after the loop
        // relies on.
        std::filesystem::remove_all(taken);
    }
    EXPECT_EQ(ReadAll(target), "the user's own file");
    // One refused create and one that succeeds in each round: the five cases make ten.
    EXPECT_EQ(files.creates, 2 * static_cast<int>(std::size(cases)));
}

// The name is replaced, never what it points at: a link's target and a hard link's other name
// keep their bytes; a folder with the name is skipped as one.
TEST_F(PicturesFolderWriter, ReplacesLinksAndSkipsAFolder) {
    const std::string outside = temp.MakeFolder("outside");
    const std::string target = temp.Write("outside/target", "the user's own file");
    const std::string other = temp.Write("outside/other name", "a hard link's bytes");
    const std::string pictures = temp.MakeFolder("pictures");
    // Writing through this link would change the target, and emptying the hard link's file would
    // change it under both names, so the writer must put a new file under the name instead.
    ASSERT_EQ(::symlink(target.c_str(), (pictures + "/pi0849tamo").c_str()), 0);
    ASSERT_EQ(::link(other.c_str(), (pictures + "/c0808.txt").c_str()), 0);
    temp.MakeFolder("pictures/pi0852tamo");
    SetFolder(pictures);

    EXPECT_TRUE(Write("\\pi0849tamo", "picture"));
    EXPECT_TRUE(Write("c0808.txt", "list"));
    EXPECT_FALSE(Write("\\pi0852tamo", "picture"));
    EXPECT_EQ(ReadAll(target), "the user's own file");
    EXPECT_EQ(ReadAll(other), "a hard link's bytes");
    EXPECT_FALSE(std::filesystem::is_symlink(pictures + "/pi0849tamo"));
    EXPECT_EQ(ReadAll(pictures + "/pi0849tamo"), "picture");
    EXPECT_EQ(ReadAll(pictures + "/c0808.txt"), "list");
    EXPECT_TRUE(std::filesystem::is_directory(pictures + "/pi0852tamo"));
    ASSERT_EQ(view.attempts.size(), 3u);
    EXPECT_EQ(view.attempts[2].outcome, WriteOutcome::Skipped);
    EXPECT_EQ(view.attempts[2].error, kFolderInPlaceError);
    EXPECT_FALSE(std::filesystem::exists(pictures + "/~tamo-new-pi0852tamo"));
}

TEST_F(PicturesFolderWriter, WritesNothingWhenTheFileCannotBeMadeOrReplaced) {
    Existing("pi0849tamo", "old");
    files.refused = {"pi0849tamo"};  // a read-only file, as root would not see it
    EXPECT_FALSE(Write("\\pi0849tamo", "new bytes"));
    EXPECT_EQ(Read("pi0849tamo"), "old");

    SetFolder(temp.path() + "/missing");
    EXPECT_FALSE(Write("c0908.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/missing"));

    ASSERT_EQ(view.attempts.size(), 2u);
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Skipped);
    // The codes are Windows' own: 5 is access denied, and the 2 further down is file not found.
    EXPECT_EQ(view.attempts[0].error, 5u);
    EXPECT_EQ(view.attempts[1].path, temp.path() + "/missing\\c0908.txt");
    EXPECT_EQ(view.attempts[1].error, 2u);
}

// The path goes to the files as the program built it, whatever its length and letters.
TEST_F(PicturesFolderWriter, WritesIntoAFolderOfAnyLengthAndLetters) {
    // The part is 180 UTF-16 units, the emoji counting as two, and 194 bytes of UTF-8, which stays
    // under the 255 bytes many file systems allow for one name. Six parts and five slashes make
    // 1085 units, far past Windows' classic limit of 260.
    const std::string part = "Bilder für Tamo Εικόνες 图片 \xF0\x9F\x98\x80 " + std::string(150, 'f');
    std::string relative = part;
    for (int depth = 1; depth < 6; ++depth) relative += "/" + part;
    const std::string folder = temp.MakeFolder(relative);
    ASSERT_GT(Utf16Length(folder), 1000u);
    SetFolder(folder);
    EXPECT_TRUE(Write("\\pi0849tamo", "picture"));
    EXPECT_EQ(ReadAll(folder + "/pi0849tamo"), "picture");
    EXPECT_EQ(state.run.lastTriedPath, folder + "\\\\pi0849tamo");
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].path, folder + "\\\\pi0849tamo");
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Written);
}

TEST_F(PicturesFolderWriter, AFailedWriteOrCloseTellsTheFileAndTheReason) {
    files.failWrite = 1;
    try {
        Write("\\pi0849tamo", std::string(131328, 'x'));
        FAIL() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), temp.path() + "\\\\pi0849tamo");
        // No failCode was set, so this is the code the fault brings by itself; Windows uses it for
        // a full disk, and the reason is that code's text.
        EXPECT_EQ(error.code(), 112u);
        EXPECT_EQ(error.reason(), "There is not enough space on the disk.");
        EXPECT_FALSE(error.atClose());
    }
    EXPECT_EQ(files.closes, 0) << "a file whose write failed is not closed as written";
}

// Only the forms the program makes are its own: anything else that begins with the prefix is a
// user's name and stays.
TEST(NewFileNames, OnlyTheProgramsOwnFormsAreLeftovers) {
    const struct {
        const char* name;
        bool own;
    } cases[] = {
        {"~tamo-new-1a2b-3c00000042-pi0849tamo", true},  // this version's, a picture
        {"~tamo-new-1a2b-3c00000042-c0808.txt", true},   // a group list
        {"~tamo-new-2a-1-leftover", true},               // the stand-in moved over a leftover
        {"~tamo-new-pi0849tamo", true},                  // an earlier version's, untagged
        {"~TAMO-NEW-2A-1-PI0849TAMO", true},              // the system's names ignore case
        {"~tamo-new-notes.txt", false},
        {"~tamo-new-2a-1-notes.txt", false},
        {"~tamo-new-2a-pi0849tamo", false},        // one run of hex only
        {"~tamo-new-2a-1-pi0849tamo.bak", false},  // more after the name
        {"~tamo-new-2a-1-", false},
        {"~tamo-new-", false},
        {"~tamo-new-2g-1-pi0849tamo", false},       // not hex
        {"~tamo-new--1-pi0849tamo", false},
        {"~tamo-new-leftover", false},              // the stand-in always has a tag
        {"~tamo-new-2a-1-" SETUP_PROGRAM_FILE, false},  // the copy's, not a picture
        {"pi0849tamo", false},
        {"x~tamo-new-2a-1-pi0849tamo", false},
    };
    const auto leftover = PicturesFolderLeftovers();
    for (const auto& c : cases) EXPECT_EQ(leftover(c.name), c.own) << c.name;
    // Each installed name must be known with a tag and without one. The names of pictures begin
    // with a backslash, which is no part of the name in the folder, so bare drops it.
    for (const std::string& name : InstalledFileNames()) {
        const std::string bare = name.substr(name.find_first_not_of('\\'));
        EXPECT_TRUE(leftover(NewFileBeside("C:\\P\\" + name, "5f-100000000").substr(5))) << name;
        EXPECT_TRUE(leftover(kNewFilePrefix + bare)) << name;
    }
    EXPECT_TRUE(leftover(LeftoverStandInName("5f-1")));
    // The same check with another list of names: beside the program's copy, its own new file is a
    // leftover and a picture's is not.
    EXPECT_TRUE(IsOwnNewFileName("~tamo-new-" SETUP_PROGRAM_FILE, {SETUP_PROGRAM_FILE}));
    EXPECT_TRUE(IsOwnNewFileName("~tamo-new-2a-1-" SETUP_PROGRAM_FILE, {SETUP_PROGRAM_FILE}));
    EXPECT_FALSE(IsOwnNewFileName("~tamo-new-2a-1-pi0849tamo", {SETUP_PROGRAM_FILE}));
}

