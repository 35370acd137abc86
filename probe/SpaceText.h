#pragma once
#include <string>

#include "core/SetupState.h"
#include "seams/Disk.h"

// Sets state.spaceText to the free space of path's drive in units of 1000 bytes, "0" when none,
// and state.spaceMeasured to whether the drive gave a figure.
void ComputeSpaceText(SetupStateRecord& state, Disk& disk, const std::string& path);
// True when the measured drive has less free space than the run needs.
bool SpaceBelowRequired(const SetupStateRecord& state);

std::string RequiredSpaceLine(const SetupStateRecord& state);   // RequiredText, "  11040 Kb"
std::string AvailableSpaceLine(const SetupStateRecord& state);  // AvailableText, "  ", figure, " Kb"
