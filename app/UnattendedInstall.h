#pragma once
#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "install/ProductEntry.h"

// The install without a window, after the start's probe (RunStart): where the dialog would show
// its normal layout, the same installation run with nothing drawn. Tells log what was found, each
// file and the outcome; an error that stops the run is logged, not thrown. Given places, a run
// that put every file in place then registers the product (RegisterInstall) before the outcome.
ExitCode RunUnattendedInstall(SetupStateRecord& state, Services& services, LogSink& log,
                              const ProgramPlaces* places = nullptr);
