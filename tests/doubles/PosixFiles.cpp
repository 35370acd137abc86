/*
 * Carries out file calls on the real disk through POSIX, while taking paths and returning error
 * codes in the Windows manner. Paths have their backslashes turned to slashes and are checked
 * against the tests' temporary folders: a change outside them throws, and a read or an existence
 * check finds nothing there. Failures are read from errno and go through WindowsCode. Open files
 * own their descriptors and close them when destroyed.
 */
#include "doubles/PosixFiles.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "doubles/TempFolder.h"

namespace {

// Several errno values share one code, and those without a case become 31. It has to be given
// errno before another system call can change it.
std::uint32_t WindowsCode(int error) {
    switch (error) {
    case ENOENT: return 2;
    case EEXIST: return kNameTakenError;
    case ENOTDIR: return 3;
    case EACCES: case EPERM: case EROFS: case EISDIR: return 5;
    case ENOSPC: case EDQUOT: return 112;
    default: return 31;
    }
}

class PosixWritableFile : public WritableFile {
public:
    explicit PosixWritableFile(int fd) : fd_(fd) {}
    // Closes a file whose Close was never called. Copying is deleted below because two owners
    // would close the same descriptor.
    ~PosixWritableFile() override { if (fd_ >= 0) ::close(fd_); }
    PosixWritableFile(const PosixWritableFile&) = delete;
    PosixWritableFile& operator=(const PosixWritableFile&) = delete;

    std::uint32_t Write(const void* data, std::size_t count) override {
        const char* bytes = static_cast<const char*>(data);
        // write() may take only part of the data: if 4 of 10 bytes go out, the next round sends
        // the other 6. A signal that interrupts it just repeats the round.
        while (count > 0) {
            const ssize_t written = ::write(fd_, bytes, count);
            if (written < 0) {
                if (errno == EINTR) continue;
                return WindowsCode(errno);
            }
            // Without progress the loop would never end, so this is reported as a full disk.
            if (written == 0) return 112;
            bytes += written;
            count -= static_cast<std::size_t>(written);
        }
        return 0;
    }

    std::uint32_t Close() override {
        const int fd = fd_;
        // Cleared before closing, so the destructor doesn't close the number again, even if
        // close() fails; by then it could belong to another file.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : WindowsCode(errno);
    }

private:
    int fd_;
};

// The program joins paths with backslashes; here they name POSIX folders.
std::string NativePath(const char* path) {
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

// A path the double may change: one inside a test's own temporary folder.
std::string WritablePath(const char* path) {
    std::string native = NativePath(path);
    // Throws instead of returning an error code, so that a stray path can't pass for an ordinary
    // file failure the program handles.
    if (!TempFolder::Holds(native)) throw std::logic_error(std::string("a test's file outside its temporary folder: ") + path);
    return native;
}

OpenedFile Open(const char* path, int flags) {
    OpenedFile opened;
    const int fd = ::open(WritablePath(path).c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        opened.error = WindowsCode(errno);
        return opened;
    }
    opened.file = std::make_unique<PosixWritableFile>(fd);
    return opened;
}

}  // namespace

namespace {

class PosixReadableFile : public ReadableFile {
public:
    explicit PosixReadableFile(int fd) : fd_(fd) {}
    ~PosixReadableFile() override { ::close(fd_); }
    std::uint32_t Read(void* bytes, std::size_t count, std::size_t& got) override {
        ssize_t n;
        do n = ::read(fd_, bytes, count); while (n < 0 && errno == EINTR);
        // At the end of the file got is 0 and the result is 0; an error also sets got to 0 but
        // returns a code.
        got = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n < 0 ? 30u : 0u;  // the system's "cannot read from the device"
    }

private:
    int fd_;
};

// A regular file's descriptor in the test's folder, with its size; -1 otherwise.
int OpenRegular(const char* path, std::size_t& size) {
    // Elsewhere is missing, whatever the machine holds there.
    if (!TempFolder::Holds(NativePath(path))) return -1;
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    // open() also succeeds on a folder when only reading, so the type is checked here. Asking the
    // descriptor, not the path, makes sure that the file checked is the one read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

}  // namespace

std::unique_ptr<ReadableFile> PosixFiles::OpenForRead(const char* path) {
    std::size_t size = 0;
    const int fd = OpenRegular(path, size);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixReadableFile>(fd);
}

bool PosixFiles::ReadHead(const char* path, std::size_t count, std::string& out) {
    std::size_t size = 0;
    const int fd = OpenRegular(path, size);
    if (fd < 0) return false;
    // Bounded by the file's size, so a large count doesn't allocate a large buffer: 1000000 asked
    // of a 5-byte file takes 5.
    std::string bytes(std::min(count, size), '\0');
    count = bytes.size();
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, &bytes[got], count - got);
        if (n < 0 && errno == EINTR) continue;
        // The file can end sooner than its size said; the buffer is then cut to what was read.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    out = bytes;
    return true;
}

// O_EXCL makes open() fail with EEXIST when the name is in use, which becomes kNameTakenError and
// leaves the existing file untouched.
OpenedFile PosixFiles::CreateNewForWrite(const char* path) { return Open(path, O_WRONLY | O_CREAT | O_EXCL); }

// rename() replaces the name itself, as the system's move does.
std::uint32_t PosixFiles::PutInPlace(const char* from, const char* to) {
    struct stat info {};
    const std::string target = WritablePath(to);
    // Checked first because renaming a file onto a folder fails with EISDIR, which WindowsCode
    // would turn into plain access denied.
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kFolderInPlaceError;
    return ::rename(WritablePath(from).c_str(), target.c_str()) == 0 ? 0 : WindowsCode(errno);
}

bool PosixFiles::Remove(const char* path) { return ::unlink(WritablePath(path).c_str()) == 0; }

// The process id keeps test programs running side by side apart, and the counter keeps one
// object's tags apart: 1234-1, then 1234-2.
std::string PosixFiles::NewNameTag() { return std::to_string(::getpid()) + "-" + std::to_string(++tags_); }

// One test at a time writes into a folder: the hold only has to be there.
HeldFolder PosixFiles::HoldFolder(const char*, const std::function<void()>&) { return {std::make_unique<FolderHold>(), 0}; }

// Every name is looked at: isLeftover alone decides.
void PosixFiles::RemoveLeftovers(const char* folder, const char*, const std::function<bool(const std::string&)>& isLeftover) {
    const std::string native = NativePath(folder);
    DIR* listing = ::opendir(native.c_str());
    if (!listing) return;
    // Names are gathered first and removed after the listing is closed, because POSIX doesn't say
    // what readdir() returns for entries removed meanwhile.
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        if (isLeftover(entry->d_name)) leftovers.push_back(WritablePath((native + "/" + entry->d_name).c_str()));
    }
    ::closedir(listing);
    for (const std::string& path : leftovers) {
        struct stat info {};
        // lstat() looks at a link itself, not at its target. Folders stay even if isLeftover
        // picked them.
        if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        // unlink() needs rights on the folder, not on the file, so it would remove a read-only
        // file that Windows refuses to delete.
        if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) continue;
        ::unlink(path.c_str());
    }
}

bool PosixFiles::Exists(const char* path) {
    struct stat info {};
    // With lstat() a link counts as existing even when its target is gone.
    return TempFolder::Holds(NativePath(path)) && ::lstat(NativePath(path).c_str(), &info) == 0;
}

std::uint32_t PosixFiles::MakeFolder(const char* path) {
    if (::mkdir(WritablePath(path).c_str(), 0755) == 0) return 0;
    struct stat info {};
    // A folder that is already there is a success; a file of that name goes on to the error code.
    if (errno == EEXIST && ::stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return 0;
    return WindowsCode(errno);
}

// rmdir() itself refuses a folder that still holds something, so no check is needed.
bool PosixFiles::RemoveEmptyFolder(const char* path) { return ::rmdir(WritablePath(path).c_str()) == 0; }

// Gives fixed English texts, so tests can compare messages on any machine. Codes without a case
// show their number, such as "Error 31." for WindowsCode's default.
std::string PosixFiles::DescribeError(std::uint32_t error) {
    switch (error) {
    case 2: return "The system cannot find the file specified.";
    case 3: return "The system cannot find the path specified.";
    case 5: return "Access is denied.";
    case 32: return "The process cannot access the file because it is being used by another process.";
    case 112: return "There is not enough space on the disk.";
    case 336: return "An operation is not supported on a directory.";
    default: return "Error " + std::to_string(error) + ".";
    }
}
