#pragma once
#include <cstddef>

// The size of the install plan, written once below the texts that count with it: the plan
// (install/InstallPlan.h) is built to it, and the count line, the usage box, the outcome texts,
// the exit code and the log all read it.
constexpr std::size_t kPicturesPerGroup = 21;
constexpr std::size_t kGroupCount = 4;
constexpr std::size_t kPictureCount = kPicturesPerGroup * kGroupCount;
// The files a whole run writes: every picture, and a list file after each group.
constexpr int kInstalledFileCount = static_cast<int>(kPictureCount + kGroupCount);
