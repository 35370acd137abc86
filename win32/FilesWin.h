#pragma once
#include "seams/Files.h"

#include <map>
#include <string>

#include "win32/FileIdentity.h"

// A path as the system's file calls take it (PathForSystemCalls, with the system's full path).
std::wstring SystemFilePath(std::u16string path);

// The path in one spelling for comparing places: full, every folder and (when it exists) the
// file in its long form, one backslash between names, upper case; without the "\\?\" prefix.
std::wstring ComparablePath(const std::u16string& path);

// Files through the wide file API; paths and the system's texts are UTF-8 in the core.
class FilesWin : public Files {
public:
    static constexpr DWORD kHoldWaitMs = 60000;  // how long a run waits for another in the same folder
    explicit FilesWin(DWORD holdWaitMs = kHoldWaitMs) : holdWaitMs_(holdWaitMs) {}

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
    DWORD holdWaitMs_;
    std::uint32_t tags_ = 0;
    // The files this object made, by the system path they are at now.
    std::map<std::wstring, FileIdentity> made_;
};
