#include <gtest/gtest.h>

#include <set>
#include <string>

#include "seams/Files.h"
#include "texts/Languages.h"
#include "texts/Reasons.h"

namespace {

constexpr LanguageIndex kEsperanto = 2, kUkrainian = 3, kBelarusian = 4;

// The system's codes a run can meet, grouped by the reason they share.
const std::vector<std::vector<std::uint32_t>> kReasonCodes = {
    {32, 33}, {5, 19}, {39, 112}, {3}, {80, 183}, {21}, {kFolderInPlaceError}, {kPathTooLongError},
};

bool HasLatinLetter(const std::string& text) {
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

}  // namespace

// Every language says each reason in its own words, a sentence, the same for every code of the
// reason and another for each reason; the Cyrillic ones without a Latin letter, Esperanto not in
// English.
TEST(Reasons, EachLanguageHasItsOwnSentenceForEveryReasonARunCanMeet) {
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageBlocks[language].logName);
        std::set<std::string> said;
        for (const std::vector<std::uint32_t>& codes : kReasonCodes) {
            const std::string reason = ReasonFor(language, codes.front(), "system's text");
            EXPECT_NE(reason, "system's text") << codes.front();
            ASSERT_FALSE(reason.empty());
            EXPECT_EQ(reason.back(), '.') << reason;
            for (std::uint32_t code : codes) EXPECT_EQ(ReasonFor(language, code, "system's text"), reason) << code;
            EXPECT_TRUE(said.insert(reason).second) << reason << " says two reasons";
            if (language == kRussian || language == kUkrainian || language == kBelarusian) {
                EXPECT_FALSE(HasLatinLetter(reason)) << reason;
            }
            if (language == kEsperanto) EXPECT_NE(reason, ReasonFor(kEnglish, codes.front(), "")) << reason;
        }
    }
}

// What a user under an English system met: the reasons of a held file and a full disk.
TEST(Reasons, TheHeldFileAndTheFullDiskInWords) {
    const struct {
        LanguageIndex language;
        std::uint32_t code;
        const char* reason;
    } cases[] = {
        {kEnglish, 32, "Another program is using the file."},
        {kEnglish, 112, "The disk is full."},
        {kRussian, 32, "Файл используется другой программой."},
        {kRussian, 112, "Диск заполнен."},
        {kUkrainian, 32, "Файл використовується іншою програмою."},
        {kBelarusian, 112, "Дыск запоўнены."},
        {kEsperanto, 112, "La disko estas plena."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReasonFor(c.language, c.code, "Sharing violation."), c.reason) << c.code;
    }
}

// Any other error keeps the system's own text, in every language; so does a language no block has.
TEST(Reasons, AnyOtherErrorKeepsTheSystemsText) {
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        for (std::uint32_t code : {0u, 2u, 1295u, 1392u, 1231u, 0xFFFFFFFFu}) {
            EXPECT_EQ(ReasonFor(language, code, "Das Kontingent ist überschritten."), "Das Kontingent ist überschritten.")
                << code;
        }
    }
    EXPECT_EQ(ReasonFor(kLanguageCount, 32, "Sharing violation."), "Sharing violation.");
}
