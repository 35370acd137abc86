#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// A file opened for writing; the destructor closes it if Close was not called.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Each returns 0 or the system's error code (112 when the disk is full).
    virtual std::uint32_t Write(const void* data, std::size_t count) = 0;
    // Cuts the file after the last byte written, so that nothing of an older, longer file stays.
    virtual std::uint32_t EndHere() = 0;
    virtual std::uint32_t Close() = 0;
};

struct OpenedFile {
    std::unique_ptr<WritableFile> file;  // null when the open failed
    std::uint32_t error = 0;              // the system's error code when it failed
    bool created = false;                 // OpenOrCreateForWrite made the file
};

// Paths are UTF-8, as the program built them; the platform gives them to the system in the
// form it needs.
class Files {
public:
    virtual ~Files() = default;
    // Opens an existing file for reading, sharing read access, and reads up to count bytes.
    // False when it cannot be opened; otherwise true, with the bytes actually read in out.
    virtual bool ReadHead(const char* path, std::size_t count, std::string& out) = 0;
    // Write access, no sharing, the file must exist; written from its first byte.
    virtual OpenedFile OpenExistingForWrite(const char* path) = 0;
    // Write access, no sharing: a new empty file, or an existing one emptied.
    virtual OpenedFile CreateForWrite(const char* path) = 0;
    // An existing file as OpenExistingForWrite opens it, else a new one (created); a failed
    // open gives the create's error. A platform that can do both in one call overrides this.
    virtual OpenedFile OpenOrCreateForWrite(const char* path) {
        OpenedFile opened = OpenExistingForWrite(path);
        if (opened.file) return opened;
        opened = CreateForWrite(path);
        opened.created = opened.file != nullptr;
        return opened;
    }
    virtual bool Remove(const char* path) = 0;
    // The system's text for an error code, UTF-8, for messages and logs.
    virtual std::string DescribeError(std::uint32_t error) = 0;
};
