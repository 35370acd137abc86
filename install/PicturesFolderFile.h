#pragma once
#include <functional>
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

// The new file that is put in path's place, beside it: the prefix, a tag of this run's own
// (Files::NewNameTag), a hyphen and the name.
std::string NewFileBeside(const std::string& path, const std::string& tag);
// The empty file, of the prefix and a tag, that is moved over a leftover's name to take it away.
std::string LeftoverStandInName(const std::string& tag);

// True for a name of a form only the program's own new files have in a folder whose files are
// named names: "<prefix><tag>-<name>" and the stand-in "<prefix><tag>-leftover", the tag two
// runs of hex digits joined by a hyphen, and an earlier version's "<prefix><name>". Case is
// ignored, as the system ignores it; any other name of the prefix is a user's and stays.
bool IsOwnNewFileName(const std::string& name, const std::vector<std::string>& names);
// The same test for the pictures folder, whose files are the 88 of InstalledFileNames.
std::function<bool(const std::string&)> PicturesFolderLeftovers();

// What putting a file in place whole came to, and the system's code where it stopped.
enum class PutStage : std::uint8_t { Done, NotCreated, WriteFailed, CloseFailed, NotPlaced };
struct PutResult {
    PutStage stage = PutStage::Done;
    std::uint32_t code = 0;
};

// Writes count bytes into a new file of this run's own beside path (NewFileBeside, made new: a
// name something already has is never opened, followed or removed, another tag is tried),
// closes it and puts it in path's place in one step, so path holds either what it held or the
// new file whole, and a link at path is replaced, never written through. The new file is gone
// afterwards whatever happened.
PutResult PutFileWhole(Files& files, const std::string& path, const void* data, std::size_t count);
// The same, with the bytes written by write into the new file: 0 or the system's code, which
// stops it as a failed write does.
PutResult PutFileWhole(Files& files, const std::string& path, const std::function<std::uint32_t(WritableFile&)>& write);

// Takes whatever has the name away without reaching through it: a new empty file of this run
// is put in its place and removed, since removing a link removes what it points at (Wine). 0 or
// the system's code; a name that could not be replaced keeps what it had. Should the empty file
// then not go (a scanner holding it), restore's bytes, when given, are put back whole, so the
// name does not end empty.
std::uint32_t RemoveName(Files& files, const std::string& path, const void* restore = nullptr,
                         std::size_t restoreCount = 0);

// Writes count bytes from data as the file name in the pictures folder, building the path in
// tally.lastTriedPath: the bytes go whole into a new file of this run's own (PutFileWhole),
// which is closed and then put in name's place in one step, so the name holds
// either its old bytes or the new file whole. False, the file skipped and the old one as it
// was, when the new file cannot be made or put in place. A failed write or close throws
// FileError for name's path, after removing the new file. Each attempt is told to view.
bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view);
