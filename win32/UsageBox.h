#pragma once
#include "app/CommandLine.h"

// The switches and exit codes in a message box, after the argument that was not understood.
void ShowUsageBox(const CommandLine& line);
