#pragma once
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/TextId.h"
#include "install/ProductEntry.h"

// What an uninstall did.
struct UninstallTally {
    std::string folder;  // where the files were looked for: the entry's place, else the family's
                         // pictures folder; empty when neither is known
    int removed = 0;
    int missing = 0;
    std::vector<std::string> kept;  // the files left where they are, in the run's order
    std::string firstKeptReason;
    bool entryRemoved = false;
};

// Removes each of the run's files that holds exactly the bytes this version writes, keeping every
// other (changed, another program's, one that cannot be read or taken away), then the entry. The
// program's copy is the caller's: a running copy cannot remove its own file. Logs each file and
// the outcome: Installed when nothing was kept (nothing there counts), FilesSkipped otherwise,
// FolderBusy (nothing done) when an install kept the folder past the wait. A killed run's new
// files go too.
ExitCode RunUninstall(Services& services, LogSink& log, UninstallTally& tally);

// The dialog's question and its outcome, in language.
std::string UninstallQuestion(LanguageIndex language);
std::string UninstallOutcome(const UninstallTally& tally, LanguageIndex language);
