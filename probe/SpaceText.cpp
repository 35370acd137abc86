#include "probe/SpaceText.h"

#include <string>

#include "core/PathRoot.h"

namespace {

constexpr unsigned long long kRequiredKilobytes = 11040;
constexpr const char* kRequiredFigure = "11040 Kb";

// DRIVE_UNKNOWN, DRIVE_REMOVABLE, DRIVE_FIXED, DRIVE_REMOTE and DRIVE_RAMDISK can be measured;
// no root, a CD-ROM and any other answer cannot.
bool CanMeasure(unsigned driveType) {
    switch (driveType) {
    case 0: case 2: case 3: case 4: case 6: return true;
    default: return false;
    }
}

std::string Kilobytes(const std::optional<std::uint64_t>& freeBytes) {
    return freeBytes ? std::to_string(*freeBytes / 1000) : std::string();
}

// Free space in units of 1000 bytes, or empty when the drive (a letter) gives no figure.
std::string DriveKilobytes(Disk& disk, char letter) {
    // A and B are floppy drives: never asked, a query could wait for a disk.
    if (letter == 'A' || letter == 'B' || letter == 'a' || letter == 'b') return std::string();
    const char root[4] = {letter, ':', '\\', '\0'};
    if (!CanMeasure(disk.DriveType(root))) return std::string();
    const unsigned driveBit = static_cast<unsigned>((letter | 0x20) - 'a');
    if ((disk.LogicalDrives() & (std::uint32_t{1} << driveBit)) == 0) return std::string();
    return Kilobytes(disk.FreeBytes(root));
}

std::string ShareKilobytes(Disk& disk, const std::string& root) {
    if (!CanMeasure(disk.DriveType(root.c_str()))) return std::string();
    return Kilobytes(disk.FreeBytes(root.c_str()));
}

// A drive letter's own rules, also in the "\\?\C:\" and "\\.\C:\" forms; a share or volume is
// asked at its root, with the backslash the system wants after it.
std::string FreeKilobytes(Disk& disk, const std::string& path) {
    const PathRoot root = RootOf(path);
    switch (root.form) {
    case RootForm::Drive: return DriveKilobytes(disk, path[root.letter]);
    case RootForm::Share:
    case RootForm::Volume: {
        std::string named = path.substr(0, root.length);
        if (named.back() == '\\' || named.back() == '/') named.pop_back();
        return ShareKilobytes(disk, named + "\\");
    }
    case RootForm::None: break;
    }
    return std::string();
}

}  // namespace

void ComputeSpaceText(ProbeFindings& found, Disk& disk, const std::string& path) {
    const std::string figure = FreeKilobytes(disk, path);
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
    const std::string figure = found.spaceMeasured ? found.spaceText + " Kb" : texts.Text(TextId::NotMeasuredText);
    return texts.Text(TextId::AvailableText) + "  " + figure;
}
