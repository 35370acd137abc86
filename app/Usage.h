#pragma once
#include <string>

#include "app/CommandLine.h"
#include "core/Services.h"
#include "seams/DialogWindow.h"

struct UsageBox {
    std::string caption;
    std::string text;
    NoticeKind kind;
};

// The box for a line that is not run: the usage after the argument not understood, in the
// language the dialog would speak (English without a game) and captioned with its title. /?
// is information; an argument not understood is a warning.
UsageBox MakeUsageBox(const CommandLine& line, Services& services);

// What such a line prints where no box may be shown: the English usage for /?, else the one
// line naming the argument.
std::string RefusalText(const CommandLine& line);
