/*
 * Reads, writes and deletes keys under HKEY_CURRENT_USER, turning UTF-8 names and text into the
 * wide strings of the system and back. Opening a key yields an object that owns the handle and
 * answers queries about values and subkeys. Reads report failure as false or null, while writing
 * and deleting return the system's error code, with 0 for success.
 */
#include "win32/RegistryWin.h"

#include <algorithm>

#include "win32/Handles.h"
#include "win32/Wide.h"
#include "core/Utf8.h"

namespace {

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// text up to its first zero with its environment variables expanded as the system expands
// them; false when that fails or gives no exact text.
bool ExpandVariables(std::string& text) {
    const std::wstring source = Widen(text.substr(0, text.find('\0')));
    // The first call asks for the size in characters, the closing zero included.
    const DWORD size = ExpandEnvironmentStringsW(source.c_str(), nullptr, 0);
    if (size == 0) return false;
    std::wstring expanded(size, L'\0');
    const DWORD length = ExpandEnvironmentStringsW(source.c_str(), expanded.data(), size);
    // The environment may have grown between the two calls; a length above size means the buffer
    // was too small and its content is of no use.
    if (length == 0 || length > size) return false;
    // The returned length counts the closing zero, so 12 stands for 11 characters of text.
    return Utf16ToUtf8Exact(std::u16string(expanded.begin(), expanded.begin() + (length - 1)), text);
}

class RegistryKeyWin : public RegistryKey {
public:
    explicit RegistryKeyWin(HKEY key) : key_(key) {}

    // Sizes are the registry's own: bytes of the stored data, two a character for text.
    bool QueryValue(const char* valueName, std::size_t maxBytes, RegistryValue& out) override {
        std::vector<BYTE> data(maxBytes + 1);  // never empty: a null buffer would ask for the size only
        DWORD type = REG_NONE;
        DWORD size = static_cast<DWORD>(data.size());
        // With maxBytes 10 the buffer holds 11: a value of 10 bytes passes, one of 11 is read but
        // refused by the size check, and a longer one fails in the call itself.
        if (RegQueryValueExW(key_.Get(), Widen(valueName).c_str(), nullptr, &type, data.data(), &size) !=
                ERROR_SUCCESS ||
            size > maxBytes) {
            return false;
        }
        data.resize(size);
        if (!IsStringType(type)) {
            out = {std::vector<std::uint8_t>(data.begin(), data.end()), false};
            return true;
        }
        std::string text;
        if (!Utf16BytesToUtf8(data.data(), data.size(), text)) return false;
        // The limit was applied to the stored bytes; the expanded text may be longer.
        if (type == REG_EXPAND_SZ && !ExpandVariables(text)) return false;
        out = {std::vector<std::uint8_t>(text.begin(), text.end()), true};
        return true;
    }

    // nameBufferSize counts wide characters with room for the closing zero, so a name of 8 needs
    // 9. Unnamed means that a subkey exists at this index but its name cannot be given, and the
    // caller can go on to the next index; End also covers errors other than a short buffer.
    ListedSubkey EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) override {
        std::vector<wchar_t> buffer(std::max<std::size_t>(nameBufferSize, 1));
        DWORD length = static_cast<DWORD>(buffer.size());
        const LONG result = RegEnumKeyExW(key_.Get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_MORE_DATA) return ListedSubkey::Unnamed;
        if (result != ERROR_SUCCESS) return ListedSubkey::End;
        // A substitute for an unpaired surrogate would name another key.
        return Utf16ToUtf8Exact(std::u16string(buffer.data(), buffer.data() + length), name) ? ListedSubkey::Named
                                                                                            : ListedSubkey::Unnamed;
    }

    bool QueryDefaultValueSize(const char* subkeyName) override {
        // The empty name would query this key's own default value.
        if (*subkeyName == '\0') return false;
        LONG size = 0;
        // The null buffer asks for the size alone; the size is dropped and only success counts.
        return RegQueryValueW(key_.Get(), Widen(subkeyName).c_str(), nullptr, &size) == ERROR_SUCCESS;
    }

private:
    OwnedKey key_;
};

}  // namespace

std::unique_ptr<RegistryKey> RegistryWin::OpenCurrentUserKey(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<RegistryKeyWin>(key);
}

// Creates the key or opens the existing one, then writes the items in order. The first failure
// ends the work with its code; items written before it stay, and values not listed are left alone.
std::uint32_t RegistryWin::WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) {
    HKEY opened = nullptr;
    LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, Widen(path).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                  &opened, nullptr);
    if (result != ERROR_SUCCESS) return static_cast<std::uint32_t>(result);
    const OwnedKey key(opened);
    for (const RegistryItem& item : items) {
        const std::wstring name = Widen(item.name);
        if (item.isNumber) {
            const DWORD number = item.number;
            result = RegSetValueExW(key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                                    sizeof number);
        } else {
            const std::wstring text = Widen(item.text);
            // The size is in bytes and includes the closing zero: "abc" takes (3 + 1) * 2 = 8.
            result = RegSetValueExW(key.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        }
        if (result != ERROR_SUCCESS) return static_cast<std::uint32_t>(result);
    }
    return 0;
}

// A key that is already gone counts as deleted, so a repeated call succeeds. RegDeleteKeyW refuses
// a key that still has subkeys.
std::uint32_t RegistryWin::DeleteCurrentUserKey(const char* path) {
    const LONG result = RegDeleteKeyW(HKEY_CURRENT_USER, Widen(path).c_str());
    return result == ERROR_FILE_NOT_FOUND ? 0 : static_cast<std::uint32_t>(result);
}
