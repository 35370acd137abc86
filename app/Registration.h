#pragma once
#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "install/ProductEntry.h"

// After a run that put every file in place (code Installed): the program's copy, then the entry
// in the installed-programs list that names it, each logged. After any other run nothing
// changes, so an earlier entry stays as it was. True when the entry was written.
bool RegisterInstall(ExitCode code, const ProbeFindings& found, Services& services, const ProgramPlaces& places,
                     LogSink& log);
