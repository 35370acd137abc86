/*
 * Builds the registry values that list the product for the current user, and puts or removes the
 * copy of the running program that the uninstall command starts. ProgramCopyFolder decides the
 * place, and its empty result means no copy is possible: the path is empty too, writing fails and
 * removal has nothing to do. PutProgramCopy compares before it writes, and both steps read through
 * ReadFull into one buffer. EntryValues only returns the values; storing them is left to the
 * caller.
 */
#include "install/ProductEntry.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlanSize.h"
#include "core/Switches.h"
#include "install/ConvertPicture.h"
#include "install/InstallRun.h"
#include "install/PicturesFolderFile.h"

namespace {

// The program (about 5 MB) is compared and copied in parts of this size, not held whole.
constexpr std::size_t kCopyChunk = 256u << 10;
constexpr std::uint32_t kNotFoundError = 2;  // the system's "cannot find the file"

RegistryItem Text(const char* name, std::string text) { return {name, std::move(text)}; }
RegistryItem Number(const char* name, std::uint32_t number) { return {name, {}, true, number}; }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The copy's folder holds the one file.
std::function<bool(const std::string&)> CopyFolderLeftovers() {
    return [](const std::string& name) { return IsOwnNewFileName(name, {SETUP_PROGRAM_FILE}); };
}

}  // namespace

std::string ProgramCopyFolder(const ProgramPlaces& places) {
    // Without this check the result would be "\Programs\...", a path from the root of the current
    // drive.
    if (places.localAppData.empty()) return {};
    return places.localAppData + "\\Programs\\" SETUP_PRODUCT_NAME;
}

std::string ProgramCopyPath(const ProgramPlaces& places) {
    const std::string folder = ProgramCopyFolder(places);
    return folder.empty() ? folder : folder + "\\" SETUP_PROGRAM_FILE;
}

// The quiet one adds no window and no box.
std::string UninstallCommand(const std::string& copyPath, bool quiet) {
    // The quotes keep a path with blanks together as one argument.
    std::string command = Quoted(copyPath) + " " + std::string(kUninstallSwitch.name);
    if (quiet) command += " " + std::string(kVerySilentSwitch.name) + " " + std::string(kSuppressBoxesSwitch.name);
    return command;
}

std::uint32_t EstimatedSizeKb() {
    // Adding 1023 before the division rounds up: 2049 bytes give 3072 / 1024 = 3, while 2048 give
    // 3071 / 1024 = 2.
    const std::uint64_t bytes = kPictureCount * kPictureFileSize + kGroupCount * kGroupListSize;
    return static_cast<std::uint32_t>((bytes + 1023) / 1024);
}

std::vector<RegistryItem> EntryValues(const std::string& picturesFolder, const std::string& copyPath,
                                      const std::string& today) {
    return {
        Text("DisplayName", SETUP_PRODUCT_NAME),
        Text("DisplayVersion", SETUP_VERSION_SHOWN),
        Text("Publisher", SETUP_COMPANY),
        Text("URLInfoAbout", SETUP_WEB_ADDRESS),
        Text("InstallLocation", picturesFolder),
        Text("InstallDate", today),
        Number("EstimatedSize", EstimatedSizeKb()),
        Text("DisplayIcon", Quoted(copyPath) + ",0"),
        Number("NoModify", 1),
        Number("NoRepair", 1),
        Text("UninstallString", UninstallCommand(copyPath, false)),
        Text("QuietUninstallString", UninstallCommand(copyPath, true)),
    };
}

bool ReadInstallLocation(Registry& registry, std::string& folder) {
    const std::unique_ptr<RegistryKey> key = registry.OpenCurrentUserKey(kUninstallKeyPath);
    RegistryValue value;
    // On every false return folder keeps what the caller had in it.
    if (!key || !key->QueryValue("InstallLocation", 64 * 1024, value) || !value.text) return false;
    std::string text(value.data.begin(), value.data.end());
    // Registry text may carry its terminator in the data; the text ends at the first NUL, or is
    // taken whole when there is none.
    text = text.substr(0, text.find('\0'));
    if (text.empty()) return false;
    folder = text;
    return true;
}

namespace {

// Reads until count bytes or the end: fewer only at the end. 0 or the system's code.
std::uint32_t ReadFull(ReadableFile& file, char* into, std::size_t count, std::size_t& got) {
    // A single read may bring less than was asked for, so parts are added up until count is
    // reached or a read brings nothing.
    got = 0;
    while (got < count) {
        std::size_t part = 0;
        if (const std::uint32_t code = file.Read(into + got, count - got, part)) return code;
        if (part == 0) break;
        got += part;
    }
    return 0;
}

// Whether copy holds the program's bytes to their end, the first read of which (got bytes) is at
// the start of buffer; a read that fails counts as different.
bool SameBytes(ReadableFile& program, std::size_t got, ReadableFile& copy, std::vector<char>& buffer) {
    // buffer must hold two chunks: the program's bytes in the first half, the copy's in the
    // second.
    char* const ours = buffer.data();
    char* const theirs = ours + kCopyChunk;
    for (;;) {
        std::size_t had = 0;
        // Both sides are read in full chunks, so differing counts mean differing lengths. A 600 KB
        // program compares as 256, 256 and 88 KB, then 0 on both sides, which is the only way to
        // true.
        if (ReadFull(copy, theirs, kCopyChunk, had) || had != got) return false;
        if (got == 0) return true;
        if (std::memcmp(ours, theirs, got) != 0 || ReadFull(program, ours, kCopyChunk, got)) return false;
    }
}

}  // namespace

CopyResult PutProgramCopy(Files& files, const ProgramPlaces& places, std::uint32_t& code) {
    // Preset for the two cases where no read takes place: no folder for the copy, or a program
    // file that does not open.
    code = kNotFoundError;
    const std::string folder = ProgramCopyFolder(places);
    std::unique_ptr<ReadableFile> program = folder.empty() ? nullptr : files.OpenForRead(places.self.c_str());
    std::vector<char> buffer(2 * kCopyChunk);
    std::size_t first = 0;
    if (!program || (code = ReadFull(*program, buffer.data(), kCopyChunk, first)) || first == 0) {
        // An empty program file reads without error, so the code is still 0 here and needs a value
        // that tells failure.
        if (!code) code = kNotFoundError;
        return CopyResult::Failed;
    }
    code = 0;
    const std::string path = ProgramCopyPath(places);
    std::unique_ptr<ReadableFile> existing = files.OpenForRead(path.c_str());
    if (existing && SameBytes(*program, first, *existing, buffer)) return CopyResult::AlreadyThere;
    // The old copy is closed before its path is written again.
    existing.reset();
    // The parent "Programs" folder is made first, as the copy's own folder lies inside it.
    const std::string programs = folder.substr(0, folder.find_last_of('\\'));
    if ((code = files.MakeFolder(programs.c_str())) || (code = files.MakeFolder(folder.c_str()))) return CopyResult::Failed;
    // Held as the pictures folder is, so a killed run's new copy goes and no other run's does.
    const HeldFolder held = files.HoldFolder(folder.c_str(), {});
    if ((code = held.error)) return CopyResult::Failed;
    files.RemoveLeftovers(folder.c_str(), kNewFilePrefix, CopyFolderLeftovers());
    // The comparison has already read part or all of the program, so going on with the same reader
    // would lose the beginning.
    program = files.OpenForRead(places.self.c_str());  // from its start again
    if (!program) {
        code = kNotFoundError;
        return CopyResult::Failed;
    }
    const PutResult put = PutFileWhole(files, path, [&](WritableFile& file) {
        for (;;) {
            std::size_t got = 0;
            if (const std::uint32_t failed = ReadFull(*program, buffer.data(), kCopyChunk, got)) return failed;
            // The unsigned 0u gives this return the same type as the codes above and below, which
            // the lambda's deduced return type requires.
            if (got == 0) return 0u;
            if (const std::uint32_t failed = file.Write(buffer.data(), got)) return failed;
        }
    });
    code = put.code;
    return put.stage == PutStage::Done ? CopyResult::Written : CopyResult::Failed;
}

bool RemoveProgramCopy(Files& files, const ProgramPlaces& places) {
    const std::string folder = ProgramCopyFolder(places);
    // With no known folder PutProgramCopy cannot have written a copy, so this counts as removed.
    if (folder.empty()) return true;
    const std::string path = ProgramCopyPath(places);
    const HeldFolder held = files.HoldFolder(folder.c_str(), {});
    if (held.error) return false;
    files.RemoveLeftovers(folder.c_str(), kNewFilePrefix, CopyFolderLeftovers());
    // A copy that is already gone is no failure; one that cannot be removed ends here, with its
    // folder left alone.
    if (files.Exists(path.c_str()) && RemoveName(files, path) != 0) return false;
    // The result is not looked at: a folder that stays, for example because it holds other files,
    // still leaves the removal a success.
    if (files.Exists(folder.c_str())) files.RemoveEmptyFolder(folder.c_str());
    return true;
}
