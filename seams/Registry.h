#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Read-only access to the current user's registry hive. Key and value names are UTF-8.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;  // closes the key

    // The value's data: a text type's as UTF-8, any other type's raw bytes. False, out
    // unchanged, when it is missing, cannot be read exactly, or the registry holds more than
    // maxBytes bytes of it (counted as the registry counts them: two a character for text).
    virtual bool QueryValue(const char* valueName, std::size_t maxBytes,
                            std::vector<std::uint8_t>& out) = 0;
    // Name of the subkey at index in the platform's listing order; false past the end, or when
    // the name does not fit nameBufferSize characters (UTF-16 units) with its terminator.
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
