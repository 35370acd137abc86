/*
 * Checks how a full path becomes a free space figure and how that figure enters the dialog's
 * lines. ComputeSpaceText runs against a FakeDisk that answers from a table row and logs what it
 * is asked, so both the text and the questions are compared. The line tests load one language into
 * the state record and join its label to the figure, or to words when nothing was measured.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "doubles/FakeDisk.h"
#include "probe/SpaceText.h"
#include "texts/TextTable.h"

namespace {
// The values that GetDriveType returns on Windows.
constexpr unsigned kUnknown = 0, kNoRoot = 1, kRemovable = 2, kFixed = 3, kRemote = 4, kCdRom = 5, kRamDisk = 6;
// One bit for each drive letter, with A at bit 0: C is 1 << 2 = 4 and D is 1 << 3 = 8.
constexpr std::uint32_t kDriveC = 0x4, kDriveD = 0x8;
// The full course for a drive letter. A refused type ends it after the first question, and a
// letter missing from the drive mask after the second, so the free space is asked last.
const std::vector<std::string> kMeasured = {"type C:\\", "drives", "free C:\\"};
}  // namespace

TEST(ComputeSpaceText, FollowsTheDriveRules) {
    struct Case {
        const char* title;
        std::string path;
        unsigned driveType;
        std::uint32_t drives;
        std::optional<std::uint64_t> freeBytes;
        const char* expected;
        // The questions expected, in order. The list is empty when the path itself is refused
        // before the disk is asked, as with floppies or a server without a share.
        std::vector<std::string> calls;
    };
    // The figure is the byte count divided by 1000 with the remainder dropped: 8'191'999 gives
    // 8191, and 4'096'000 gives 4096, not 4000. Rows refused for their path mostly have every
    // drive bit set, so the mask cannot be the cause of their "0". The device forms of a drive are
    // asked as plain "C:\", while shares and volumes keep their prefix and skip the mask, which is
    // 0 in their rows.
    const Case cases[] = {
        {"fixed drive", "C:\\Games\\Tamo\\Tamo.exe", kFixed, kDriveC, 4'096'000, "4096", kMeasured},
        {"truncated, not rounded", "C:\\g.exe", kFixed, kDriveC, 8'191'999, "8191", kMeasured},
        {"under 1000 bytes", "C:\\g.exe", kFixed, kDriveC, 999, "0", kMeasured},
        {"past 32 bits", "C:\\g.exe", kFixed, kDriveC, 5'000'000'000'123ull, "5000000000", kMeasured},
        {"network drive", "C:\\g.exe", kRemote, kDriveC, 2'000'000, "2000", kMeasured},
        {"unknown type", "C:\\g.exe", kUnknown, kDriveC, 2'000'000, "2000", kMeasured},
        {"removable", "C:\\g.exe", kRemovable, kDriveC, 2'000'000, "2000", kMeasured},
        {"RAM disk", "C:\\g.exe", kRamDisk, kDriveC, 2'000'000, "2000", kMeasured},
        {"CD-ROM", "C:\\g.exe", kCdRom, kDriveC, 2'000'000, "0", {"type C:\\"}},
        {"no root", "C:\\g.exe", kNoRoot, kDriveC, 2'000'000, "0", {"type C:\\"}},
        {"type out of range", "C:\\g.exe", 7, kDriveC, 2'000'000, "0", {"type C:\\"}},
        {"free query fails", "C:\\g.exe", kFixed, kDriveC, std::nullopt, "0", kMeasured},
        {"own drive letter", "D:\\g.exe", kFixed, kDriveD, 3'000, "3",
         {"type D:\\", "drives", "free D:\\"}},
        {"own drive missing, C present", "D:\\g.exe", kFixed, kDriveC, 3'000, "0", {"type D:\\", "drives"}},
        {"lower-case letter", "d:\\g.exe", kFixed, kDriveD, 3'000, "3", {"type d:\\", "drives", "free d:\\"}},
        {"drive Z", "Z:\\g.exe", kFixed, 1u << 25, 3'000, "3", {"type Z:\\", "drives", "free Z:\\"}},
        {"floppy A", "A:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"floppy a", "a:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"floppy B", "B:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"floppy b", "b:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        // The other forms of a full path: a drive letter's rules in the device forms, a share or
        // volume asked at its root.
        {"extended drive", "\\\\?\\C:\\Games\\Pics", kFixed, kDriveC, 4'096'000, "4096", kMeasured},
        {"device drive", "\\\\.\\C:\\Games\\Pics", kFixed, kDriveC, 4'096'000, "4096", kMeasured},
        {"extended floppy", "\\\\?\\A:\\Pics", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"extended drive missing", "\\\\?\\D:\\Pics", kFixed, kDriveC, 3'000, "0", {"type D:\\", "drives"}},
        {"share", "\\\\server\\share\\g.exe", kRemote, 0, 3'000, "3",
         {"type \\\\server\\share\\", "free \\\\server\\share\\"}},
        {"share itself", "\\\\server\\share", kRemote, 0, 3'000, "3",
         {"type \\\\server\\share\\", "free \\\\server\\share\\"}},
        {"extended share", "\\\\?\\UNC\\server\\share\\Pics\\Tamo", kRemote, 0, 3'000, "3",
         {"type \\\\?\\UNC\\server\\share\\", "free \\\\?\\UNC\\server\\share\\"}},
        {"extended share, lower case", "\\\\?\\unc\\server\\share\\Pics", kRemote, 0, 3'000, "3",
         {"type \\\\?\\unc\\server\\share\\", "free \\\\?\\unc\\server\\share\\"}},
        {"extended share, mixed case", "\\\\?\\Unc\\server\\share", kRemote, 0, 3'000, "3",
         {"type \\\\?\\Unc\\server\\share\\", "free \\\\?\\Unc\\server\\share\\"}},
        {"volume", "\\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\Pics", kFixed, 0, 3'000, "3",
         {"type \\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\",
          "free \\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\"}},
        {"share without root", "\\\\server\\share\\g.exe", kNoRoot, 0, 3'000, "0", {"type \\\\server\\share\\"}},
        {"share query fails", "\\\\server\\share\\g.exe", kRemote, 0, std::nullopt, "0",
         {"type \\\\server\\share\\", "free \\\\server\\share\\"}},
        {"server without share", "\\\\server", kRemote, 0, 3'000, "0", {}},
        {"extended server without share", "\\\\?\\UNC\\server\\", kRemote, 0, 3'000, "0", {}},
        {"extended, nothing after", "\\\\?\\", kFixed, 0, 3'000, "0", {}},
        {"digit", "1:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"byte past ASCII", "\xC4:\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
        {"empty path", "", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
    };
    for (const Case& c : cases) {
        SetupStateRecord state;
        FakeDisk disk;
        disk.driveType = c.driveType;
        disk.logicalDrives = c.drives;
        disk.freeBytes = c.freeBytes;
        ComputeSpaceText(state.found, disk, c.path);
        EXPECT_EQ(state.found.spaceText, c.expected) << c.title;
        // Measured means that the free space was asked for and answered. So 999 bytes give a
        // measured "0", while a CD-ROM gives an unmeasured one. The empty check must come before
        // back(), and rfind with position 0 tests for a leading "free".
        EXPECT_EQ(state.found.spaceMeasured, c.freeBytes && !c.calls.empty() && c.calls.back().rfind("free", 0) == 0) << c.title;
        EXPECT_EQ(disk.calls, c.calls) << c.title;
    }
}

TEST(SpaceLines, JoinTheLabelTwoSpacesAndTheFigure) {
    SetupStateRecord state;
    LoadTexts(state.texts, 0);
    state.found.spaceText = "4096";
    // The flag is set by hand because ComputeSpaceText does not run here; without it the line
    // would carry words instead of the figure.
    state.found.spaceMeasured = true;
    // The label ends in a space of its own, so the two added ones make three in the finished line.
    EXPECT_EQ(RequiredSpaceLine(state.texts), "Reguired:   11040 Kb");
    EXPECT_EQ(AvailableSpaceLine(state.texts, state.found), "Available:   4096 Kb");

    LoadTexts(state.texts, 1);
    // spaceMeasured is still true, so a real zero prints as "0 Kb": the flag decides between
    // number and words, not the figure.
    state.found.spaceText = "0";
    EXPECT_EQ(RequiredSpaceLine(state.texts), "Необходимо:   11040 Kb");
    EXPECT_EQ(AvailableSpaceLine(state.texts, state.found), "Свободно:   0 Kb");
}

// A folder whose volume gives no figure says so in the dialog's language, never "0 Kb", and is
// never too small: the run itself tells a full disk.
TEST(SpaceLines, NotMeasuredInEveryLanguage) {
    const std::pair<LanguageIndex, const char*> cases[] = {
        {0, "Available:   not measured"}, {1, "Свободно:   не измерено"}, {2, "Libera:   ne mezurita"},
        {3, "Вільно:   не виміряно"},      {4, "Вольна:   не вымерана"},
    };
    for (const auto& [language, line] : cases) {
        SetupStateRecord state;
        LoadTexts(state.texts, language);
        FakeDisk disk;
        // A server without a share has no root to ask about, so the disk gets no question and the
        // flag stays false whatever FakeDisk would answer.
        ComputeSpaceText(state.found, disk, "\\\\server");
        EXPECT_FALSE(state.found.spaceMeasured);
        EXPECT_EQ(AvailableSpaceLine(state.texts, state.found), line);
        EXPECT_FALSE(SpaceBelowRequired(state.found));
    }
}
