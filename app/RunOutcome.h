#pragma once
#include <exception>
#include <string>

#include "core/SetupState.h"
#include "install/FileError.h"

// What the dialog, its error box and the log say about how a run ended, as UTF-8 in language.

// After a completed run: the success sentence only when all 88 files were written; otherwise
// how many were not, the first one's name and the system's reason, and what to do.
std::string FinishedMessage(const RunTally& tally, LanguageIndex language);

// Keeps the write error that stopped the run in the tally.
void NoteRunStopped(RunTally& tally, const FileError& error);
// The stop of a run by any error: the tally keeps that the run stopped and, for a FileError,
// the error itself. True for a FileError, whose box then has words.
bool NoteRunStopped(RunTally& tally, const std::exception_ptr& error);
// The error box for the kept write error: what failed on which path, the reason, and what to do
// for that kind of error (space, permissions, a lost drive; nothing more for any other).
std::string WriteErrorBoxText(const RunTally& tally, LanguageIndex language);
// The same in short for the message label; the stopped sentence when no write error was kept.
std::string StoppedMessage(const RunTally& tally, LanguageIndex language);

// The available line, followed by the warning when the drive has less than the run needs.
std::string AvailableLineWithWarning(const SetupTexts& texts, const ProbeFindings& found, LanguageIndex language);

// The path as a user reads it: each run of backslashes after the first character made one.
std::string ShownPath(const std::string& path);
