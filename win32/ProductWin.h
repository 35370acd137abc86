#pragma once
#include "app/CommandLine.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "install/ProductEntry.h"

// This program's file, the user's local application data and temporary folders, and today.
ProgramPlaces CurrentProgramPlaces();

// /UNINSTALL: in the dialog's manner (no /S, /VERYSILENT, /SILENT or /SUPPRESSMSGBOXES) one
// question in the game's language first and the outcome after, else nothing asked; the files,
// the entry, then the program's copy: removed at once, or by a temporary copy of this program
// once this process has ended when it is that copy. Returns the exit code.
int RunUninstallCommand(const CommandLine& line, LanguageIndex language, Services& services, const ProgramPlaces& places,
                        LogSink& log);

// /REMOVECOPY: the temporary copy's job. Waits for the process of the inherited handle to end,
// then removes the program's copy and its folder; this file goes when its last handle closes.
int RemoveCopyWhenEnded(std::uint32_t processHandle, Files& files, const ProgramPlaces& places);
