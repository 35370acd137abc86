/*
 * Puts files in the pictures folder so that a name never holds a half-written one. The bytes go
 * into a new tagged file beside the target, which is closed and then moved over it;
 * WritePicturesFolderFile turns the stage reached into a record, a skip or a FileError.
 * IsOwnNewFileName reads back the names that NewFileBeside and LeftoverStandInName build, to know
 * the leftovers of a killed run, so the three must change together.
 */
#include "install/PicturesFolderFile.h"

#include "install/FileError.h"
#include "install/InstallPlan.h"
#include "install/NumberText.h"

namespace {

constexpr int kNewNameTries = 4;  // a tag is fresh at each try: a taken name is someone else's
constexpr int kListNameEnding = 8;  // every list file's name ends in "08", after its list number

// A new file of this run's own beside path, its path in newPath. Whatever holds a name already
// is not opened, followed or removed: another name is tried.
OpenedFile CreateNewFile(Files& files, const std::string& path, std::string& newPath) {
    OpenedFile made;
    for (int attempt = 0; attempt < kNewNameTries; ++attempt) {
        newPath = NewFileBeside(path, files.NewNameTag());
        made = files.CreateNewForWrite(newPath.c_str());
        // Only a taken name is worth another tag; other errors end the tries at once. After a
        // failure newPath may name someone else's file, so callers must look at made.file before
        // they remove anything.
        if (made.file || made.error != kNameTakenError) break;
    }
    return made;
}

}  // namespace

// A picture's name brings a second backslash, so its path has two in a row; NewFileBeside allows
// for that.
std::string PicturesFolderPath(const ProbeFindings& found, const char* name) {
    return found.picturesFolder + "\\" + name;
}

std::string PictureFileName(const std::string& numberText) { return "\\pi" + numberText + "tamo"; }

std::string GroupListFileName(int listNumber) {
    return "c" + FormatNumber2(listNumber) + FormatNumber2(kListNameEnding) + ".txt";
}

// Built from the same plan and name functions as the run itself, so a change to the plan also
// changes which leftovers are recognised.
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

std::string NewFileBeside(const std::string& path, const std::string& tag) {
    const std::string prefix = kNewFilePrefix + tag + "-";
    const std::size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos) return prefix + path;
    // A picture's name brings its own backslash: the folder ends before the run of them.
    const std::size_t folderEnd = path.find_last_not_of('\\', slash);
    // With tag 1a-2b, D:\T\\pi0849tamo has the folder D:\T and becomes
    // D:\T\~tamo-new-1a-2b-pi0849tamo. A path with nothing but backslashes before the name gets an
    // empty folder, and so one leading backslash.
    const std::string folder = folderEnd == std::string::npos ? std::string() : path.substr(0, folderEnd + 1);
    return folder + "\\" + prefix + path.substr(slash + 1);
}

std::string LeftoverStandInName(const std::string& tag) { return kNewFilePrefix + tag + "-leftover"; }

namespace {

// Folds A to Z only, which is enough because the program's own file names are plain ASCII.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares the whole rest of a, from the given place, with b. The callers keep from within a's
// length, as the subtraction is unsigned.
bool SameName(const std::string& a, std::size_t from, const std::string& b) {
    if (a.size() - from != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (LowerAscii(a[from + i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool IsHexDigit(char c) {
    const char lower = LowerAscii(c);
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
}

// The end of a run of hex digits that begins at from, or from when there is none.
std::size_t HexEnd(const std::string& text, std::size_t from) {
    while (from < text.size() && IsHexDigit(text[from])) ++from;
    return from;
}

}  // namespace

bool IsOwnNewFileName(const std::string& name, const std::vector<std::string>& names) {
    const std::size_t prefix = sizeof kNewFilePrefix - 1;
    if (name.size() <= prefix || !SameName(name.substr(0, prefix), 0, kNewFilePrefix)) return false;
    const auto isOneOf = [&](std::size_t from) {
        for (const std::string& own : names) {
            if (SameName(name, from, own)) return true;
        }
        return false;
    };
    // Must come before the tag is looked for: in ~tamo-new-c0808.txt the letters c0808 are all hex
    // digits, and the tag test would refuse the name at the dot.
    if (isOneOf(prefix)) return true;  // an earlier version's, which had no tag
    const std::size_t first = HexEnd(name, prefix);
    if (first == prefix || first >= name.size() || name[first] != '-') return false;
    const std::size_t second = HexEnd(name, first + 1);
    if (second == first + 1 || second >= name.size() || name[second] != '-') return false;
    return SameName(name, second + 1, "leftover") || isOneOf(second + 1);
}

std::function<bool(const std::string&)> PicturesFolderLeftovers() {
    std::vector<std::string> names = InstalledFileNames();
    // A folder entry has no leading backslash, so the pictures' names lose theirs; the list names
    // have none and stay as they are.
    for (std::string& name : names) name.erase(0, name.find_first_not_of('\\'));
    // The names are captured by value, since the returned test outlives this function.
    return [names](const std::string& name) { return IsOwnNewFileName(name, names); };
}

PutResult PutFileWhole(Files& files, const std::string& path, const void* data, std::size_t count) {
    return PutFileWhole(files, path, [&](WritableFile& file) { return file.Write(data, count); });
}

PutResult PutFileWhole(Files& files, const std::string& path, const std::function<std::uint32_t(WritableFile&)>& write) {
    std::string newPath;
    OpenedFile made = CreateNewFile(files, path, newPath);
    if (!made.file) return {PutStage::NotCreated, made.error};
    std::uint32_t code = write(*made.file);
    // Remembers that the write went well, so that an error code after this point can only be the
    // close's.
    const bool atClose = code == 0;
    if (atClose) code = made.file->Close();
    if (code) {
        // The file object goes first, because Windows can refuse to delete a file that is still
        // open.
        made.file.reset();
        files.Remove(newPath.c_str());
        return {atClose ? PutStage::CloseFailed : PutStage::WriteFailed, code};
    }
    // Reached only after a good close, so a late write error cannot replace the old file. On
    // success the new file has moved to path and nothing is left to remove.
    if ((code = files.PutInPlace(newPath.c_str(), path.c_str()))) {
        files.Remove(newPath.c_str());
        return {PutStage::NotPlaced, code};
    }
    return {};
}

std::uint32_t RemoveName(Files& files, const std::string& path, const void* restore, std::size_t restoreCount) {
    const PutResult put = PutFileWhole(files, path, "", 0);
    if (put.stage != PutStage::Done) return put.code;
    if (files.Remove(path.c_str())) return 0;
    // The outcome of putting the bytes back is not reported: the caller gets 5 either way.
    if (restore) PutFileWhole(files, path, restore, restoreCount);
    return 5;  // the system's "access denied": Remove tells no code
}

bool WritePicturesFolderFile(const ProbeFindings& found, RunTally& tally, Files& files, const char* name,
                             const void* data, std::size_t count, InstallView& view) {
    const std::string path = PicturesFolderPath(found, name);
    // Set before the attempt, so it names the right file even when this throws.
    tally.lastTriedPath = path;
    const PutResult put = PutFileWhole(files, path, data, count);
    switch (put.stage) {
        case PutStage::Done:
            view.FileAttempted(path, WriteOutcome::Written, 0);
            return true;
        case PutStage::WriteFailed:
        // A failed write or close ends the whole run, whereas a file that could not be made or
        // placed costs only itself and the run goes on.
        case PutStage::CloseFailed:
            throw FileError(path, put.code, files.DescribeError(put.code), put.stage == PutStage::CloseFailed);
        case PutStage::NotCreated:
        case PutStage::NotPlaced:
            break;
    }
    view.FileAttempted(path, WriteOutcome::Skipped, put.code);
    return false;
}
