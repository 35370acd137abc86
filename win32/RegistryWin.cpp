#include "win32/RegistryWin.h"

#include <cstring>

#include "win32/Handles.h"
#include "win32/Wide.h"
#include "core/Cp1251.h"

namespace {

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Wide string data as Windows-1251 bytes; false when some character has no byte there, since
// a substitute would name another folder or file. An odd last byte is not part of any character.
bool NarrowStringData(const std::vector<BYTE>& data, std::vector<std::uint8_t>& out) {
    std::u16string units(data.size() / 2, u'\0');
    if (!units.empty()) std::memcpy(&units[0], data.data(), units.size() * 2);
    std::string bytes;
    if (!Utf16ToCp1251(units, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

class RegistryKeyWin : public RegistryKey {
public:
    explicit RegistryKeyWin(HKEY key) : key_(key) {}

    bool QueryValue(const char* valueName, std::size_t maxBytes, std::vector<std::uint8_t>& out) override {
        // Wide text takes two bytes a character: room for maxBytes characters and an odd byte.
        // Data that does not fit is too long whatever its type.
        std::vector<BYTE> data(2 * maxBytes + 2);
        DWORD type = REG_NONE;
        DWORD size = static_cast<DWORD>(data.size());
        if (RegQueryValueExW(key_.Get(), Widen(valueName).c_str(), nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS) {
            return false;
        }
        data.resize(size);
        std::vector<std::uint8_t> bytes;
        if (!IsStringType(type)) {
            bytes.assign(data.begin(), data.end());
        } else if (!NarrowStringData(data, bytes)) {
            return false;
        }
        if (bytes.size() > maxBytes) return false;
        out = std::move(bytes);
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
        // A name without a Windows-1251 form cannot be asked for again: it is given as the
        // empty name, which names no subkey.
        std::string narrow;
        if (!Utf16ToCp1251(std::u16string(buffer.data(), buffer.data() + length), narrow)) narrow.clear();
        name = narrow;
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
