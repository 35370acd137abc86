#pragma once
#include "seams/Files.h"

// Files through the wide file API; paths are Windows-1251 in the core. DescribeError gives the
// system's text as Windows-1251 bytes, like every other text of the core.
class FilesWin : public Files {
public:
    bool ReadHead(const char* path, std::size_t count, std::string& out) override;
    OpenedFile OpenExistingForWrite(const char* path) override;
    OpenedFile CreateForWrite(const char* path) override;
    bool Remove(const char* path) override;
    std::string DescribeError(std::uint32_t error) override;
};
