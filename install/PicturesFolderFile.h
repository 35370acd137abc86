#pragma once
#include <cstddef>
#include <string>

#include "core/SetupState.h"
#include "install/InstallRun.h"
#include "seams/Files.h"

// The pictures folder, one backslash and name: the path the writer uses.
std::string PicturesFolderPath(const ProbeFindings& found, const char* name);

// Writes count bytes from data to the file name in the pictures folder, building the path in
// tally.pathBuffer: an existing file is written from its first byte and ends after the last
// one, a missing one is created. False, the file skipped, when it cannot be opened or the file
// cannot be cut to its length. A failed write or close throws FileError; a file that this call
// created is removed first, so no partial file is left. Each attempt is told to view.
bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view);
