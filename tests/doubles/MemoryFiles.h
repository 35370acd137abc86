#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "seams/Files.h"

// Files held in memory, for tests that must not touch the disk. Paths match as Windows matches
// them: ASCII letters in either case, and a run of backslashes or slashes as one separator.
class MemoryFiles : public Files {
public:
    void Add(const std::string& path, const std::string& bytes);
    // The path exists but cannot be opened, replaced or removed (a file another program holds).
    void AddLocked(const std::string& path);
    bool Has(const std::string& path) const;
    const std::string& Bytes(const std::string& path) const;  // empty when there is no such file
    std::size_t Count() const { return files_.size(); }

    bool ReadHead(const char* path, std::size_t count, std::string& out) override;
    std::unique_ptr<ReadableFile> OpenForRead(const char* path) override;  // reads a copy of the bytes
    OpenedFile CreateNewForWrite(const char* path) override;
    std::uint32_t PutInPlace(const char* from, const char* to) override;
    bool Remove(const char* path) override;
    std::string NewNameTag() override { return std::to_string(++tags_); }
    HeldFolder HoldFolder(const char*, const std::function<void()>&) override { return {std::make_unique<FolderHold>(), 0}; }
    void RemoveLeftovers(const char* folder, const char* prefix, const std::function<bool(const std::string&)>& isLeftover) override;
    bool Exists(const char* path) override;
    std::uint32_t MakeFolder(const char* path) override;
    bool RemoveEmptyFolder(const char* path) override;
    std::string DescribeError(std::uint32_t error) override;

    std::vector<std::string> reads;  // every path given to ReadHead, as given

private:
    struct Entry {
        std::string bytes;
        bool locked = false;
    };
    static std::string Key(const std::string& path);
    std::map<std::string, Entry> files_;
    int tags_ = 0;
    std::set<std::string> folders_;  // made by MakeFolder
};
