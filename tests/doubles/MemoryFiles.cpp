/*
 * Keeps files as byte strings in an ordered map, under a key that Key() makes from the path, so
 * that different spellings of a path meet in one entry. Writers work directly on an entry's bytes,
 * while readers get their own copy. Folders are a separate set that only MakeFolder fills, and a
 * file can be created without its folder being there. Locked entries exist but refuse to be read
 * or removed.
 */
#include "doubles/MemoryFiles.h"

#include <cstring>
#include <iterator>
#include <memory>

namespace {

constexpr std::uint32_t kFileNotFound = 2;
constexpr std::uint32_t kAccessDenied = 5;

// Writes land in the entry's bytes from offset 0 on, as a file written from its first byte.
class MemoryWritableFile : public WritableFile {
public:
    // Refers to the string inside the map entry. Adding other entries leaves it valid, but
    // removing or moving this one does not, so writing must be over before Remove or PutInPlace.
    explicit MemoryWritableFile(std::string& bytes) : bytes_(bytes) {}

    std::uint32_t Write(const void* data, std::size_t count) override {
        // Grows the file only past its end: at position 4 with 3 bytes to write, a 4-byte file
        // becomes 7 bytes long.
        if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
        if (count > 0) std::memcpy(&bytes_[position_], data, count);
        position_ += count;
        return 0;
    }
    std::uint32_t Close() override { return 0; }

private:
    std::string& bytes_;
    std::size_t position_ = 0;
};

}  // namespace

// "C:/Game//Tamo.EXE" becomes "c:\game\tamo.exe". A separator at the end is kept, so "game\" and
// "game" are two keys. Bytes outside A to Z pass unchanged.
std::string MemoryFiles::Key(const std::string& path) {
    std::string key;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!key.empty() && key.back() == '\\') continue;
            key += '\\';
        } else if (c >= 'A' && c <= 'Z') {
            key += static_cast<char>(c - 'A' + 'a');
        } else {
            key += c;
        }
    }
    return key;
}

void MemoryFiles::Add(const std::string& path, const std::string& bytes) { files_[Key(path)] = {bytes, false}; }

void MemoryFiles::AddLocked(const std::string& path) { files_[Key(path)] = {std::string(), true}; }

bool MemoryFiles::Has(const std::string& path) const { return files_.count(Key(path)) != 0; }

const std::string& MemoryFiles::Bytes(const std::string& path) const {
    // Static because the result is a reference, which has to stay valid after the call.
    static const std::string none;
    const auto found = files_.find(Key(path));
    return found == files_.end() ? none : found->second.bytes;
}

bool MemoryFiles::ReadHead(const char* path, std::size_t count, std::string& out) {
    reads.emplace_back(path);
    const auto found = files_.find(Key(path));
    if (found == files_.end() || found->second.locked) return false;
    // A file shorter than count gives all it has. On failure out keeps its old content.
    out = found->second.bytes.substr(0, count);
    return true;
}

namespace {

class MemoryReadableFile : public ReadableFile {
public:
    explicit MemoryReadableFile(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint32_t Read(void* bytes, std::size_t count, std::size_t& got) override {
        // At the end copy() gives 0 bytes, which tells the caller to stop: 5 bytes read 4 at a
        // time give 4, 1 and 0.
        got = bytes_.copy(static_cast<char*>(bytes), count, at_);
        at_ += got;
        return 0;
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<ReadableFile> MemoryFiles::OpenForRead(const char* path) {
    reads.emplace_back(path);
    const auto found = files_.find(Key(path));
    if (found == files_.end() || found->second.locked) return nullptr;
    return std::make_unique<MemoryReadableFile>(found->second.bytes);
}

OpenedFile MemoryFiles::CreateNewForWrite(const char* path) {
    OpenedFile opened;
    // emplace changes nothing when the key is there, so an existing file, locked or not, keeps its
    // bytes and the caller gets kNameTakenError.
    const auto made = files_.emplace(Key(path), Entry{});
    if (!made.second) {
        opened.error = kNameTakenError;
        return opened;
    }
    opened.file = std::make_unique<MemoryWritableFile>(made.first->second.bytes);
    return opened;
}

std::uint32_t MemoryFiles::PutInPlace(const char* from, const char* to) {
    const auto source = files_.find(Key(from));
    if (source == files_.end()) return kFileNotFound;
    const auto target = files_.find(Key(to));
    if (target != files_.end() && target->second.locked) return kAccessDenied;
    // The entry is taken out before its node is erased, and stored last, so an existing target is
    // replaced whole.
    Entry moved = std::move(source->second);
    files_.erase(source);
    files_[Key(to)] = std::move(moved);
    return 0;
}

bool MemoryFiles::Remove(const char* path) {
    const auto found = files_.find(Key(path));
    if (found == files_.end() || found->second.locked) return false;
    files_.erase(found);
    return true;
}
// Every name is looked at: isLeftover alone decides.
void MemoryFiles::RemoveLeftovers(const char* folder, const char*, const std::function<bool(const std::string&)>& isLeftover) {
    // The map is sorted, so the folder's files stand together from lower_bound on, and the loop
    // ends at the first key without this start. The names passed to isLeftover come from keys and
    // are therefore in lower case.
    const std::string start = Key(std::string(folder) + "\\");
    for (auto file = files_.lower_bound(start); file != files_.end() && file->first.rfind(start, 0) == 0;) {
        const std::string name = file->first.substr(start.size());
        const bool leftover = name.find('\\') == std::string::npos && isLeftover(name) && !file->second.locked;
        // An erased iterator can't be advanced, so erase() supplies the next one.
        file = leftover ? files_.erase(file) : std::next(file);
    }
}

bool MemoryFiles::Exists(const char* path) { return files_.count(Key(path)) != 0 || folders_.count(Key(path)) != 0; }

std::uint32_t MemoryFiles::MakeFolder(const char* path) {
    // Only a file blocks the name; making a folder that is already there succeeds.
    if (files_.count(Key(path)) != 0) return kNameTakenError;
    folders_.insert(Key(path));
    return 0;
}

bool MemoryFiles::RemoveEmptyFolder(const char* path) {
    const std::string folder = Key(path);
    if (folders_.count(folder) == 0) return false;
    // The added backslash keeps a file in "game2" from counting as content of "game".
    const auto next = files_.lower_bound(folder + "\\");
    if (next != files_.end() && next->first.rfind(folder + "\\", 0) == 0) return false;
    folders_.erase(folder);
    return true;
}

std::string MemoryFiles::DescribeError(std::uint32_t error) {
    switch (error) {
    case kFileNotFound: return "The system cannot find the file specified.";
    case kAccessDenied: return "Access is denied.";
    default: return "Error " + std::to_string(error) + ".";
    }
}
