#pragma once
#include <string>
#include <vector>

// What the program's arguments ask for. No arguments: the dialog.
struct CommandLine {
    bool silent = false;      // /S or /VERYSILENT anywhere: no window, whatever else is given
    bool wellFormed = true;   // false for /?, an unknown argument or a misused /LOG
    std::u16string logPath;   // from /LOG=path, exactly as given; empty for none
    std::u16string problem;   // the first argument that made the line ill-formed
};

// Switches are matched without regard to ASCII case. /LOG=path needs /S, a non-empty path and
// may be given once.
CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments);

// The usage box's text: the switches and the exit codes.
std::string UsageText();
