#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "seams/Registry.h"

// An in-memory current-user hive: subkeys keep the order they were added in, values keep their
// bytes as the registry does, text as UTF-16. Key names match case-insensitively, as on Windows.
class MemoryRegistry : public Registry {
public:
    MemoryRegistry();
    ~MemoryRegistry() override;

    void AddKey(const std::string& path);  // and its parents
    void SetBytes(const std::string& keyPath, const std::string& name, std::vector<std::uint8_t> data);
    void SetString(const std::string& keyPath, const std::string& name, const std::string& text);  // with its NUL
    void SetUtf16(const std::string& keyPath, const std::string& name, const std::u16string& units);  // text type, as is
    void SetNumber(const std::string& keyPath, const std::string& name, std::uint32_t value);      // 4 bytes, low first
    void FailDefaultValueQuery(const std::string& keyPath);

    std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) override;
    std::uint32_t WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) override;
    std::uint32_t DeleteCurrentUserKey(const char* path) override;

    bool HasKey(const std::string& path);
    std::size_t ValueCount(const std::string& path);  // 0 for a missing key
    std::uint32_t failWrites = 0;  // not 0: every write and delete fails with this code, changing nothing

    std::vector<std::string> opened;   // every path asked for, in order
    std::vector<std::string> queried;  // "keyPath|valueName" of every value query

    struct Node;

private:
    Node* Find(const std::string& path, bool create);
    std::unique_ptr<Node> root_;
};
