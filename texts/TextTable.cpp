/*
 * Serves the program's texts from one table that already holds the plan's counts. Table builds it
 * on first use from the language blocks, and the three public functions read from it, so the
 * counts are put into each text once. Other numbered places are still open in the strings it gives
 * out.
 */
#include "texts/TextTable.h"

#include <array>

#include "core/Version.h"
#include "texts/Languages.h"
#include "texts/OutcomeTexts.h"

namespace {

// The table with the plan's counts in their places, filled in once.
const std::array<std::array<std::string, kTextCount>, kLanguageCount>& Table() {
    static const auto table = [] {
        std::array<std::array<std::string, kTextCount>, kLanguageCount> strings;
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            const LanguageBlock& block = LanguageBlocks()[language];
            for (std::size_t id = 0; id < kTextCount; ++id) {
                strings[language][id] = WithPlanCounts(block.texts[id]);
            }
        }
        return strings;
    }();
    return table;
}

}  // namespace

// The initialiser goes by position, so its entries must keep the order of the fields of
// NotFoundTexts; as all of them are strings, a swap would still compile.
const NotFoundTexts& NotFoundLayoutTexts() {
    // The English title, the not-found sentence in English and Russian, and the English OK.
    static const NotFoundTexts texts{
        TableText(kEnglish, TextId::TitleText),
        TableText(kEnglish, TextId::NoGameText),
        TableText(kRussian, TextId::NoGameText),
        "Download the game Tamo for free right now from web:",
        SETUP_WEB_ADDRESS,
        TableText(kEnglish, TextId::InstallText),
    };
    return texts;
}

const std::string& TableText(LanguageIndex language, TextId id) {
    static const std::string none;
    const auto index = static_cast<std::size_t>(id);
    // Both indexes are checked here because operator[] on the arrays checks neither.
    if (language >= kLanguageCount || index >= kTextCount) return none;
    return Table()[language][index];
}

void LoadTexts(SetupTexts& texts, unsigned language) {
    if (language >= kLanguageCount) return;
    texts.texts = Table()[language];
}
