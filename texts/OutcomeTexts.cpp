/*
 * Looks up the texts that tell how a run ended and puts values into their numbered places.
 * OutcomeText reads a table copied once from the language blocks, and what it returns still has
 * its places open. FillIn closes them, and WithPlanCounts is FillIn with the plan's two counts at
 * %7 and %8.
 */
#include "texts/OutcomeTexts.h"

#include <array>

#include "core/PlanSize.h"
#include "texts/Languages.h"

const std::string& OutcomeText(LanguageIndex language, OutcomeTextId id) {
    static const auto table = [] {
        std::array<std::array<std::string, kOutcomeTextCount>, kLanguageCount> strings;
        for (std::size_t l = 0; l < kLanguageCount; ++l) {
            for (std::size_t i = 0; i < kOutcomeTextCount; ++i) strings[l][i] = LanguageBlocks()[l].outcomes[i];
        }
        return strings;
    }();
    static const std::string none;
    const auto index = static_cast<std::size_t>(id);
    // Out of range gives the static empty string, so the returned reference stays valid after the
    // call.
    if (language >= kLanguageCount || index >= kOutcomeTextCount) return none;
    return table[language][index];
}

std::string WithPlanCounts(const std::string& pattern) {
    // The first six places are given themselves, so that they stay for whoever fills them.
    return FillIn(pattern, {"%1", "%2", "%3", "%4", "%5", "%6", std::to_string(kInstalledFileCount),
                            std::to_string(kPictureCount)});
}

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            out += values[place];
            // Steps over the digit as well. Inserted values go straight to out and are not scanned
            // again, so a file name that holds %1 comes through unchanged.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
