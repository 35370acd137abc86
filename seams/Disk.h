#pragma once
#include <cstdint>
#include <optional>

// Drive information of the platform. Roots are UTF-8 and end in a backslash: a drive's three
// characters such as "C:\", a share's "\\server\share\" (or "\\?\UNC\server\share\"), a volume's.
class Disk {
public:
    virtual ~Disk() = default;
    virtual unsigned DriveType(const char* root) = 0;        // DRIVE_UNKNOWN (0) .. DRIVE_RAMDISK (6)
    virtual std::uint32_t LogicalDrives() = 0;                // bit 0 = A, bit 1 = B, ...
    virtual std::optional<std::uint64_t> FreeBytes(const char* root) = 0;  // empty on failure
};
