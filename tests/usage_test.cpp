/*
 * Checks the help on the command line in its three forms: the usage text of each language, the box
 * that shows it and the text printed in place of a box. The usage is cut into lines to check their
 * length and their beginnings. The box and the printed text are made from arguments that go
 * through the real parser, so these tests also depend on which switches it knows.
 */
#include <gtest/gtest.h>

#include "app/Usage.h"
#include "core/Switches.h"
#include "doubles/DialogRig.h"
#include "texts/Languages.h"
#include "texts/TextTable.h"
#include "texts/UsageTexts.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Steps over both characters of the line break, so "a\r\nb" gives "a" and "b". A line feed
    // without its carriage return does not split; it stays inside the line, where the test below
    // looks for it.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // The rest after the last break is a line too, and is empty when the text ends in a break.
    lines.push_back(text.substr(start));
    return lines;
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines) {
        if (line.compare(0, start.size(), start) == 0) return true;
    }
    return false;
}

CommandLine Parsed(std::vector<std::u16string> arguments) { return ParseCommandLine(arguments); }

}  // namespace

// A message box breaks a line it cannot hold, and Wine's breaks after a slash: every line is
// short enough for the narrowest box measured (45 characters held), and each switch begins one,
// its name filled in its place.
TEST(UsageTexts, EveryLanguageNamesEachSwitchAndExitCodeOnLinesThatFit) {
    constexpr std::size_t kLongestLine = 44;
    for (LanguageIndex language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::vector<std::string> lines = Lines(UsageText(language));
        for (const std::string& line : lines) {
            // Counted in UTF-16 units and not in bytes: a Cyrillic letter is two bytes in UTF-8
            // but one unit.
            EXPECT_LE(Utf16Length(line), kLongestLine) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << "a lone line feed in: " << line;
        }
        // The space in "/S " keeps /SILENT and /SUPPRESSMSGBOXES from passing for it.
        for (const char* start : {"/S ", "/SILENT", "/LOG=", "/LOG", "/SUPPRESSMSGBOXES", "/NORESTART, /SP-, /NOCANCEL, /NOICONS", "/?"}) {
            EXPECT_TRUE(HasLineStarting(lines, start)) << start;
        }
        const std::string usage = UsageText(language);
        // Goes through the program's own table of switches, so one added there has to appear in
        // the usage of every language.
        for (const SwitchName& switchName : kSwitchNames) {
            EXPECT_NE(usage.find(switchName.name), std::string::npos) << switchName.name << " not named";
        }
        EXPECT_EQ(usage.find('{'), std::string::npos) << "a place no switch fills";
        for (int code = 0; code <= 6; ++code) EXPECT_TRUE(HasLineStarting(lines, std::to_string(code) + "  ")) << code;
        // The place where the argument that was not understood is filled in.
        EXPECT_NE(NotUnderstoodText(language).find("%1"), std::string::npos);
    }
    EXPECT_EQ(UsageText(kLanguageCount), UsageText(0));
}

// The box speaks the language the dialog would: the game's when one is found, else English.
TEST(UsageBox, InTheGamesLanguageCaptionedWithTheTitle) {
    struct Case {
        const char* title;
        GameSetup setup;
        LanguageIndex language;
        const char* firstLine;
    };
    // In the last row the language setting is Russian, but without its folder the game does not
    // count as found and the box is in English.
    const Case cases[] = {
        {"no game", {false, true, true, true, ""}, 0, "Not understood: /QUIET"},
        {"a Russian game", {true, true, true, true, "4"}, 1, "Не распознано: /QUIET"},
        {"a Belarusian game", {true, true, true, true, "8"}, 4, "Не распазнана: /QUIET"},
        {"a game without its folder", {true, true, false, true, "4"}, 0, "Not understood: /QUIET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DialogRig rig(c.setup);
        const UsageBox box = MakeUsageBox(Parsed({u"/QUIET"}), rig.services);
        EXPECT_EQ(box.caption, TableText(c.language, TextId::TitleText));
        // One line for the argument, an empty line, then the usage. Help that was asked for,
        // further down, is the usage alone.
        EXPECT_EQ(box.text, c.firstLine + std::string("\r\n\r\n") + UsageText(c.language));
        EXPECT_EQ(box.kind, NoticeKind::Warning) << "an argument not understood is a warning";

        DialogRig again(c.setup);
        const UsageBox help = MakeUsageBox(Parsed({u"/?"}), again.services);
        EXPECT_EQ(help.text, UsageText(c.language));
        EXPECT_EQ(help.kind, NoticeKind::Information) << "/? is what was asked for";
    }
}

TEST(UsageBox, PrintedInsteadTheUsageForHelpElseTheOneLine) {
    // RefusalText is given no services to look for a game with, so its usage is that of language
    // 0. A request for help wins over /S.
    EXPECT_EQ(RefusalText(Parsed({u"/S", u"/?"})), UsageText(0));
    // The known switch is passed over and only the unknown argument is named.
    EXPECT_EQ(RefusalText(Parsed({u"/SUPPRESSMSGBOXES", u"/QUIET"})),
              "Tamo pictures setup: bad command line: /QUIET (exit code 4)");
}
