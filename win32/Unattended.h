#pragma once
#include "app/CommandLine.h"
#include "core/Services.h"
#include "core/SetupState.h"

// The /S run: no window at all. Creates the /LOG file before anything else, installs, prints
// the outcome's line to a console if there is one, and returns the exit code.
int RunUnattended(const CommandLine& line, SetupStateRecord& state, Services& services);
