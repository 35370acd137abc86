#pragma once
#include <optional>

#include "seams/Drawing.h"

// The system's window, window text and highlight colours while high contrast is on.
std::optional<Palette> SystemHighContrast();
