#include "texts/Language.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "probe/ReadOperations.h"
#include "texts/LanguageBlocks.h"

namespace {

constexpr const char* kLanguageFileName = "\\curlanguage.txt";

// The game's own numbering of its languages: one digit, else English.
LanguageIndex LanguageOfDigit(const std::string& head) {
    if (head.size() != 1) return 0;
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        if (std::string_view(LanguageBlocks()[language].digits).find(head[0]) != std::string_view::npos) {
            return language;
        }
    }
    return 0;
}

}  // namespace

bool ReadLanguageFile(SetupStateRecord& state, Files& files) {
    if (!ReadFileHead(files, state.fileHead, state.gameFolder + kLanguageFileName, 1)) return false;
    state.languageIndex = LanguageOfDigit(state.fileHead);
    return true;
}

void SelectLanguage(SetupStateRecord& state, Registry& registry, Files& files) {
    if (ReadLanguageFile(state, files)) return;
    // Any data up to 1024 bytes reads; langValue keeps its first three bytes, and only the
    // first one decides.
    std::string data;
    if (!ReadRegistryString(registry, state.gameKeyPath.c_str(), "Lang", data)) {
        state.languageIndex = 0;
        return;
    }
    const std::size_t kept = std::min<std::size_t>(data.size(), sizeof state.langValue - 1);
    std::memcpy(state.langValue, data.data(), kept);
    state.langValue[kept] = '\0';
    const auto first = static_cast<unsigned char>(state.langValue[0]);
    if (first < kLanguageCount) state.languageIndex = first;
}
