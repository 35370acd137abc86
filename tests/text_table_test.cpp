/*
 * Checks the setup's texts: the finished texts that TableText and UsageText give, the raw language
 * blocks they can be compared with, and the fixed set for the notice that no game was found.
 * Expected wording is typed here as literals, so a changed text has to be changed in these tables
 * as well. Other tests compare languages with each other or with the install plan, and two load a
 * language into a setup state to see what LoadTexts writes and what it leaves alone.
 */
#include <gtest/gtest.h>

#include "core/PlanSize.h"
#include "core/Utf8.h"
#include "texts/Languages.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"
#include "texts/UsageTexts.h"

namespace {
// These numbers have to match the order of the language blocks: the count test at the end uses
// them to index LanguageBlocks() directly, so a reordered block would be compared with another
// language's texts.
constexpr LanguageIndex kEsperanto = 2, kUkrainian = 3, kBelarusian = 4;
}

TEST(TextTable, GivesEveryTextAsUtf8) {
    struct Case {
        LanguageIndex language;
        TextId id;
        // The literals stand for their bytes as they are, so this source has to be saved and
        // compiled as UTF-8.
        const char* utf8;
    };
    // In each language the neighbours a swap or a shift would mix up, and the last entry.
    const Case cases[] = {
        {kEnglish, TextId::InstallText, "OK"},
        {kEnglish, TextId::CancelText, "Cancel"},
        {kEnglish, TextId::RequiredText, "Reguired: "},
        {kEnglish, TextId::AvailableText, "Available: "},
        {kEnglish, TextId::ForGamesText, "For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others"},
        {kEnglish, TextId::AboutText, "About"},
        {kEnglish, TextId::NotMeasuredText, "not measured"},
        {kRussian, TextId::TitleText, "Установка дополнительных картинок для игры"},
        {kRussian, TextId::InstallText, "Установить"},
        {kRussian, TextId::CancelText, "Отмена"},
        {kRussian, TextId::ForGamesText, "Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других."},
        {kRussian, TextId::RequiredText, "Необходимо: "},
        {kRussian, TextId::AvailableText, "Свободно: "},
        {kRussian, TextId::AboutText, "О программе"},
        {kRussian, TextId::NotMeasuredText, "не измерено"},
        {kEsperanto, TextId::InstallText, "Instalado"},
        {kEsperanto, TextId::CancelText, "Rifuzo"},
        {kEsperanto, TextId::ConfirmStopText, "Cxu vi certe deziras forlasi la ludon?"},
        {kEsperanto, TextId::RequiredText, "Necesas: "},
        {kEsperanto, TextId::AvailableText, "Libera: "},
        {kEsperanto, TextId::AboutText, "Pri la programo"},
        {kEsperanto, TextId::NotMeasuredText, "ne mezurita"},
        {kUkrainian, TextId::InstallText, "Установити"},
        {kUkrainian, TextId::CancelText, "Відміна"},
        {kUkrainian, TextId::IntroText,
         "Ця програма інсталюватиме додаткові малюнки для гри Тамо 1.1 (і других) на ваш комп'ютер."},
        {kUkrainian, TextId::RequiredText, "Необхідно: "},
        {kUkrainian, TextId::AvailableText, "Вільно: "},
        {kUkrainian, TextId::NoGameText, "Гра Тамо Королева на вашому комп'ютері не виявлена!"},
        {kUkrainian, TextId::AboutText, "Про програму"},
        {kUkrainian, TextId::NotMeasuredText, "не виміряно"},
        {kBelarusian, TextId::TitleText, "Усталёўка дадатковых малюначкаў для гульні"},
        {kBelarusian, TextId::InstallText, "Усталяваць"},
        {kBelarusian, TextId::CancelText, "Адмена"},
        {kBelarusian, TextId::ConfirmStopText, "Вы сапраўды жадаеце выйсці?"},
        {kBelarusian, TextId::RequiredText, "Неабходна: "},
        {kBelarusian, TextId::AvailableText, "Вольна: "},
        {kBelarusian, TextId::CountText, "Тамо Королева. 84 малюначкі."},
        {kBelarusian, TextId::AboutText, "Аб праграме"},
        {kBelarusian, TextId::NotMeasuredText, "не вымерана"},
    };
    for (const Case& c : cases) {
        // TableText gives a std::string, so the comparison is of the characters and not of two
        // pointers. Language and id are printed as ints to tell which row failed.
        EXPECT_EQ(TableText(c.language, c.id), c.utf8) << int(c.language) << " " << int(c.id);
    }
}

// Every text reaches the system as UTF-16: a byte that is no UTF-8 there (a Windows-1251 letter
// typed as an escape, a block saved in another encoding) would show as a substitute.
TEST(LanguageBlocks, EveryTextIsUtf8) {
    // The raw blocks are read here instead of TableText, which brings in the outcome sentences,
    // the log name and the usage pattern as well.
    for (const LanguageBlock& block : LanguageBlocks()) {
        std::vector<const char*> texts(block.texts.begin(), block.texts.end());
        texts.insert(texts.end(), block.outcomes.begin(), block.outcomes.end());
        texts.insert(texts.end(), {block.logName, block.notUnderstood, block.usage});
        // The round trip shows a bad byte because the conversion does not fail on it: a lone 0xFF
        // becomes U+FFFD and comes back as EF BF BD, which differs from the text it started as.
        for (const char* text : texts) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text) << block.logName;
    }
}

TEST(TextTable, SpaceLabelsEndInExactlyOneSpace) {
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        for (TextId id : {TextId::RequiredText, TextId::AvailableText}) {
            const std::string& text = TableText(language, id);
            // Stops the test for a shorter text, since size() - 2 below would wrap round and index
            // far outside the string.
            ASSERT_GE(text.size(), 2u);
            EXPECT_EQ(text.back(), ' ') << int(language);
            // With the line above this makes it exactly one space: "Libera: " has the colon in
            // this place.
            EXPECT_NE(text[text.size() - 2], ' ') << int(language);
        }
    }
}

// A language that gets its own wording for one of these entries has to lose its line here.
// Ukrainian shares only the list of games with Russian; its text for a missing game is its own, as
// the first table shows.
TEST(TextTable, SomeLanguagesBorrowAnotherOnesTexts) {
    EXPECT_EQ(TableText(kEsperanto, TextId::ForGamesText), TableText(kEnglish, TextId::ForGamesText));
    EXPECT_EQ(TableText(kEsperanto, TextId::NoGameText), TableText(kEnglish, TextId::NoGameText));
    EXPECT_EQ(TableText(kUkrainian, TextId::ForGamesText), TableText(kRussian, TextId::ForGamesText));
    EXPECT_EQ(TableText(kBelarusian, TextId::ForGamesText), TableText(kRussian, TextId::ForGamesText));
}

TEST(TextTable, LoadTextsFillsEveryTextOfOneLanguage) {
    SetupStateRecord state;
    LoadTexts(state.texts, kUkrainian);
    // Goes by number up to kTextCount, so a text added to the enumeration is covered without a
    // change here.
    for (std::size_t id = 0; id < kTextCount; ++id) {
        EXPECT_EQ(state.texts.texts[id], TableText(kUkrainian, static_cast<TextId>(id))) << id;
        // Needed beside the comparison: two empty strings would be equal, and a text left out of
        // the block would pass.
        EXPECT_FALSE(state.texts.texts[id].empty()) << id;
    }
    // Text() has to pick the same entry as indexing the array by the id's number.
    EXPECT_EQ(state.texts.Text(TextId::TitleText), TableText(kUkrainian, TextId::TitleText));
    EXPECT_EQ(state.texts.Text(TextId::AboutText), "Про програму");
}

TEST(TextTable, LoadTextsIgnoresAnUnknownLanguage) {
    SetupStateRecord state;
    LoadTexts(state.texts, kRussian);
    // A copy, not a reference: a reference would follow later changes and the comparison below
    // would hold whatever LoadTexts did.
    const auto russian = state.texts.texts;
    // The first index past the last language, then one far beyond it. Both calls have to leave the
    // Russian texts in place, neither clearing them nor falling back to another language.
    LoadTexts(state.texts, kLanguageCount);
    LoadTexts(state.texts, 255);
    EXPECT_EQ(state.texts.texts, russian);
    // For an unknown language TableText gives an empty string, while UsageText falls back to
    // language 0.
    EXPECT_TRUE(TableText(kLanguageCount, TextId::TitleText).empty());
}

// These texts take no language: the notice has the Russian and the English sentence side by side
// under an English title.
TEST(TextTable, NotFoundTextsAreFixed) {
    const NotFoundTexts& texts = NotFoundLayoutTexts();
    EXPECT_EQ(texts.russian, "Игра Тамо Королева на вашем компьютере не обнаружена!");
    // The literal fixes the wording and this comparison ties it to the table, so the two cannot
    // drift apart when only one is edited.
    EXPECT_EQ(texts.russian, TableText(kRussian, TextId::NoGameText));
    EXPECT_EQ(texts.english, TableText(kEnglish, TextId::NoGameText));
    EXPECT_EQ(texts.title, TableText(kEnglish, TextId::TitleText));
    EXPECT_EQ(texts.english, "There are no the game Tamo King onto your system!");
    EXPECT_EQ(texts.title, "The additional pictures Tamo King Setup");
    EXPECT_EQ(texts.button, "OK");
    EXPECT_EQ(texts.downloadSentence, "Download the game Tamo for free right now from web:");
    EXPECT_EQ(texts.webAddress, "http://www.tolvaren.example/");
}

// The count line and the usage box's first exit code show the bytes they always showed, with the
// counts from the install plan: the language blocks hold places, no typed count or switch.
TEST(TextTable, CountLinesAndUsageTakeTheirCountsFromThePlan) {
    struct Case {
        LanguageIndex language;
        const char* countLine;
        const char* allWritten;
    };
    // 84 is the pictures alone; 88 adds the 4 list files, one after each group.
    const Case cases[] = {
        {kEnglish, "84 pictures.", "0  all 88 files written\r\n"},
        {kRussian, "Тамо Королева. 84 картинки.", "0  записаны все 88 файлов\r\n"},
        {kEsperanto, "84 aldonbildoj.", "0  ĉiuj 88 dosieroj skribitaj\r\n"},
        {kUkrainian, "84 додаткових малюнки.", "0  записано всі 88 файлів\r\n"},
        {kBelarusian, "Тамо Королева. 84 малюначкі.", "0  запісаны ўсе 88 файлаў\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(TableText(c.language, TextId::CountText), c.countLine);
        // Only a part of the usage is looked for. The closing line break belongs to it, so nothing
        // may follow the sentence on its line.
        EXPECT_NE(UsageText(c.language).find(c.allWritten), std::string::npos);

        const LanguageBlock& block = LanguageBlocks()[c.language];
        const std::string countPattern = block.texts[static_cast<std::size_t>(TextId::CountText)];
        EXPECT_EQ(countPattern.find("84"), std::string::npos) << countPattern;
        // The count is the eighth value handed to FillIn, hence the seven empty ones before it. A
        // pattern that took its count from another place would come out without the 84.
        EXPECT_EQ(FillIn(countPattern, {"", "", "", "", "", "", "", std::to_string(kPictureCount)}), c.countLine);
        const std::string usage = block.usage;
        EXPECT_EQ(usage.find("88"), std::string::npos);
        // Looking for "/S" also catches /SILENT, /SUPPRESSMSGBOXES and /SP-, which begin with the
        // same two characters.
        EXPECT_EQ(usage.find("/S"), std::string::npos) << "a switch's name typed, not its place";
    }
}

