#pragma once
#include <array>
#include <cstddef>

#include "core/PlanSize.h"
#include "core/SetupState.h"

// One picture of the run: which embedded strip becomes which numbered picture of which group.
struct PlanStep {
    int strip = 0;
    int picture = 0;
    PictureGroup group = 0;
};

namespace detail {
// Strips 664..748 without 672, in order, except that strip 678 takes the ninth place.
constexpr int PlanStripNumber(std::size_t step) {
    const int s = static_cast<int>(step);
    if (s < 8) return 664 + s;
    if (s == 8) return 678;
    if (s < 14) return 664 + s;
    return 665 + s;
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
