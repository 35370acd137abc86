#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "seams/Disk.h"

// Drive answers set by the test; every call is recorded.
class FakeDisk : public Disk {
public:
    unsigned driveType = 3;                     // DRIVE_FIXED
    std::uint32_t logicalDrives = 0x4;          // C: only
    std::optional<std::uint64_t> freeBytes = 1'000'000'000ull;
    std::vector<std::string> calls;             // "type C:\", "drives", "free C:\"

    unsigned DriveType(const char* root) override {
        calls.push_back(std::string("type ") + root);
        return driveType;
    }
    std::uint32_t LogicalDrives() override {
        calls.push_back("drives");
        return logicalDrives;
    }
    std::optional<std::uint64_t> FreeBytes(const char* root) override {
        calls.push_back(std::string("free ") + root);
        return freeBytes;
    }
};
