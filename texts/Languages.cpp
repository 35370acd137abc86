/*
 * Proves at compile time that the language table is complete and unambiguous, then gives the rest
 * of the program that table by reference. The two constexpr functions serve only the
 * static_asserts, so a bad block stops the build and nothing is checked at run time.
 */
#include "texts/Languages.h"

#include <string_view>

namespace {

// The texts are typed as UTF-8 and must reach the program as such.
static_assert(sizeof("ё") == 3, "compile the language blocks as UTF-8");

constexpr bool EveryTextGiven() {
    for (const LanguageBlock& block : kLanguageBlocks) {
        if (block.logName == nullptr || block.langFileDigits == nullptr) return false;
        for (const char* text : block.texts) {
            if (text == nullptr) return false;
        }
        for (const char* text : block.outcomes) {
            if (text == nullptr) return false;
        }
        if (block.notUnderstood == nullptr || block.usage == nullptr) return false;
    }
    return true;
}
// Stands before the checks below because they build string_views, which must not be made from a
// null pointer.
static_assert(EveryTextGiven(), "every language gives every text");

// A "Lang" byte or a language file's digit that two blocks claimed would choose the first one.
constexpr bool EveryCodeChoosesOneBlock() {
    for (std::size_t a = 0; a < kLanguageBlocks.size(); ++a) {
        // Starting b after a compares each pair once and no block with itself: five blocks give
        // ten pairs.
        for (std::size_t b = a + 1; b < kLanguageBlocks.size(); ++b) {
            if (kLanguageBlocks[a].langByte == kLanguageBlocks[b].langByte) return false;
            for (const char digit : std::string_view(kLanguageBlocks[a].langFileDigits)) {
                if (std::string_view(kLanguageBlocks[b].langFileDigits).find(digit) != std::string_view::npos) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(EveryCodeChoosesOneBlock(), "no two languages share a \"Lang\" byte or a language file's digit");

// Compared as string_views, since == on two const char* compares addresses, not letters.
static_assert(std::string_view(kLanguageBlocks[kEnglish].logName) == "English" &&
                  std::string_view(kLanguageBlocks[kRussian].logName) == "Russian",
              "English and Russian keep the places the program names them by");

}  // namespace

const std::array<LanguageBlock, kLanguageCount>& LanguageBlocks() { return kLanguageBlocks; }
