#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "doubles/FakeDisk.h"
#include "probe/SpaceText.h"
#include "texts/TextTable.h"

namespace {
constexpr unsigned kUnknown = 0, kNoRoot = 1, kRemovable = 2, kFixed = 3, kRemote = 4, kCdRom = 5, kRamDisk = 6;
constexpr std::uint32_t kDriveC = 0x4, kDriveD = 0x8;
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
        std::vector<std::string> calls;
    };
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
        {"no drive letter", "\\\\server\\share\\g.exe", kFixed, 0xFFFFFFFF, 3'000, "0", {}},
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
        EXPECT_EQ(state.found.spaceMeasured, c.freeBytes && !c.calls.empty() && c.calls.back().rfind("free", 0) == 0) << c.title;
        EXPECT_EQ(disk.calls, c.calls) << c.title;
    }
}

TEST(SpaceLines, JoinTheLabelTwoSpacesAndTheFigure) {
    SetupStateRecord state;
    LoadTexts(state.texts, 0);
    state.found.spaceText = "4096";
    EXPECT_EQ(RequiredSpaceLine(state.texts), "Reguired:   11040 Kb");
    EXPECT_EQ(AvailableSpaceLine(state.texts, state.found), "Available:   4096 Kb");

    LoadTexts(state.texts, 1);
    state.found.spaceText = "0";
    EXPECT_EQ(RequiredSpaceLine(state.texts), "Необходимо:   11040 Kb");
    EXPECT_EQ(AvailableSpaceLine(state.texts, state.found), "Свободно:   0 Kb");
}
