/*
 * Converts, splits and fills strings, and reads environment values and whole files into them or
 * writes them out.
 */
#include "tests/wine/e2e/lib/Text.h"

#include <windows.h>

#include "win32/Handles.h"
#include "win32/Wide.h"

std::wstring W(const std::string& utf8) { return Widen(utf8); }
std::string Utf8(const std::wstring& wide) { return Narrow(wide); }

std::wstring Environment(const wchar_t* name) {
    // Windows limits a variable to 32767 characters, so the ending null fits too. An unset
    // variable and an empty one both come back empty.
    wchar_t value[32768];
    const DWORD length = GetEnvironmentVariableW(name, value, 32768);
    return length > 0 && length < 32768 ? std::wstring(value, length) : std::wstring();
}

std::string Fill(std::string format, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = format.find("%s", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, value);
        // Goes on after the inserted value, so a mark inside it stays: "%s of %s" with "%s" and
        // "3" gives "%s of 3". Spare values are ignored and spare marks remain.
        from = at + value.size();
    }
    return format;
}

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A final line break adds no empty line: "a\n\nb\n" gives "a", "" and "b". CRs stay in the lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    // Sharing everything lets a file be read while another process still writes it, such as a
    // running program's output.
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    const bool ok = file.Valid() && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    // Close stands first so that it runs whatever the write did, and its result counts too.
    return file.Close() == 0 && ok;
}
