#include "install/PicturesFolderFile.h"

#include "install/FileError.h"

namespace {

// Closes the file; one that this write created is removed, so no partial file is left.
void Discard(Files& files, OpenedFile& target, const std::string& path) {
    target.file.reset();
    if (target.created) files.Remove(path.c_str());
}

[[noreturn]] void Fail(Files& files, OpenedFile& target, const std::string& path, std::uint32_t code,
                       bool atClose) {
    Discard(files, target, path);
    throw FileError(path, code, files.DescribeError(code), atClose);
}

}  // namespace

std::string PicturesFolderPath(const ProbeFindings& found, const char* name) {
    return found.picturesFolder + "\\" + name;
}

bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(found, name);
    tally.pathBuffer = path;
    OpenedFile target = files.OpenOrCreateForWrite(path.c_str());
    if (!target.file) {
        view.FileAttempted(path, WriteOutcome::Skipped, target.error);
        return false;
    }
    if (const std::uint32_t code = target.file->Write(data, count)) {
        Fail(files, target, path, code, false);
    }
    // A file that keeps an older file's tail is not the file written; one just made has none.
    if (const std::uint32_t code = target.created ? 0 : target.file->EndHere()) {
        Discard(files, target, path);
        view.FileAttempted(path, WriteOutcome::Skipped, code);
        return false;
    }
    if (const std::uint32_t code = target.file->Close()) {
        Fail(files, target, path, code, true);
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
