/*
 * Follows the program's own registration from install to uninstall: the values of its uninstall
 * entry, the commands stored there, its copy in the local programs folder, and the removal of what
 * it wrote. ProductRig's Install runs the start sequence and then the unattended install; its
 * Uninstall works from what is left in the same registry and folder. The uninstall finds the
 * pictures folder through the entry or the family's value, removes files whose bytes match the
 * planned ones and keeps the others. A tally, a log and an exit code tell the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandLine.h"
#include "app/Registration.h"
#include "app/StartSequence.h"
#include "app/UnattendedInstall.h"
#include "app/Uninstall.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "doubles/MemoryFiles.h"
#include "doubles/RecordingLog.h"
#include "install/PlannedFiles.h"
#include "install/PicturesFolderFile.h"
#include "probe/Discovery.h"
#include "texts/Languages.h"

namespace {

// The program joins with backslashes; here they are POSIX folders.
std::string Native(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream in(Native(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream lives for this one statement, so the bytes are in the file before the next line reads
// them.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(Native(path), std::ios::binary) << bytes; }

std::string Text(MemoryRegistry& registry, const char* name) {
    RegistryValue value;
    const auto key = registry.OpenCurrentUserKey(kUninstallKeyPath);
    if (!key || !key->QueryValue(name, 4096, value)) return "<none>";
    std::string text(value.data.begin(), value.data.end());
    // The three low bytes serve for numbers below 16,777,216.
    if (!value.text) return "number " + std::to_string(value.data[0] | value.data[1] << 8 | value.data[2] << 16);
    return text.substr(0, text.find('\0'));
}

std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

// A game laid out in a temporary folder, with this program's file and the local application
// data folder beside it.
struct ProductRig {
    ProductRig() {
        Write(rig.folder.path() + "/setup.exe", program);
        std::filesystem::create_directory(rig.folder.path() + "/local");
        places = {rig.folder.path() + "/setup.exe", rig.folder.path() + "/local", rig.folder.path(), "20261218"};
    }
    ExitCode Install() {
        // A fresh state for each run, as a newly started program would have; nothing the run
        // before found carries over.
        SetupStateRecord fresh;
        rig.state = fresh;
        RunStart(rig.state, rig.services);
        return RunUnattendedInstall(rig.state, rig.services, log, &places);
    }
    ExitCode Uninstall() {
        tally = {};
        return RunUninstall(rig.services, log, tally);
    }
    // Joined with backslashes as the program does it, so it goes through Native before it is used
    // on disk.
    std::string CopyPath() const { return places.localAppData + "\\Programs\\" SETUP_PRODUCT_NAME "\\" SETUP_PROGRAM_FILE; }
    std::string Picture(const char* name) const { return rig.PicturesFolder() + "/" + name; }

    DialogRig rig{{true, true, true, true, ""}};
    // The count keeps the zero byte in the middle: 23 characters, the zero, 8 more and the
    // literal's closing zero make 33. A copy that treated the program as text would end at the
    // first zero.
    std::string program = std::string("MZ this program's bytes\0and more", 33);
    ProgramPlaces places;
    RecordingLog log;
    UninstallTally tally;
};

}  // namespace

TEST(ProductEntry, ValuesNameTheProductTheFilesAndTheCopyQuoted) {
    const std::string copy = "C:\\Users\\Ada Ü\\AppData\\Local\\Programs\\" SETUP_PRODUCT_NAME "\\" SETUP_PROGRAM_FILE;
    std::map<std::string, std::string> got;
    for (const RegistryItem& item : EntryValues("D:\\Bilder für Tamo", copy, "20270102")) {
        // The map would hide a name given twice.
        EXPECT_EQ(got.count(item.name), 0u) << item.name << " twice";
        // The # marks a number, so a text of 1 cannot pass for the number 1.
        got[item.name] = item.isNumber ? "#" + std::to_string(item.number) : item.text;
    }
    // The user's name holds a space, and without quotes a command line would be split there. The
    // icon's index stands outside the quotes.
    const std::string quoted = "\"" + copy + "\"";
    // EstimatedSize is rounded up to whole kilobytes, from 10,774.3 to 10,775.
    const std::map<std::string, std::string> want = {
        {"DisplayName", SETUP_PRODUCT_NAME},
        {"DisplayVersion", "9.0"},
        {"Publisher", "Tolvaren"},
        {"URLInfoAbout", SETUP_WEB_ADDRESS},
        {"InstallLocation", "D:\\Bilder für Tamo"},
        {"InstallDate", "20270102"},
        // 84 pictures of 131,328 bytes and 4 lists of 336: 11,032,896 bytes, 10,774.3 KB.
        {"EstimatedSize", "#10775"},
        {"DisplayIcon", quoted + ",0"},
        {"NoModify", "#1"},
        {"NoRepair", "#1"},
        {"UninstallString", quoted + " /UNINSTALL"},
        {"QuietUninstallString", quoted + " /UNINSTALL /VERYSILENT /SUPPRESSMSGBOXES"},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::string(kUninstallKeyPath), "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvaren.TamoPictures");
}

// The quiet command must parse as the uninstall that asks nothing and shows nothing.
TEST(ProductEntry, TheStoredCommandsParseAsTheUninstallTheyName) {
    // These are the switches of the quiet command above, in its order. The uninstall switch alone,
    // here in small letters, still lets boxes appear.
    const CommandLine quiet = ParseCommandLine({u"/UNINSTALL", u"/VERYSILENT", u"/SUPPRESSMSGBOXES"});
    EXPECT_TRUE(quiet.wellFormed && quiet.uninstall && quiet.silent && quiet.NoBoxes());
    const CommandLine asked = ParseCommandLine({u"/uninstall"});
    EXPECT_TRUE(asked.wellFormed && asked.uninstall && !asked.NoBoxes());
    EXPECT_EQ(ParseCommandLine({u"/REMOVECOPY=412"}).removeCopyAfter, 412u);
    // A number must be there, above 0, without anything after it and within range: 99999999999
    // does not fit into 32 bits.
    for (const char16_t* bad : {u"/REMOVECOPY=", u"/REMOVECOPY=0", u"/REMOVECOPY=4x", u"/REMOVECOPY=99999999999"}) {
        EXPECT_FALSE(ParseCommandLine({bad}).wellFormed) << std::string(bad, bad + 14).c_str();
    }
}

TEST(Registration, AWholeRunPutsTheCopyAndOneEntryThatALaterRunUpdates) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    EXPECT_EQ(Read(p.CopyPath()), p.program);
    EXPECT_EQ(Text(p.rig.registry, "InstallLocation"), p.rig.PicturesFolder());
    EXPECT_EQ(Text(p.rig.registry, "UninstallString"), "\"" + p.CopyPath() + "\" /UNINSTALL");
    EXPECT_EQ(p.log.lines.back(), "outcome: all 88 files written (exit code 0)") << "the outcome stays the last line";

    // Another day, another build of the program: the same entry, updated; the copy replaced whole.
    p.places.today = "20270301";
    // Shorter than the first program, 19 bytes against 33, so a copy written over the old one
    // would show its tail.
    p.program = "MZ the next version";
    Write(p.places.self, p.program);
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    EXPECT_EQ(Read(p.CopyPath()), p.program);
    EXPECT_EQ(Text(p.rig.registry, "InstallDate"), "20270301");
    // The twelve are the names in the entry test above; a second set would raise the count.
    EXPECT_EQ(p.rig.registry.ValueCount(kUninstallKeyPath), 12u) << "one entry, its values written once";
    EXPECT_EQ(FilesIn(p.places.localAppData + "/Programs/" SETUP_PRODUCT_NAME), 1u) << "no new file left beside it";
}

TEST(Registration, AnIdenticalCopyIsNotRewritten) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    // No fault is armed; the wrapper is here to count the creates.
    FaultyFiles faulty(p.rig.posixFiles);
    RecordingLog log;
    std::uint32_t code = 0;
    EXPECT_EQ(PutProgramCopy(faulty, p.places, code), CopyResult::AlreadyThere);
    EXPECT_EQ(faulty.creates, 0);
    // A copy that only begins with the program's bytes is not it.
    Write(p.CopyPath(), p.program + "tail");
    EXPECT_EQ(PutProgramCopy(faulty, p.places, code), CopyResult::Written);
    EXPECT_EQ(Read(p.CopyPath()), p.program);
}

// A program of several of the parts it is compared and copied in: only the same bytes to the
// end count as the copy, wherever a difference falls.
TEST(Registration, AProgramOfManyPartsIsComparedAndCopiedToItsEnd) {
    ProductRig p;
    // 716,813 bytes: two spans of 256 KB and a shorter rest of 192,525, so the end does not fall
    // on a span's edge.
    std::string program(700 * 1024 + 13, '\0');
    // i * 7 alone repeats every 256 bytes and would make the 256 KB spans equal. i / 4096 shifts
    // the pattern by 64 from one span to the next, so a span copied twice or in the wrong order
    // shows.
    for (std::size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>(i * 7 + i / 4096);
    p.program = program;
    Write(p.places.self, program);
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    ASSERT_EQ(Read(p.CopyPath()), program);
    std::string lastByte = program, atAPartsEdge = program;
    lastByte.back() ^= 1;
    // Index 262,144 is the first byte after 256 KB. Like the flipped last byte, it leaves the size
    // as it was, so only comparing the bytes can find it.
    atAPartsEdge[256 * 1024] ^= 1;
    struct Case {
        const char* title;
        std::string copy;
        CopyResult result;
    };
    for (const Case& c : {Case{"the same", program, CopyResult::AlreadyThere},
                          Case{"the last byte differs", lastByte, CopyResult::Written},
                          Case{"a byte at a part's edge differs", atAPartsEdge, CopyResult::Written},
                          Case{"one byte short", program.substr(0, program.size() - 1), CopyResult::Written},
                          Case{"one byte more", program + "x", CopyResult::Written},
                          Case{"empty", "", CopyResult::Written}}) {
        SCOPED_TRACE(c.title);
        Write(p.CopyPath(), c.copy);
        std::uint32_t code = 0;
        EXPECT_EQ(PutProgramCopy(p.rig.posixFiles, p.places, code), c.result);
        EXPECT_EQ(Read(p.CopyPath()), program);
    }
}

// A run that is not a whole install changes nothing, and an earlier entry stays as it was; a copy
// that cannot be made leaves no entry pointing at it.
TEST(Registration, OnlyAWholeRunWithItsCopyRegisters) {
    struct Case {
        const char* title;
        ExitCode code;
        bool copyFails;
    };
    for (const Case& c : {Case{"files skipped", ExitCode::FilesSkipped, false}, Case{"stopped", ExitCode::WriteFailed, false},
                          Case{"no game", ExitCode::NoGame, false}, Case{"no copy", ExitCode::Installed, true}}) {
        SCOPED_TRACE(c.title);
        ProductRig p;
        p.rig.registry.SetString(kUninstallKeyPath, "DisplayVersion", "8.5");
        // The local data folder itself is missing, so making the copy fails although the run
        // counts as whole.
        if (c.copyFails) p.places.localAppData = p.rig.folder.path() + "/no such folder";
        RecordingLog log;
        // RegisterInstall is called directly with the exit code; no install runs here, so the
        // entry can hold only the one value set above.
        EXPECT_FALSE(RegisterInstall(c.code, p.rig.state.found, p.rig.services, p.places, log));
        EXPECT_EQ(Text(p.rig.registry, "DisplayVersion"), "8.5");
        EXPECT_EQ(p.rig.registry.ValueCount(kUninstallKeyPath), 1u);
        EXPECT_FALSE(std::filesystem::exists(Native(p.CopyPath())));
        // Only the failed copy is worth a line; a run that was not whole passes without one.
        EXPECT_EQ(log.lines.size(), c.copyFails ? 1u : 0u);
    }
}

TEST(Registration, AnEntryThatCannotBeWrittenIsLogged) {
    ProductRig p;
    // Makes the registry refuse writes with error 5, the code named in the log line below.
    p.rig.registry.failWrites = 5;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    // No half-written entry stays behind, and the install still counts as done: the exit code
    // speaks of the files.
    EXPECT_FALSE(p.rig.registry.HasKey(kUninstallKeyPath));
    // One before the last, since the outcome line closes the log.
    EXPECT_EQ(p.log.lines[p.log.lines.size() - 2],
              "not registered: HKCU\\" + std::string(kUninstallKeyPath) + " (error 5: Access is denied.)");
}

// The bytes the uninstall compares with are those the run writes, file by file.
TEST(PlannedFiles, AreTheBytesTheRunWrites) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    std::size_t count = 0;
    ForEachPlannedFile(p.rig.resources, [&](const PlannedFile& file) {
        ++count;
        ASSERT_NE(file.data, nullptr) << file.name;
        const std::string name = file.name.substr(file.name.find_first_not_of('\\'));
        EXPECT_EQ(Read(p.Picture(name.c_str())), std::string(reinterpret_cast<const char*>(file.data), file.size)) << name;
    });
    // 84 pictures and 4 lists.
    EXPECT_EQ(count, 88u);
}

TEST(Uninstall, RemovesOnlyThisVersionsBytesAndTheEntry) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    const std::string pictures = p.rig.PicturesFolder();
    std::string original = Read(p.Picture("pi0849tamo"));
    // The same length with one byte changed at index 100, so the size alone cannot tell it from
    // ours. With the longer, the shorter and the missing file, that leaves 88 - 3 - 1 = 84 to
    // remove.
    Write(p.Picture("pi0849tamo"), original.replace(100, 1, "x"));               // changed
    Write(p.Picture("pi0850tamo"), Read(p.Picture("pi0850tamo")) + "more");      // longer
    Write(p.Picture("c0808.txt"), Read(p.Picture("c0808.txt")).substr(0, 335));  // shorter
    std::filesystem::remove(p.Picture("pi0851tamo"));                            // missing
    Write(pictures + "/family.txt", "the family's own file");

    p.log.lines.clear();
    EXPECT_EQ(p.Uninstall(), ExitCode::FilesSkipped);
    EXPECT_EQ(p.tally.removed, 84);
    EXPECT_EQ(p.tally.missing, 1);
    // In the order of the plan, where these pictures come before the list, and with one backslash
    // where the join with a picture's own would give two.
    const std::vector<std::string> kept = {pictures + "\\pi0849tamo", pictures + "\\pi0850tamo", pictures + "\\c0808.txt"};
    EXPECT_EQ(p.tally.kept, kept);
    EXPECT_EQ(FilesIn(pictures), 4u) << "the three kept and the family's file, nothing of the uninstall's own";
    EXPECT_FALSE(p.rig.registry.HasKey(kUninstallKeyPath));
    EXPECT_EQ(p.log.lines.back(), "outcome: 3 of 88 files kept, the first " + pictures +
                                      "\\pi0849tamo (its bytes are not those this version writes) (exit code 2)");
    EXPECT_NE(std::find(p.log.lines.begin(), p.log.lines.end(),
                        "kept: " + pictures + "\\c0808.txt (its bytes are not those this version writes)"),
              p.log.lines.end());
    EXPECT_TRUE(std::filesystem::is_directory(pictures)) << "the folder is the family's";

    // Again: what is left is not ours, and nothing more happens.
    EXPECT_EQ(p.Uninstall(), ExitCode::FilesSkipped);
    // The entry is gone by now, so the folder was found through the family's value.
    EXPECT_EQ(p.tally.kept.size(), 3u);
}

TEST(Uninstall, FindsTheFilesWhereverTheyAreKnownAndEndsWellWhereNoneAre) {
    struct Case {
        const char* title;
        bool entry;          // the entry names the pictures folder
        bool familyValue;    // the family's key names it
        bool folderExists;
        int removed;
    };
    // Either source is enough to find the files. With neither, the uninstall cannot know the
    // folder and leaves the 88 files, yet it still ends well.
    const Case cases[] = {
        {"the game gone, the entry left", true, false, true, 88},
        {"no entry, the family's folder", false, true, true, 88},
        {"the folder gone", true, true, false, 0},
        {"nothing known", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProductRig p;
        ASSERT_EQ(p.Install(), ExitCode::Installed);
        if (!c.entry) p.rig.registry.DeleteCurrentUserKey(kUninstallKeyPath);
        // The game's keys go with the game: only the entry and the family's value may be left.
        p.rig.registry.DeleteCurrentUserKey((std::string(kMakerKeyPath) + "\\Tamo King").c_str());
        if (!c.familyValue) p.rig.registry.DeleteCurrentUserKey(kCommonFilesKeyPath);
        // Here the entry and the value name a folder that is not there, which counts as nothing
        // left to do.
        if (!c.folderExists) std::filesystem::remove_all(p.rig.PicturesFolder());
        // ExitCode::Installed is 0 and also stands for an uninstall that kept nothing.
        EXPECT_EQ(p.Uninstall(), ExitCode::Installed);
        EXPECT_EQ(p.tally.removed, c.removed);
        EXPECT_TRUE(p.tally.kept.empty());
        EXPECT_FALSE(p.rig.registry.HasKey(kUninstallKeyPath));
        if (c.folderExists) EXPECT_EQ(FilesIn(p.rig.PicturesFolder()), 88u - c.removed);
        EXPECT_EQ(p.Uninstall(), ExitCode::Installed) << "a second time";
    }
}

// A file another program holds is kept and named; one whose name could be freed only half (the
// empty file put there held in turn) gets its bytes back whole.
TEST(Uninstall, AHeldFileIsKeptWithTheSystemsReason) {
    MemoryFiles files;
    MemoryRegistry registry;
    FakeDisk disk;
    StripResources resources;
    Services services{registry, files, disk, resources};
    registry.SetString(kUninstallKeyPath, "InstallLocation", "C:\\Pictures");
    ForEachPlannedFile(resources, [&](const PlannedFile& file) {
        files.Add("C:\\Pictures\\" + file.name, std::string(reinterpret_cast<const char*>(file.data), file.size));
    });
    files.AddLocked("C:\\Pictures\\pi0860tamo");
    const std::string first = files.Bytes("C:\\Pictures\\pi0849tamo");
    FaultyFiles faulty(files);
    // The fault hits the removal of the first file, pi0849tamo; the lock holds pi0860tamo without
    // any fault.
    faulty.failRemove = 1;
    // Shares the registry and the files filled above, with the faults put in between.
    Services withFaults{registry, faulty, disk, resources};
    RecordingLog log;
    UninstallTally tally;
    EXPECT_EQ(RunUninstall(withFaults, log, tally), ExitCode::FilesSkipped);
    EXPECT_EQ(tally.kept, (std::vector<std::string>{"C:\\Pictures\\pi0849tamo", "C:\\Pictures\\pi0860tamo"}));
    EXPECT_EQ(tally.firstKeptReason, "it could not be removed (error 5: Access is denied.)");
    EXPECT_EQ(files.Bytes("C:\\Pictures\\pi0849tamo"), first) << "not left empty";
    EXPECT_EQ(files.Count(), 2u);
}

TEST(Uninstall, RemoveProgramCopyTakesTheFolderOnlyWhenEmpty) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    const std::string folder = p.places.localAppData + "/Programs/" SETUP_PRODUCT_NAME;
    Write(folder + "/notes.txt", "the user's");
    Write(folder + "/~tamo-new-notes.txt", "the user's too");
    // True means that the program's own file is gone; the folder staying for the user's files is
    // no failure.
    EXPECT_TRUE(RemoveProgramCopy(p.rig.posixFiles, p.places));
    EXPECT_FALSE(std::filesystem::exists(Native(p.CopyPath())));
    EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/~tamo-new-notes.txt")) << "not a name the program makes";
    std::filesystem::remove(folder + "/notes.txt");
    std::filesystem::remove(folder + "/~tamo-new-notes.txt");
    // A tagged name ending in the program's file is one it makes itself, so it goes and no longer
    // keeps the folder.
    Write(folder + "/~tamo-new-2a-1-" SETUP_PROGRAM_FILE, "half a copy a killed run left");
    EXPECT_TRUE(RemoveProgramCopy(p.rig.posixFiles, p.places)) << "nothing there is fine";
    EXPECT_FALSE(std::filesystem::exists(folder)) << "a killed run's leftover kept the folder";
    EXPECT_TRUE(std::filesystem::exists(p.places.localAppData + "/Programs")) << "the users' programs folder stays";
}

TEST(Uninstall, TheQuestionAndOutcomeInEveryLanguage) {
    UninstallTally kept;
    // The first path has two backslashes in a row, as the join makes it; the outcome must show it
    // with one.
    kept.kept = {"C:\\P\\\\pi0849tamo", "C:\\P\\c0808.txt"};
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_NE(UninstallQuestion(language).find('?'), std::string::npos);
        EXPECT_FALSE(UninstallOutcome(UninstallTally{}, language).empty());
        const std::string outcome = UninstallOutcome(kept, language);
        EXPECT_NE(outcome.find("2"), std::string::npos);
        EXPECT_NE(outcome.find("88"), std::string::npos);
        EXPECT_NE(outcome.find("C:\\P\\pi0849tamo"), std::string::npos) << outcome;
        // A % left over would be a placeholder nobody filled.
        EXPECT_EQ(outcome.find('%'), std::string::npos) << outcome;
    }
    // Fixes that language 1 is Russian, so a changed order of the languages shows.
    EXPECT_EQ(UninstallQuestion(1), "Удалить дополнительные картинки для игры Тамо с этого компьютера?");
}

// An install holding the folder past the wait: nothing is taken, not even the entry, and the
// code says why. Once it is free, a killed run's new files go with the rest.
TEST(Uninstall, WaitsForAnInstallAndTakesAKilledRunsNewFiles) {
    ProductRig p;
    ASSERT_EQ(p.Install(), ExitCode::Installed);
    Write(p.Picture("~tamo-new-7-1-pi0849tamo"), "a killed run's");
    FaultyFiles faulty(p.rig.posixFiles);
    // Stands for the folder being held by another run until the wait runs out.
    faulty.holdTimesOut = true;
    Services busy{p.rig.registry, faulty, p.rig.disk, p.rig.resources};
    UninstallTally tally;
    EXPECT_EQ(RunUninstall(busy, p.log, tally), ExitCode::FolderBusy);
    // 88 installed files and the killed run's one: the hold comes before the first removal.
    EXPECT_EQ(FilesIn(p.rig.PicturesFolder()), 89u);
    EXPECT_TRUE(p.rig.registry.HasKey(kUninstallKeyPath));
    EXPECT_EQ(p.log.lines.back(),
              "outcome: another run kept the pictures folder past the wait, so nothing was removed (exit code 8)");

    EXPECT_EQ(p.Uninstall(), ExitCode::Installed);
    EXPECT_EQ(FilesIn(p.rig.PicturesFolder()), 0u);
}
