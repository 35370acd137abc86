#pragma once
#include "core/Services.h"
#include "core/SetupState.h"

// The dialog's start sequence without its window, one way through the layers: the probe (maker
// key path, game discovery, the two folders, the executable check, the free-space figure), then
// the language and its texts. True when the normal layout applies (pictures folder, game folder
// and executable all found); the dialog then makes what it draws the run with.
bool RunStartProbe(ProbeFindings& found, SetupTexts& texts, Services& services);

// True when the start found a game key and both its folders (whatever the executable gave): the
// dialog then makes what it draws the run with.
bool GameFoldersFound(const ProbeFindings& found);
