#include "texts/Language.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "probe/ReadOperations.h"
#include "texts/Languages.h"

namespace {

constexpr const char* kLanguageFileName = "\\curlanguage.txt";

// The game's own numbering of its languages: one digit, else English.
LanguageIndex LanguageOfDigit(const std::string& head) {
    if (head.size() != 1) return kEnglish;
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        if (std::string_view(LanguageBlocks()[language].langFileDigits).find(head[0]) != std::string_view::npos) {
            return language;
        }
    }
    return kEnglish;
}

// The game key's numbering: the language whose "Lang" byte it is, else English.
LanguageIndex LanguageOfLangByte(unsigned char first) {
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        if (LanguageBlocks()[language].langByte == first) return language;
    }
    return kEnglish;
}

}  // namespace

std::optional<LanguageIndex> ReadLanguageFile(const std::string& gameFolder, Files& files) {
    const std::optional<std::string> head = ReadFileHead(files, gameFolder + kLanguageFileName, 1);
    if (!head) return std::nullopt;
    return LanguageOfDigit(*head);
}

LanguageIndex SelectLanguage(ProbeFindings& found, Registry& registry, Files& files) {
    if (const std::optional<LanguageIndex> language = ReadLanguageFile(found.gameFolder, files)) return *language;
    // Any data up to 1024 bytes reads; gameKeyLang keeps its first three bytes, and only the
    // first one decides.
    std::string data;
    if (!ReadRegistryString(registry, found.gameKeyPath.c_str(), "Lang", data)) return kEnglish;
    const std::size_t kept = std::min<std::size_t>(data.size(), sizeof found.gameKeyLang - 1);
    std::memcpy(found.gameKeyLang, data.data(), kept);
    found.gameKeyLang[kept] = '\0';
    return data.empty() ? kEnglish : LanguageOfLangByte(static_cast<unsigned char>(data[0]));
}
