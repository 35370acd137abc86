#include "install/PicturesFolderFile.h"

#include "install/FileError.h"
#include "install/InstallPlan.h"
#include "install/NumberText.h"

namespace {

constexpr int kNewNameTries = 4;  // a tag is fresh at each try: a taken name is someone else's
constexpr int kListNameEnding = 8;  // every list file's name ends in "08", after its list number

std::string BareName(const char* name) {
    while (*name == '\\') ++name;
    return name;
}

// A new file of this run's own, its path in newPath. Whatever holds a name already is not
// opened, followed or removed: another name is tried.
OpenedFile CreateNewFile(const ProbeFindings& found, Files& files, const char* name, std::string& newPath) {
    OpenedFile made;
    for (int attempt = 0; attempt < kNewNameTries; ++attempt) {
        newPath = NewFilePath(found, files.NewNameTag(), name);
        made = files.CreateNewForWrite(newPath.c_str());
        if (made.file || made.error != kNameTakenError) break;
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

std::string NewFilePath(const ProbeFindings& found, const std::string& tag, const char* name) {
    return PicturesFolderPath(found, (kNewFilePrefix + tag + "-" + BareName(name)).c_str());
}

bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(found, name);
    tally.pathBuffer = path;
    std::string newPath;
    OpenedFile made = CreateNewFile(found, files, name, newPath);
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
