#pragma once
#include <string>

#include "core/SetupState.h"
#include "seams/Disk.h"

// Sets found.spaceText to the free space of path's drive in units of 1000 bytes, "0" when none,
// and found.spaceMeasured to whether the drive gave a figure.
void ComputeSpaceText(ProbeFindings& found, Disk& disk, const std::string& path);
// True when the measured drive has less free space than the run needs.
bool SpaceBelowRequired(const ProbeFindings& found);

std::string RequiredSpaceLine(const SetupTexts& texts);   // RequiredText, "  11040 Kb"
std::string AvailableSpaceLine(const SetupTexts& texts, const ProbeFindings& found);  // AvailableText, "  ", figure, " Kb"
