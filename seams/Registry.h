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

// An open key of the current user's hive, for reading.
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

// One value to write: a string, or a 32-bit number when number is set.
struct RegistryItem {
    std::string name;
    std::string text;  // UTF-8
    bool isNumber = false;
    std::uint32_t number = 0;
};

// The current user's hive. Key and value names are UTF-8.
class Registry {
public:
    virtual ~Registry() = default;
    // Opens HKEY_CURRENT_USER\path for reading; null when it cannot be opened.
    virtual std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) = 0;
    // Creates HKEY_CURRENT_USER\path (and its parents) or opens it, and sets every item's value
    // in it; other values stay. 0 or the system's code of the first call that failed.
    virtual std::uint32_t WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) = 0;
    // Deletes HKEY_CURRENT_USER\path, which has no subkeys, with its values. 0 also when it was
    // not there.
    virtual std::uint32_t DeleteCurrentUserKey(const char* path) = 0;
};
