#pragma once
#include "app/Usage.h"

// The usage box; informational for /?, a warning after an argument not understood.
void ShowUsageBox(const UsageBox& box, bool helpAsked);
