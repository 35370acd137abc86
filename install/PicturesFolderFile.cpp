#include "install/PicturesFolderFile.h"

#include "install/FileError.h"

namespace {

[[noreturn]] void Fail(Files& files, OpenedFile& target, const std::string& path, std::uint32_t code,
                       bool atClose) {
    if (target.created) {
        target.file.reset();  // closes it, so that it can be removed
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
    OpenedFile target = files.OpenOrCreateForWrite(path.c_str());
    if (!target.file) {
        view.FileAttempted(path, WriteOutcome::Skipped, target.error);
        return false;
    }
    if (const std::uint32_t code = target.file->Write(data, count)) {
        Fail(files, target, path, code, false);
    }
    if (const std::uint32_t code = target.file->Close()) {
        Fail(files, target, path, code, true);
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
