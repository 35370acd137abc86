#include "texts/TextTable.h"

#include <array>

#include "core/Cp1251.h"
#include "core/Version.h"
#include "texts/LanguageBlocks.h"

namespace {

// The table as UTF-8, converted once.
const std::array<std::array<std::string, kTextCount>, kLanguageCount>& Table() {
    static const auto table = [] {
        std::array<std::array<std::string, kTextCount>, kLanguageCount> strings;
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            const LanguageBlock& block = LanguageBlocks()[language];
            for (std::size_t id = 0; id < kTextCount; ++id) strings[language][id] = Cp1251ToUtf8(block.texts[id]);
        }
        return strings;
    }();
    return table;
}

// Игра Тамо Королева на вашем компьютере не обнаружена!
constexpr const char* kNotFoundRussian = "\xC8\xE3\xF0\xE0 \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 \xED\xE0 \xE2\xE0\xF8\xE5\xEC \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5 \xED\xE5 \xEE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0!";

}  // namespace

const NotFoundTexts& NotFoundLayoutTexts() {
    static const NotFoundTexts texts{
        "The additional pictures Tamo King Setup",
        "There are no the game Tamo King onto your system!",
        Cp1251ToUtf8(kNotFoundRussian),
        "Download the game Tamo for free right now from web:",
        SETUP_WEB_ADDRESS,
        "OK",
    };
    return texts;
}

const std::string& TableText(LanguageIndex language, TextId id) {
    static const std::string none;
    const auto index = static_cast<std::size_t>(id);
    if (language >= kLanguageCount || index >= kTextCount) return none;
    return Table()[language][index];
}

void LoadTexts(SetupStateRecord& state, unsigned language) {
    if (language >= kLanguageCount) return;
    state.texts = Table()[language];
}
