#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A file opened for writing; the destructor closes it if Close was not called.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Each returns 0 or the system's error code (112 when the disk is full).
    virtual std::uint32_t Write(const void* data, std::size_t count) = 0;
    virtual std::uint32_t Close() = 0;
};

// A file opened for reading; the destructor closes it.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to count bytes into bytes, got of them (0 at the end); 0 or the system's code.
    virtual std::uint32_t Read(void* bytes, std::size_t count, std::size_t& got) = 0;
};

struct OpenedFile {
    std::unique_ptr<WritableFile> file;  // null when the open failed
    std::uint32_t error = 0;              // the system's error code when it failed
};

// Codes the file calls give that the program tells apart.
constexpr std::uint32_t kNameTakenError = 80;         // CreateNewForWrite: the name exists
constexpr std::uint32_t kPathTooLongError = 206;      // the path's full form passes the system's limit
constexpr std::uint32_t kFolderInPlaceError = 336;    // PutInPlace: a folder (or a link to one) has the name
constexpr std::uint32_t kWaitTimedOutError = 258;     // HoldFolder: another run kept the folder past the wait

// Held while a run writes into one folder: no other run of the program writes there meanwhile.
class FolderHold {
public:
    virtual ~FolderHold() = default;
};

struct HeldFolder {
    std::unique_ptr<FolderHold> hold;  // null when the folder could not be held
    std::uint32_t error = 0;           // kWaitTimedOutError when another run kept it
};

// Paths are UTF-8, as the program built them; the platform gives them to the system in the
// form it needs, and refuses (kPathTooLongError) one whose full form it cannot hold.
class Files {
public:
    virtual ~Files() = default;
    // Opens an existing file for reading, sharing read access, and reads up to count bytes.
    // False when it cannot be opened; otherwise true, with the bytes actually read in out.
    virtual bool ReadHead(const char* path, std::size_t count, std::string& out) = 0;
    // The same open, for a file read in parts; null when it cannot be opened.
    virtual std::unique_ptr<ReadableFile> OpenForRead(const char* path) = 0;
    // Write access, no sharing: a new empty file; kNameTakenError when anything has the name.
    virtual OpenedFile CreateNewForWrite(const char* path) = 0;
    // Puts the closed file from in the place of to in one step: to then names from's bytes and
    // from is gone; whatever had the name (a file, a link, a hard link's name) is replaced
    // itself, never what it points at. 0 or the system's code: 32 when another program holds
    // the file, kFolderInPlaceError when a folder has the name; from stays on failure.
    virtual std::uint32_t PutInPlace(const char* from, const char* to) = 0;
    // Removes a file this object made with CreateNewForWrite (where it is now, after a put in
    // place too), only while the name still holds that very file: whatever else is there (a
    // link, above all) is left as it is.
    virtual bool Remove(const char* path) = 0;
    // A part for new files' names that no other run, earlier or at the same time, gives; a fresh
    // one at each call.
    virtual std::string NewNameTag() = 0;
    // Waits, for the platform's bounded time, until no other run holds the folder (whatever path
    // names it), then holds it until the hold is destroyed. meanwhile, when given, is called
    // between short slices of the wait, so that a window of the waiting thread answers; the bound
    // stays the same. A folder that cannot be opened is not held and gives no error: its files'
    // own opens tell what is wrong.
    virtual HeldFolder HoldFolder(const char* folder, const std::function<void()>& meanwhile) = 0;
    // Gets rid of the files an earlier run left in folder, those whose (long) names isLeftover
    // takes, without following anything they point at; a folder, a read-only or a held file there
    // is left as it is. Called only while the folder is held, so no run at the same time owns one.
    // Every name isLeftover takes starts with prefix (case ignored): the system may list only those.
    virtual void RemoveLeftovers(const char* folder, const char* prefix, const std::function<bool(const std::string&)>& isLeftover) = 0;
    // True when anything has the name: a file, a folder, a link.
    virtual bool Exists(const char* path) = 0;
    // Makes the folder; 0 also when a folder has the name already, else the system's code.
    virtual std::uint32_t MakeFolder(const char* path) = 0;
    // Removes the folder when it is empty; false otherwise.
    virtual bool RemoveEmptyFolder(const char* path) = 0;
    // The system's text for an error code, UTF-8, for messages and logs.
    virtual std::string DescribeError(std::uint32_t error) = 0;
};
