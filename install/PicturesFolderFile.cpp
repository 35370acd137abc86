#include "install/PicturesFolderFile.h"

#include "install/FileError.h"

namespace {

// The file an open produced, and whether it was created by this write.
struct OpenedForWrite {
    OpenedFile opened;
    bool created = false;
};

OpenedForWrite OpenForWrite(Files& files, const std::string& path) {
    OpenedForWrite result;
    result.opened = files.OpenExistingForWrite(path.c_str());
    if (!result.opened.file) {
        result.opened = files.CreateForWrite(path.c_str());
        result.created = result.opened.file != nullptr;
    }
    return result;
}

// Closes the file; one that this write created is removed, so no partial file is left.
void Discard(Files& files, OpenedForWrite& target, const std::string& path) {
    target.opened.file.reset();
    if (target.created) files.Remove(path.c_str());
}

[[noreturn]] void Fail(Files& files, OpenedForWrite& target, const std::string& path, std::uint32_t code,
                       bool atClose) {
    Discard(files, target, path);
    throw FileError(path, code, files.DescribeError(code), atClose);
}

}  // namespace

std::string PicturesFolderPath(const SetupStateRecord& state, const char* name) {
    return state.picturesFolder + "\\" + name;
}

bool WritePicturesFolderFile(SetupStateRecord& state, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(state, name);
    state.pathBuffer = path;
    OpenedForWrite target = OpenForWrite(files, path);
    if (!target.opened.file) {
        view.FileAttempted(path, WriteOutcome::Skipped, target.opened.error);
        return false;
    }
    if (const std::uint32_t code = target.opened.file->Write(data, count)) {
        Fail(files, target, path, code, false);
    }
    // A file that keeps an older file's tail is not the file written.
    if (const std::uint32_t code = target.opened.file->EndHere()) {
        Discard(files, target, path);
        view.FileAttempted(path, WriteOutcome::Skipped, code);
        return false;
    }
    if (const std::uint32_t code = target.opened.file->Close()) {
        Fail(files, target, path, code, true);
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
