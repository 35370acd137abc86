/*
 * Passes each drive question straight to the system and keeps no state; a failed free-space query
 * gives nullopt, so zero bytes is a real answer.
 */
#include "win32/DiskWin.h"

#include "win32/Win32.h"

#include "win32/Wide.h"

unsigned DiskWin::DriveType(const char* root) { return GetDriveTypeW(Widen(root).c_str()); }

std::uint32_t DiskWin::LogicalDrives() { return GetLogicalDrives(); }

std::optional<std::uint64_t> DiskWin::FreeBytes(const char* root) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(Widen(root).c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}
