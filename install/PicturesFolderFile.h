#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/SetupState.h"
#include "install/InstallRun.h"
#include "seams/Files.h"

// The pictures folder, one backslash and name: the path the writer uses.
std::string PicturesFolderPath(const ProbeFindings& found, const char* name);

// The names of the run's files as the writer takes them: a picture's carries its own leading
// backslash ("\\pi0849tamo"), a group list's none ("c0808.txt").
std::string PictureFileName(const std::string& numberText);
std::string GroupListFileName(int listNumber);
// The 88 names, in the order of the run.
std::vector<std::string> InstalledFileNames();

// How the names of the writer's new files begin, so no game reads one and a killed run's
// leftover is known by its form.
constexpr char kNewFilePrefix[] = "~tamo-new-";

// The file the writer fills before it takes name's place: the prefix, a tag of this run's own
// (Files::NewNameTag), a hyphen and the name.
std::string NewFilePath(const ProbeFindings& found, const std::string& tag, const char* name);

// Writes count bytes from data as the file name in the pictures folder, building the path in
// tally.pathBuffer: the bytes go whole into a new file of this run's own (NewFilePath, made new;
// a name someone else holds is never opened, another tag is tried), which is closed and then
// put in name's place in one step, so the name holds either its old bytes or the new file
// whole. False, the file skipped and the old one as it was, when the new file cannot be made or
// put in place. A failed write or close throws FileError for name's path, after removing the
// new file. Each attempt is told to view.
bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view);
