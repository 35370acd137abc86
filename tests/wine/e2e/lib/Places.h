#pragma once
// The one include point for where the program places its controls and what it paints where.
#include "app/DialogDescription.h"
