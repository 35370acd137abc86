#include "probe/ReadOperations.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/SetupState.h"

namespace {
constexpr std::size_t kMaxValueBytes = 1024;
constexpr std::size_t kMaxPathLength = kPathSize - 1;
}  // namespace

bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName,
                        char* destination, std::size_t destinationSize) {
    std::vector<std::uint8_t> data;
    {
        const std::unique_ptr<RegistryKey> key = registry.OpenCurrentUserKey(keyPath);
        if (!key) return false;
        if (!key->QueryValue(valueName, kMaxValueBytes, data)) return false;
    }  // the key is closed before the copy
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - data.begin());
    // Too long for its destination counts as not found: a cut path would name another place.
    if (length >= destinationSize) return false;
    std::copy(data.begin(), end, destination);
    destination[length] = '\0';
    return true;
}

bool ReadFileHead(Files& files, std::string& destination, const char* path, std::size_t count) {
    if (std::strlen(path) > kMaxPathLength) return false;  // held in a 260-byte buffer
    std::string bytes;
    if (!files.ReadHead(path, count, bytes)) return false;
    destination = bytes;
    return bytes.size() == count;
}
