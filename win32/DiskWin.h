#pragma once
#include "seams/Disk.h"

// Drive information through the wide disk API; roots are UTF-8 such as "C:\" or "\\server\share\".
class DiskWin : public Disk {
public:
    unsigned DriveType(const char* root) override;
    std::uint32_t LogicalDrives() override;
    // The free bytes this user may take, which quotas can make less than the drive's.
    std::optional<std::uint64_t> FreeBytes(const char* root) override;
};
