#pragma once
#include <string>

#include "app/CommandLine.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "win32/LogFileWin.h"

// Whether the opened file at systemPath is, or stands in the place of, a file the run writes:
// one of the 88 in the pictures folder found, or a new file of the writer's form there. Decided
// by what the path opens, not by how it is spelt: the file's identity and its folder's against
// the pictures folder's, so a second drive letter, the device or Unix root forms, a junction or
// the short form are all met.
bool TakesARunsPlace(HANDLE file, const std::wstring& systemPath, const ProbeFindings& found);

// Opens the log the line asks for, after the start's probe and before anything is installed.
// False, with the reason printed, when it cannot be created or would take a run's file's place
// (then nothing is written and a file the open made is gone again).
bool OpenRequestedLog(const CommandLine& line, LogFileWin& log, const ProbeFindings& found, Files& files);
