#include "install/PicturesFolderFile.h"

#include "install/FileError.h"
#include "install/InstallPlan.h"
#include "install/NumberText.h"

namespace {

constexpr char kNewFilePrefix[] = "~tamo-new-";
constexpr int kListNameEnding = 8;  // every list file's name ends in "08", after its list number

std::string BareName(const char* name) {
    while (*name == '\\') ++name;
    return name;
}

OpenedFile CreateNewFile(Files& files, const std::string& path) {
    OpenedFile made = files.CreateNewForWrite(path.c_str());
    // A killed run's leftover; the next create takes the name if nothing else has it.
    if (!made.file && made.error == kNameTakenError && files.Remove(path.c_str())) {
        made = files.CreateNewForWrite(path.c_str());
    }
    return made;
}

}  // namespace

std::string PicturesFolderPath(const ProbeFindings& found, const char* name) {
    return found.picturesFolder + "\\" + name;
}

std::string PictureFileName(const std::string& numberText) { return "\\pi" + numberText + "tamo"; }

std::string GroupListFileName(int listNumber) {
    return "c" + FormatNumber2(listNumber) + FormatNumber2(kListNameEnding) + ".txt";
}

std::vector<std::string> InstalledFileNames() {
    std::vector<std::string> names;
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        names.push_back(PictureFileName(FormatNumber4(kInstallPlan[step].picture)));
        if ((step + 1) % kPicturesPerGroup == 0) {
            names.push_back(GroupListFileName(GroupListNumber(kInstallPlan[step].group)));
        }
    }
    return names;
}

std::string NewFilePath(const ProbeFindings& found, const char* name) {
    return PicturesFolderPath(found, (kNewFilePrefix + BareName(name)).c_str());
}

bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(found, name);
    const std::string newPath = NewFilePath(found, name);
    tally.lastTriedPath = path;
    OpenedFile made = CreateNewFile(files, newPath);
    if (!made.file) {
        view.FileAttempted(path, WriteOutcome::Skipped, made.error);
        return false;
    }
    std::uint32_t code = made.file->Write(data, count);
    const bool atClose = code == 0;
    if (atClose) code = made.file->Close();
    if (code) {
        made.file.reset();
        files.Remove(newPath.c_str());
        throw FileError(path, code, files.DescribeError(code), atClose);
    }
    if ((code = files.PutInPlace(newPath.c_str(), path.c_str()))) {
        files.Remove(newPath.c_str());
        view.FileAttempted(path, WriteOutcome::Skipped, code);
        return false;
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
