#pragma once
#include "seams/Files.h"

// The files seam over plain POSIX calls, for tests and benchmarks on real temporary folders.
// Backslashes in paths are taken as folder separators. Error codes are the Windows ones the program would see (2, 3, 5, 32, 112).
// It touches files only inside a TempFolder: writing, creating or removing any other path, such
// as a relative one that would land in the folder the tests were started from, throws
// std::logic_error; any other file reads as missing.
class PosixFiles : public Files {
public:
    bool ReadHead(const char* path, std::size_t count, std::string& out) override;
    std::unique_ptr<ReadableFile> OpenForRead(const char* path) override;
    OpenedFile CreateNewForWrite(const char* path) override;
    std::uint32_t PutInPlace(const char* from, const char* to) override;
    bool Remove(const char* path) override;
    std::string NewNameTag() override;
    HeldFolder HoldFolder(const char* folder, const std::function<void()>& meanwhile) override;
    // unlink() never follows a link: a folder or a read-only file of the prefix stays.
    void RemoveLeftovers(const char* folder, const char* prefix, const std::function<bool(const std::string&)>& isLeftover) override;
    bool Exists(const char* path) override;
    std::uint32_t MakeFolder(const char* path) override;
    bool RemoveEmptyFolder(const char* path) override;
    std::string DescribeError(std::uint32_t error) override;

private:
    int tags_ = 0;
};
