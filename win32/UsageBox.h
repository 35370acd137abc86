#pragma once
#include "app/Usage.h"

// The usage box, with the icon its kind calls for. False when no box could be shown (no
// display, say).
bool ShowUsageBox(const UsageBox& box);
