#include "probe/ReadOperations.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::size_t kMaxValueBytes = 1024;
}  // namespace

bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName, std::string& destination) {
    std::vector<std::uint8_t> data;
    {
        const std::unique_ptr<RegistryKey> key = registry.OpenCurrentUserKey(keyPath);
        if (!key) return false;
        if (!key->QueryValue(valueName, kMaxValueBytes, data)) return false;
    }  // the key is closed before the copy
    destination.assign(data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0}));
    return true;
}

// A path built on a blank folder would name the current folder or the drive's root.
bool ReadRegistryFolder(Registry& registry, const char* keyPath, const char* valueName, std::string& destination) {
    std::string folder;
    if (!ReadRegistryString(registry, keyPath, valueName, folder)) return false;
    if (folder.find_first_not_of(" \t") == std::string::npos) return false;
    destination = std::move(folder);
    return true;
}

bool ReadFileHead(Files& files, std::string& destination, const std::string& path, std::size_t count) {
    std::string bytes;
    if (!files.ReadHead(path.c_str(), count, bytes)) return false;
    destination = bytes;
    return bytes.size() == count;
}
