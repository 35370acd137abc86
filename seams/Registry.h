#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Read-only access to the current user's registry hive.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;  // closes the key

    // The value's raw bytes, whatever its type; false when it is missing, or its data is
    // longer than maxBytes (out is then unchanged).
    virtual bool QueryValue(const char* valueName, std::size_t maxBytes,
                            std::vector<std::uint8_t>& out) = 0;
    // Name of the subkey at index in the platform's listing order; false past the end, or when
    // the name does not fit nameBufferSize bytes with its terminator.
    virtual bool EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) = 0;
    // True when the default (unnamed) value of the subkey can be queried for its size.
    virtual bool QueryDefaultValueSize(const char* subkeyName) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens HKEY_CURRENT_USER\path for reading; null when it cannot be opened.
    virtual std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) = 0;
};
