#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "seams/Files.h"

// Files that pass every call on to other files, except the ones a test picks to fail: the Nth
// write, cut or close of all files (counting from 1), or both opens of files whose path ends
// with one of the refused names.
class FaultyFiles : public Files {
public:
    explicit FaultyFiles(Files& inner) : inner_(inner) {}

    int failWrite = 0;                 // 0: no write fails
    int failEnd = 0;                   // 0: no cut fails
    int failClose = 0;                 // 0: no close fails
    std::uint32_t failCode = 112;      // what the failing call returns
    std::vector<std::string> refused;  // their opens fail with 5, access denied
    int writes = 0;                    // calls so far
    int ends = 0;
    int closes = 0;

    bool ReadHead(const char* path, std::size_t count, std::string& out) override;
    OpenedFile OpenExistingForWrite(const char* path) override;
    OpenedFile CreateForWrite(const char* path) override;
    bool Remove(const char* path) override;
    std::string DescribeError(std::uint32_t error) override;

private:
    bool Refused(const char* path) const;
    OpenedFile Wrap(OpenedFile opened);

    Files& inner_;
};
