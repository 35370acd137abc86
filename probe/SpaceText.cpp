#include "probe/SpaceText.h"

#include <string>

namespace {

constexpr unsigned long long kRequiredKilobytes = 11040;
constexpr const char* kRequiredFigure = "11040 Kb";

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
// "\\?\" or "\\.\" and more: the device forms, where the drive or the share comes after the prefix.
bool IsDeviceForm(const std::string& path) {
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && (path[2] == '?' || path[2] == '.') &&
           IsSeparator(path[3]);
}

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

// Free space in units of 1000 bytes, or empty when the drive gives no figure.
std::string DriveKilobytes(Disk& disk, char letter) {
    // A and B are floppy drives: never asked, a query could wait for a disk.
    if (!IsDriveLetter(letter) || letter == 'A' || letter == 'B' || letter == 'a' || letter == 'b') {
        return std::string();
    }
    const char root[4] = {letter, ':', '\\', '\0'};
    if (!CanMeasure(disk.DriveType(root))) return std::string();
    const unsigned driveBit = static_cast<unsigned>((letter | 0x20) - 'a');
    if ((disk.LogicalDrives() & (std::uint32_t{1} << driveBit)) == 0) return std::string();
    return Kilobytes(disk.FreeBytes(root));
}

// Past the name at start and its separator, or to the path's end; npos when the name is empty.
std::size_t PastName(const std::string& path, std::size_t start) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (end == start) return std::string::npos;
    return end < path.size() ? end + 1 : end;
}

// "UNC\" at, in any case, as the system reads the device form's word for a share.
bool IsUncWord(const std::string& path, std::size_t at) {
    return path.size() >= at + 4 && (path[at] | 0x20) == 'u' && (path[at + 1] | 0x20) == 'n' &&
           (path[at + 2] | 0x20) == 'c' && path[at + 3] == '\\';
}

// A share's or volume's root, with the backslash the system wants after it: "\\server\share\",
// "\\?\UNC\server\share\", "\\?\Volume{...}\"; empty when the path has none.
std::string OtherRoot(const std::string& path) {
    const bool device = IsDeviceForm(path);
    std::size_t end = device ? 4 : 2;
    int names = device ? 1 : 2;  // a volume's one name, or a server and its share
    if (device && IsUncWord(path, 4)) {
        end = 8;
        names = 2;
    }
    for (int i = 0; i < names; ++i) {
        if (end >= path.size()) return std::string();
        end = PastName(path, end);
        if (end == std::string::npos) return std::string();
    }
    std::string root = path.substr(0, end);
    if (IsSeparator(root.back())) root.pop_back();
    return root + "\\";
}

std::string ShareKilobytes(Disk& disk, const std::string& root) {
    if (root.empty() || !CanMeasure(disk.DriveType(root.c_str()))) return std::string();
    return Kilobytes(disk.FreeBytes(root.c_str()));
}

// A drive letter's own rules, also in the "\\?\C:\" and "\\.\C:\" forms; a share or volume is
// asked at its root.
std::string FreeKilobytes(Disk& disk, const std::string& path) {
    if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) {
        return DriveKilobytes(disk, path.empty() ? '\0' : path[0]);
    }
    const bool device = IsDeviceForm(path);
    if (device && path.size() >= 6 && IsDriveLetter(path[4]) && path[5] == ':') return DriveKilobytes(disk, path[4]);
    return ShareKilobytes(disk, OtherRoot(path));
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
