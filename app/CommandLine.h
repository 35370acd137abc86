#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the program's arguments ask for, the one record of the run's options from the command
// line to the dialog's host. No arguments: the dialog.
struct CommandLine {
    bool uninstall = false;   // /UNINSTALL: remove what the install made, instead of installing
    // /REMOVECOPY=<id>: the temporary copy that removes the program's kept copy once the process
    // of that id has ended; 0 for none.
    std::uint32_t removeCopyAfter = 0;
    bool silent = false;      // /S or /VERYSILENT anywhere: no window, whatever else is given
    bool selfDriven = false;  // /SILENT: the dialog installs at once and closes itself
    bool suppressBoxes = false;  // /SUPPRESSMSGBOXES: no message box, whatever else is given
    bool wellFormed = true;   // false for /?, an unknown argument or a misused /LOG
    bool logInTemp = false;   // a bare /LOG: the log goes to the user's temporary folder
    std::u16string logPath;   // from /LOG=path, exactly as given; empty for none
    std::u16string problem;   // the first argument that made the line ill-formed

    bool Unattended() const { return silent || selfDriven; }
    // No box may wait for a click: a bad line is then only printed.
    bool NoBoxes() const { return Unattended() || suppressBoxes; }
    bool HelpAsked() const;
    bool WantsLog() const { return logInTemp || !logPath.empty(); }
};

// Switches are matched without regard to ASCII case. /LOG or /LOG=path (a non-empty path) may
// be given once. The other switches launchers pass to installers are accepted and change
// nothing.
CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments);
