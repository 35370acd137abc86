#pragma once
#include "core/Services.h"
#include "core/SetupState.h"

// The dialog's start sequence without its window, one way through the layers: the probe (maker
// key path, game discovery, the two folders, the executable check, the free-space figure), then
// the language and its texts. True when the normal layout applies (pictures folder, game folder
// and executable all found); the dialog then makes what it draws the run with.
bool RunStartProbe(ProbeFindings& found, SetupTexts& texts, Services& services);

// The start's probe into the record, once a program run, before the log is opened (whose place
// it is checked against the pictures folder found) and before the dialog or the unattended run,
// which both read it: state.run.normalLayout is RunStartProbe's answer, and so is the result.
bool RunStart(SetupStateRecord& state, Services& services);

// True when the start found a game key and both its folders (whatever the executable gave): the
// dialog then makes what it draws the run with.
bool GameFoldersFound(const ProbeFindings& found);
