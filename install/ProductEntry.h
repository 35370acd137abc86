#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Version.h"
#include "seams/Files.h"
#include "seams/Registry.h"

// The product's entry in Windows' list of installed programs, for the current user.
constexpr char kUninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" SETUP_PRODUCT_CODE;

// Where this run is and what day it is, as the platform tells them.
struct ProgramPlaces {
    std::string self;          // this program's own file
    std::string localAppData;  // the user's local application data folder; empty when unknown
    std::string temp;          // the user's temporary folder
    std::string today;         // yyyymmdd
};

// The most of this program's file that is read whole, for the uninstall's temporary copy: the
// file has about 5 MB; a file that fills it is not copied. The kept copy is made in parts.
constexpr std::size_t kLargestProgram = 16u << 20;

// Where the program keeps its copy for the current user: "Programs\<name>\" in the local
// application data, as per-user programs are kept; empty without that folder.
std::string ProgramCopyFolder(const ProgramPlaces& places);
std::string ProgramCopyPath(const ProgramPlaces& places);

// The command that uninstalls: the copy's quoted path and the switch, the quiet one with no
// window and no box.
std::string UninstallCommand(const std::string& copyPath, bool quiet);

// The 88 files' size, in KB rounded up, as the list shows it.
std::uint32_t EstimatedSizeKb();

// Every value of the entry, for the files in picturesFolder and the copy at copyPath.
std::vector<RegistryItem> EntryValues(const std::string& picturesFolder, const std::string& copyPath,
                                      const std::string& today);

// The entry's InstallLocation; false when there is no entry or no such text.
bool ReadInstallLocation(Registry& registry, std::string& folder);

// What putting a file whole in its place came to.
enum class CopyResult : std::uint8_t { Written, AlreadyThere, Failed };

// Puts this program's bytes at ProgramCopyPath whole, as the pictures are put in place (its
// folder held meanwhile and an earlier run's leftovers there removed); an identical copy already
// there stays as it is. code is the system's when it failed.
CopyResult PutProgramCopy(Files& files, const ProgramPlaces& places, std::uint32_t& code);

// Removes the copy (and an earlier run's leftovers beside it, the folder held as for the copy's
// writing) and then its folder if that is left empty. False when a file stays there.
bool RemoveProgramCopy(Files& files, const ProgramPlaces& places);
