#pragma once
#include <array>
#include <string_view>

// The command line's switches, each name written once: the parser matches these (upper case
// here, an argument in any ASCII case), and the usage box's texts show each where they hold its
// place.
struct SwitchName {
    std::string_view place;  // in a usage text
    std::string_view name;
};

inline constexpr SwitchName kShortSilentSwitch{"{s}", "/S"};
inline constexpr SwitchName kVerySilentSwitch{"{verysilent}", "/VERYSILENT"};
inline constexpr SwitchName kSilentSwitch{"{silent}", "/SILENT"};
inline constexpr SwitchName kLogToSwitch{"{log=}", "/LOG="};  // the log's path follows it
inline constexpr SwitchName kLogSwitch{"{log}", "/LOG"};
inline constexpr SwitchName kSuppressBoxesSwitch{"{suppressmsgboxes}", "/SUPPRESSMSGBOXES"};
inline constexpr SwitchName kUninstallSwitch{"{uninstall}", "/UNINSTALL"};
inline constexpr SwitchName kHelpSwitch{"{help}", "/?"};
inline constexpr std::array kSwitchNames{kShortSilentSwitch, kVerySilentSwitch, kSilentSwitch, kLogToSwitch,
                                         kLogSwitch,         kSuppressBoxesSwitch, kUninstallSwitch, kHelpSwitch};

// The program's own: the temporary copy an uninstall starts to remove the kept copy, given the
// handle of the process it waits for. No usage text names it.
inline constexpr std::string_view kRemoveCopySwitch = "/REMOVECOPY=";

// What launchers pass to other installers: accepted, changing nothing. A usage text names them
// all, joined by ", ", where it holds this place.
inline constexpr std::string_view kAcceptedSwitchesPlace = "{accepted}";
inline constexpr std::array<std::string_view, 4> kAcceptedSwitches{"/NORESTART", "/SP-", "/NOCANCEL", "/NOICONS"};
