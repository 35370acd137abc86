#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One value as read: a text type's data as UTF-8, an expandable one's with its environment
// variables expanded; any other type's raw bytes.
struct RegistryValue {
    std::vector<std::uint8_t> data;
    bool text = false;  // a string, expandable string or multi-string type
};

// What a place in a key's listing holds.
enum class ListedSubkey : std::uint8_t {
    Named,     // the name is in name
    Unnamed,   // a subkey whose name cannot be used: too long for the buffer, or not valid Unicode
    End,       // past the last subkey
};

// Read-only access to the current user's registry hive. Key and value names are UTF-8.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;  // closes the key

    // False, out unchanged, when the value is missing, cannot be read exactly, or the registry
    // holds more than maxBytes bytes of it (counted as the registry counts them: two a
    // character for text).
    virtual bool QueryValue(const char* valueName, std::size_t maxBytes, RegistryValue& out) = 0;
    // The subkey at index in the platform's listing order; a name fits when it has fewer than
    // nameBufferSize characters (UTF-16 units). name is set only for Named.
    virtual ListedSubkey EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) = 0;
    // True when the default (unnamed) value of the subkey can be queried for its size.
    virtual bool QueryDefaultValueSize(const char* subkeyName) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens HKEY_CURRENT_USER\path for reading; null when it cannot be opened.
    virtual std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) = 0;
};
