#include "install/PicturesFolderFile.h"

#include "install/FileError.h"
#include "core/FixedText.h"

namespace {

// The system's code for a path too long for its buffer.
constexpr std::uint32_t kPathTooLongError = 206;

// The file an open produced, and whether it was created by this write.
struct OpenedForWrite {
    OpenedFile opened;
    bool created = false;
};

OpenedForWrite OpenForWrite(Files& files, const char* path) {
    OpenedForWrite result;
    result.opened = files.OpenExistingForWrite(path);
    if (!result.opened.file) {
        result.opened = files.CreateForWrite(path);
        result.created = result.opened.file != nullptr;
    }
    return result;
}

[[noreturn]] void Fail(Files& files, OpenedForWrite& target, const char* path, std::uint32_t code) {
    if (target.created) {
        target.opened.file.reset();  // closes it, so that it can be removed
        files.Remove(path);
    }
    throw FileError(path, code, files.DescribeError(code));
}

}  // namespace

std::string PicturesFolderPath(const SetupStateRecord& state, const char* name) {
    const std::size_t length = TextLength(state.picturesFolder, sizeof state.picturesFolder);
    return std::string(state.picturesFolder, length) + "\\" + name;
}

bool WritePicturesFolderFile(SetupStateRecord& state, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(state, name);
    if (!CopyText(path, state.pathBuffer, sizeof state.pathBuffer)) {
        view.FileAttempted(path, WriteOutcome::Skipped, kPathTooLongError);
        return false;
    }

    OpenedForWrite target = OpenForWrite(files, state.pathBuffer);
    if (!target.opened.file) {
        view.FileAttempted(path, WriteOutcome::Skipped, target.opened.error);
        return false;
    }
    if (const std::uint32_t code = target.opened.file->Write(data, count)) {
        Fail(files, target, state.pathBuffer, code);
    }
    if (const std::uint32_t code = target.opened.file->Close()) {
        Fail(files, target, state.pathBuffer, code);
    }
    view.FileAttempted(path, WriteOutcome::Written, 0);
    return true;
}
