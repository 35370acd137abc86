#pragma once
#include <string>
#include <vector>

// What the program's arguments ask for. No arguments: the dialog.
struct CommandLine {
    bool silent = false;      // /S or /VERYSILENT anywhere: no window, whatever else is given
    bool selfDriven = false;  // /SILENT: the dialog installs at once and closes itself
    bool wellFormed = true;   // false for /?, an unknown argument or a misused /LOG
    bool logInTemp = false;   // a bare /LOG: the log goes to the user's temporary folder
    std::u16string logPath;   // from /LOG=path, exactly as given; empty for none
    std::u16string problem;   // the first argument that made the line ill-formed

    // Nothing may wait for a click: a bad line is then only printed.
    bool Unattended() const { return silent || selfDriven; }
    bool WantsLog() const { return logInTemp || !logPath.empty(); }
};

// Switches are matched without regard to ASCII case. /LOG or /LOG=path (a non-empty path) may
// be given once. The switches other installers take for "no questions" are accepted and
// change nothing.
CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments);

// The usage box's text: the switches and the exit codes.
std::string UsageText();
