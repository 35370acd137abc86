#include "install/ProductEntry.h"

#include "core/PlanSize.h"
#include "core/Switches.h"
#include "install/ConvertPicture.h"
#include "install/InstallRun.h"
#include "install/PicturesFolderFile.h"

namespace {

RegistryItem Text(const char* name, std::string text) { return {name, std::move(text)}; }
RegistryItem Number(const char* name, std::uint32_t number) { return {name, {}, true, number}; }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

std::string ProgramCopyFolder(const ProgramPlaces& places) {
    if (places.localAppData.empty()) return {};
    return places.localAppData + "\\Programs\\" SETUP_PRODUCT_NAME;
}

std::string ProgramCopyPath(const ProgramPlaces& places) {
    const std::string folder = ProgramCopyFolder(places);
    return folder.empty() ? folder : folder + "\\" SETUP_PROGRAM_FILE;
}

// The quiet one adds no window and no box.
std::string UninstallCommand(const std::string& copyPath, bool quiet) {
    std::string command = Quoted(copyPath) + " " + std::string(kUninstallSwitch.name);
    if (quiet) command += " " + std::string(kVerySilentSwitch.name) + " " + std::string(kSuppressBoxesSwitch.name);
    return command;
}

std::uint32_t EstimatedSizeKb() {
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
    if (!key || !key->QueryValue("InstallLocation", 64 * 1024, value) || !value.text) return false;
    std::string text(value.data.begin(), value.data.end());
    text = text.substr(0, text.find('\0'));
    if (text.empty()) return false;
    folder = text;
    return true;
}

CopyResult PutProgramCopy(Files& files, const ProgramPlaces& places, std::uint32_t& code) {
    code = 0;
    const std::string folder = ProgramCopyFolder(places);
    std::string program;
    // A read that fills the buffer may have left some of the file: no copy is better than half.
    if (folder.empty() || !files.ReadHead(places.self.c_str(), kLargestProgram, program) || program.empty() ||
        program.size() >= kLargestProgram) {
        code = 2;  // the system's "cannot find the file"
        return CopyResult::Failed;
    }
    const std::string path = ProgramCopyPath(places);
    std::string existing;
    // One byte more, so that a longer file never reads as equal.
    if (files.ReadHead(path.c_str(), program.size() + 1, existing) && existing == program) {
        return CopyResult::AlreadyThere;
    }
    const std::string programs = folder.substr(0, folder.find_last_of('\\'));
    if ((code = files.MakeFolder(programs.c_str())) || (code = files.MakeFolder(folder.c_str()))) return CopyResult::Failed;
    // Held as the pictures folder is, so a killed run's new copy goes and no other run's does.
    const HeldFolder held = files.HoldFolder(folder.c_str());
    if ((code = held.error)) return CopyResult::Failed;
    files.RemoveLeftovers(folder.c_str(), kNewFilePrefix);
    const PutResult put = PutFileWhole(files, path, program.data(), program.size());
    code = put.code;
    return put.stage == PutStage::Done ? CopyResult::Written : CopyResult::Failed;
}

bool RemoveProgramCopy(Files& files, const ProgramPlaces& places) {
    const std::string folder = ProgramCopyFolder(places);
    if (folder.empty()) return true;
    const std::string path = ProgramCopyPath(places);
    const HeldFolder held = files.HoldFolder(folder.c_str());
    if (held.error) return false;
    files.RemoveLeftovers(folder.c_str(), kNewFilePrefix);
    if (files.Exists(path.c_str()) && RemoveName(files, path) != 0) return false;
    if (files.Exists(folder.c_str())) files.RemoveEmptyFolder(folder.c_str());
    return true;
}
