#include "probe/SpaceText.h"

#include <string>

namespace {

constexpr unsigned long long kRequiredKilobytes = 11040;
constexpr const char* kRequiredFigure = "11040 Kb";

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// DRIVE_UNKNOWN, DRIVE_REMOVABLE, DRIVE_FIXED, DRIVE_REMOTE and DRIVE_RAMDISK can be measured;
// no root, a CD-ROM and any other answer cannot.
bool CanMeasure(unsigned driveType) {
    switch (driveType) {
    case 0: case 2: case 3: case 4: case 6: return true;
    default: return false;
    }
}

// Free space in units of 1000 bytes, or empty when the drive gives no figure.
std::string FreeKilobytes(Disk& disk, char letter) {
    // A and B are floppy drives: never asked, a query could wait for a disk.
    if (!IsDriveLetter(letter) || letter == 'A' || letter == 'B' || letter == 'a' || letter == 'b') {
        return std::string();
    }
    const char root[4] = {letter, ':', '\\', '\0'};
    if (!CanMeasure(disk.DriveType(root))) return std::string();
    const unsigned driveBit = static_cast<unsigned>((letter | 0x20) - 'a');
    if ((disk.LogicalDrives() & (std::uint32_t{1} << driveBit)) == 0) return std::string();
    const std::optional<std::uint64_t> freeBytes = disk.FreeBytes(root);
    if (!freeBytes) return std::string();
    return std::to_string(*freeBytes / 1000);
}

}  // namespace

void ComputeSpaceText(ProbeFindings& found, Disk& disk, const std::string& path) {
    const std::string figure = FreeKilobytes(disk, path.empty() ? '\0' : path[0]);
    found.spaceText = figure.empty() ? "0" : figure;
    found.spaceMeasured = !figure.empty();
}

bool SpaceBelowRequired(const ProbeFindings& found) {
    return found.spaceMeasured && std::stoull(found.spaceText) < kRequiredKilobytes;
}

std::string RequiredSpaceLine(const SetupTexts& texts) {
    return texts.Text(TextId::RequiredText) + "  " + kRequiredFigure;
}

std::string AvailableSpaceLine(const SetupTexts& texts, const ProbeFindings& found) {
    return texts.Text(TextId::AvailableText) + "  " + found.spaceText + " Kb";
}
