#pragma once
#include "app/CommandLine.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "install/ProductEntry.h"

// A command line not run where no box may wait for a click, or none can be shown: its line, or
// the usage for /?, printed to a console if there is one; returns the exit code.
int RefuseCommandLine(const CommandLine& line);

// The /S run: no window at all. Installs, logs to log, prints the outcome's line to a console
// if there is one, and returns the exit code.
int RunUnattended(SetupStateRecord& state, Services& services, LogSink& log, const ProgramPlaces& places);

// A start whose dialog window could not be made (no display): the reason logged and printed;
// returns the exit code.
int RefuseWithoutWindow(unsigned long error, const RunTally& tally, LogSink& log, Files& files);

// The outcome's line printed after the dialog's run (a console may have started it).
void PrintOutcome(ExitCode code, const RunTally& tally);
