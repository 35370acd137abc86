/*
 * Wraps other files and makes chosen calls fail, so that error paths can be tested without a
 * broken disk. Calls are counted in the FaultyFiles object before they are passed on, and the call
 * whose number matches gets failCode instead of its normal result. Files it creates are wrapped
 * too, and they count their writes and closes in that same object, which therefore has to outlive
 * them.
 */
#include "doubles/FaultyFiles.h"

#include <memory>

namespace {

constexpr std::uint32_t kAccessDenied = 5;

// A failing write writes nothing; a failing close still closes the file.
class FaultyWritableFile : public WritableFile {
public:
    FaultyWritableFile(std::unique_ptr<WritableFile> inner, FaultyFiles& files)
        : inner_(std::move(inner)), files_(files) {}

    std::uint32_t Write(const void* data, std::size_t count) override {
        // The count runs across files: with failWrite 3, two writes to one file and one to the
        // next make the last fail.
        if (++files_.writes == files_.failWrite) return files_.failCode;
        return inner_->Write(data, count);
    }
    std::uint32_t Close() override {
        const std::uint32_t result = inner_->Close();
        if (++files_.closes == files_.failClose) return files_.failCode;
        return result;
    }

private:
    std::unique_ptr<WritableFile> inner_;
    FaultyFiles& files_;
};

}  // namespace

// The match is on plain text at the end of the path, case included: "a.txt" also refuses
// "data.txt".
bool FaultyFiles::Refused(const char* path) const {
    const std::string text(path);
    for (const std::string& name : refused) {
        if (text.size() >= name.size() && text.compare(text.size() - name.size(), name.size(), name) == 0) {
            return true;
        }
    }
    return false;
}

bool FaultyFiles::ReadHead(const char* path, std::size_t count, std::string& out) {
    return inner_.ReadHead(path, count, out);
}

std::unique_ptr<ReadableFile> FaultyFiles::OpenForRead(const char* path) { return inner_.OpenForRead(path); }

OpenedFile FaultyFiles::CreateNewForWrite(const char* path) {
    // Counted before the refusal check, so a refused create uses up a number as well.
    if (++creates == failCreate) return {nullptr, failCode};
    if (Refused(path)) return {nullptr, kAccessDenied};
    OpenedFile opened = inner_.CreateNewForWrite(path);
    if (opened.file) opened.file = std::make_unique<FaultyWritableFile>(std::move(opened.file), *this);
    return opened;
}

// A failing put in place moves nothing.
std::uint32_t FaultyFiles::PutInPlace(const char* from, const char* to) {
    if (++puts == failPut) return failCode;
    if (Refused(to)) return kAccessDenied;
    return inner_.PutInPlace(from, to);
}

// The picked call stops at the first operand, so the inner files are not asked and the file stays.
bool FaultyFiles::Remove(const char* path) { return ++removes != failRemove && inner_.Remove(path); }
bool FaultyFiles::Exists(const char* path) { return inner_.Exists(path); }
std::uint32_t FaultyFiles::MakeFolder(const char* path) { return inner_.MakeFolder(path); }
bool FaultyFiles::RemoveEmptyFolder(const char* path) { return inner_.RemoveEmptyFolder(path); }

std::string FaultyFiles::NewNameTag() { return tagsGiven < tags.size() ? tags[tagsGiven++] : inner_.NewNameTag(); }

HeldFolder FaultyFiles::HoldFolder(const char* folder, const std::function<void()>& meanwhile) {
    answeredWhileHeld = static_cast<bool>(meanwhile);
    // The callback runs here, in the caller's thread, before either outcome. An empty one is
    // skipped, since calling an empty std::function throws.
    for (int slice = 0; slice < holdWaitSlices && meanwhile; ++slice) meanwhile();
    if (holdTimesOut) return {nullptr, kWaitTimedOutError};
    return inner_.HoldFolder(folder, meanwhile);
}

void FaultyFiles::RemoveLeftovers(const char* folder, const char* prefix,
                                  const std::function<bool(const std::string&)>& isLeftover) {
    inner_.RemoveLeftovers(folder, prefix, isLeftover);
}

std::string FaultyFiles::DescribeError(std::uint32_t error) { return inner_.DescribeError(error); }
