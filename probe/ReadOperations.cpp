#include "probe/ReadOperations.h"

#include <algorithm>

#include "core/LongPath.h"

namespace {

constexpr std::size_t kMaxValueBytes = 1024;

// The key is closed before the value is used.
bool QueryValue(Registry& registry, const char* keyPath, const char* valueName, RegistryValue& value) {
    const std::unique_ptr<RegistryKey> key = registry.OpenCurrentUserKey(keyPath);
    return key && key->QueryValue(valueName, kMaxValueBytes, value);
}

std::string UpToZero(const std::vector<std::uint8_t>& data) {
    return std::string(data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0}));
}

}  // namespace

bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName, std::string& destination) {
    RegistryValue value;
    if (!QueryValue(registry, keyPath, valueName, value)) return false;
    destination = UpToZero(value.data);
    return true;
}

bool ReadRegistryText(Registry& registry, const char* keyPath, const char* valueName, std::string& destination) {
    RegistryValue value;
    if (!QueryValue(registry, keyPath, valueName, value) || !value.text) return false;
    destination = UpToZero(value.data);
    return true;
}

// A relative folder would be taken from whatever folder the program was started in, and a
// number's bytes name no folder at all.
bool ReadRegistryFolder(Registry& registry, const char* keyPath, const char* valueName, std::string& destination) {
    std::string folder;
    if (!ReadRegistryText(registry, keyPath, valueName, folder) || !IsFullPath(folder)) return false;
    destination = std::move(folder);
    return true;
}

std::optional<std::string> ReadFileHead(Files& files, const std::string& path, std::size_t count) {
    std::string bytes;
    if (!files.ReadHead(path.c_str(), count, bytes) || bytes.size() != count) return std::nullopt;
    return bytes;
}
