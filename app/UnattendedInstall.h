#pragma once
#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"

// The install without a window, after the start's probe (RunStart): where the dialog would show
// its normal layout, the same installation run with nothing drawn. Tells log what was found, each
// file and the outcome; an error that stops the run is logged, not thrown.
ExitCode RunUnattendedInstall(SetupStateRecord& state, Services& services, LogSink& log);
