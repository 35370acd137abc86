#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "seams/Files.h"

// Files that pass every call on to other files, except the ones a test picks to fail: the Nth
// create, write, close or put in place of all files (counting from 1), or the creates and puts
// in place of files whose path ends with one of the refused names.
class FaultyFiles : public Files {
public:
    explicit FaultyFiles(Files& inner) : inner_(inner) {}

    int failCreate = 0;                // 0: no create fails
    int failWrite = 0;                 // 0: no write fails
    int failClose = 0;                 // 0: no close fails
    int failPut = 0;                   // 0: no put in place fails
    int failRemove = 0;                // 0: no remove fails
    bool holdTimesOut = false;         // another run keeps the folder past the wait
    int holdWaitSlices = 0;            // slices of the wait before the hold is got or runs out
    bool answeredWhileHeld = false;    // the last hold's wait was given something to answer with
    std::vector<std::string> tags;     // the first new names' tags, in turn, before the inner files'
    std::uint32_t failCode = 112;      // what the failing call returns
    std::vector<std::string> refused;  // they fail with 5, access denied
    int creates = 0;                   // calls so far
    int writes = 0;
    int closes = 0;
    int puts = 0;
    int removes = 0;
    std::size_t tagsGiven = 0;

    bool ReadHead(const char* path, std::size_t count, std::string& out) override;
    std::unique_ptr<ReadableFile> OpenForRead(const char* path) override;
    OpenedFile CreateNewForWrite(const char* path) override;
    std::uint32_t PutInPlace(const char* from, const char* to) override;
    bool Remove(const char* path) override;
    std::string NewNameTag() override;
    HeldFolder HoldFolder(const char* folder, const std::function<void()>& meanwhile) override;
    void RemoveLeftovers(const char* folder, const char* prefix, const std::function<bool(const std::string&)>& isLeftover) override;
    bool Exists(const char* path) override;
    std::uint32_t MakeFolder(const char* path) override;
    bool RemoveEmptyFolder(const char* path) override;
    std::string DescribeError(std::uint32_t error) override;

private:
    bool Refused(const char* path) const;

    Files& inner_;
};
