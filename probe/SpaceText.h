#pragma once
#include <string>

#include "core/SetupState.h"
#include "seams/Disk.h"

// Sets found.spaceText to the free space of path's volume in units of 1000 bytes, "0" when none,
// and found.spaceMeasured to whether it gave a figure. The volume is the drive of "C:\...",
// "\\?\C:\..." and "\\.\C:\...", the share of "\\server\share\..." and "\\?\UNC\server\share\...",
// or the volume of another "\\?\" form.
void ComputeSpaceText(ProbeFindings& found, Disk& disk, const std::string& path);
// True when the measured drive has less free space than the run needs.
bool SpaceBelowRequired(const ProbeFindings& found);

std::string RequiredSpaceLine(const SetupTexts& texts);  // RequiredText, "  11040 Kb"
// AvailableText, "  ", then the figure and " Kb", or NotMeasuredText when there is none.
std::string AvailableSpaceLine(const SetupTexts& texts, const ProbeFindings& found);
