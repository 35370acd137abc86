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

[[noreturn]] void Fail(Files& files, OpenedForWrite& target, const std::string& path, std::uint32_t code,
                       bool atClose) {
    if (target.created) {
        target.opened.file.reset();  // closes it, so that it can be removed
        files.Remove(path.c_str());
    }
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
    if (const std::uint32_t code = target.opened.file->Close()) {
        Fail(files, target, path, code, true);
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
