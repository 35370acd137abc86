#include "win32/RegistryWin.h"

#include "win32/Handles.h"
#include "win32/Wide.h"
#include "core/Utf8.h"

namespace {

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

class RegistryKeyWin : public RegistryKey {
public:
    explicit RegistryKeyWin(HKEY key) : key_(key) {}

    // Sizes are the registry's own: bytes of the stored data, two a character for text.
    bool QueryValue(const char* valueName, std::size_t maxBytes, std::vector<std::uint8_t>& out) override {
        std::vector<BYTE> data(maxBytes + 1);  // never empty: a null buffer would ask for the size only
        DWORD type = REG_NONE;
        DWORD size = static_cast<DWORD>(data.size());
        if (RegQueryValueExW(key_.Get(), Widen(valueName).c_str(), nullptr, &type, data.data(), &size) !=
                ERROR_SUCCESS ||
            size > maxBytes) {
            return false;
        }
        data.resize(size);
        if (!IsStringType(type)) {
            out.assign(data.begin(), data.end());
            return true;
        }
        std::string text;
        if (!Utf16BytesToUtf8(data.data(), data.size(), text)) return false;
        out.assign(text.begin(), text.end());
        return true;
    }

    bool EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) override {
        if (nameBufferSize == 0) return false;
        std::vector<wchar_t> buffer(nameBufferSize);
        DWORD length = static_cast<DWORD>(nameBufferSize);
        if (RegEnumKeyExW(key_.Get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return false;
        }
        // A name with an unpaired surrogate cannot be asked for again: it is given as the
        // empty name, which names no subkey.
        if (!Utf16ToUtf8Exact(std::u16string(buffer.data(), buffer.data() + length), name)) name.clear();
        return true;
    }

    bool QueryDefaultValueSize(const char* subkeyName) override {
        // The empty name would query this key's own default value.
        if (*subkeyName == '\0') return false;
        LONG size = 0;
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
