#pragma once
#include <array>
#include <cstddef>

#include "app/SetupState.h"

// One picture of the run: which embedded strip becomes which numbered picture of which group.
struct PlanStep {
    int strip = 0;
    int picture = 0;
    PictureGroup group = 0;
};

constexpr std::size_t kPicturesPerGroup = 21;
constexpr std::size_t kGroupCount = 4;
constexpr std::size_t kPictureCount = kPicturesPerGroup * kGroupCount;

namespace detail {
// Group g holds pictures 849 + 100 g .. + 20 from strips 664 + 21 g .. + 20, except that
// group 0 has no strip 672: strip 678 takes the ninth place and 673..677 move up one.
constexpr int PlanStripNumber(std::size_t step) {
    if (step == 8) return 678;
    if (step >= 9 && step <= 13) return 664 + static_cast<int>(step) - 1;
    return 664 + static_cast<int>(step);
}

constexpr std::array<PlanStep, kPictureCount> MakeInstallPlan() {
    std::array<PlanStep, kPictureCount> plan{};
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        const std::size_t group = step / kPicturesPerGroup;
        const std::size_t place = step % kPicturesPerGroup;
        plan[step].strip = PlanStripNumber(step);
        plan[step].picture = 849 + 100 * static_cast<int>(group) + static_cast<int>(place);
        plan[step].group = static_cast<PictureGroup>(group);
    }
    return plan;
}
}  // namespace detail

// The fixed installation order of the 84 pictures.
constexpr std::array<PlanStep, kPictureCount> kInstallPlan = detail::MakeInstallPlan();

// The list number of a group's list file.
constexpr int GroupListNumber(PictureGroup group) { return 8 + group; }
