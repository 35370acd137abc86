#pragma once
// The one include point for where the program places its controls.
#include "win32/DialogLayout.h"
