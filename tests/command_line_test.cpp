/*
 * Tables of argument lists go through ParseCommandLine, and the CommandLine that comes back is
 * compared with the expected values. The first test checks the stored fields: the two modes, where
 * the log goes and which argument was refused. The second checks the answers of NoBoxes and
 * HelpAsked, which also depend on several switches together. Rows are parsed separately, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "core/Utf8.h"

namespace {

// The arguments on one line, to name a case by.
std::string Joined(const std::vector<std::u16string>& arguments) {
    std::u16string joined;
    // The space follows every argument, so no arguments give an empty name and one empty argument
    // gives a single space.
    for (const std::u16string& argument : arguments) joined += argument + u" ";
    return Utf16ToUtf8(joined);
}

}  // namespace

TEST(CommandLine, SwitchesAreReadWithoutRegardToCase) {
    // S: /S or /VERYSILENT; D: /SILENT (the dialog drives itself); T: a bare /LOG.
    struct Case {
        std::vector<std::u16string> arguments;
        // The two modes are independent: /SILENT with /VERYSILENT sets both.
        bool silent, selfDriven, wellFormed, logInTemp;
        // Stays empty for a bare /LOG, which sets logInTemp instead. The first log switch counts:
        // after /LOG=a.txt, a /LOG=b.txt is refused and a.txt stays.
        std::u16string logPath;
        // The first refused argument, so /X for /S /X /Y. Empty does not prove a well-formed line:
        // an empty argument is refused too and leaves the same text here, so test wellFormed.
        std::u16string problem;
    };
    // A switch has to match as a whole: /SP- is accepted but /SP is not, and /S with a combining
    // accent is not /S. A refused argument does not undo the switches read before it.
    const Case cases[] = {
        {{}, false, false, true, false, u"", u""},
        {{u"/S"}, true, false, true, false, u"", u""},
        {{u"/s"}, true, false, true, false, u"", u""},
        {{u"/VERYSILENT"}, true, false, true, false, u"", u""},
        {{u"/verySilent"}, true, false, true, false, u"", u""},
        {{u"/S", u"/S"}, true, false, true, false, u"", u""},
        {{u"/S", u"/LOG=C:\\logs\\setup.log"}, true, false, true, false, u"C:\\logs\\setup.log", u""},
        {{u"/log=D:\\a b\\x.txt", u"/s"}, true, false, true, false, u"D:\\a b\\x.txt", u""},
        {{u"/S", u"/LOG=\u0416\u0443\u0440\u043D\u0430\u043B.txt"}, true, false, true, false,
         u"\u0416\u0443\u0440\u043D\u0430\u043B.txt", u""},
        // The path is taken as it is: nothing in it is a switch.
        {{u"/S", u"/LOG=/S"}, true, false, true, false, u"/S", u""},
        // What launchers pass to other installers.
        {{u"/VERYSILENT", u"/SUPPRESSMSGBOXES", u"/NORESTART", u"/SP-"}, true, false, true, false, u"", u""},
        {{u"/nocancel", u"/NoIcons", u"/sp-"}, false, false, true, false, u"", u""},
        {{u"/SILENT"}, false, true, true, false, u"", u""},
        {{u"/silent", u"/LOG"}, false, true, true, true, u"", u""},
        {{u"/SILENT", u"/VERYSILENT"}, true, true, true, false, u"", u""},
        {{u"/S", u"/log"}, true, false, true, true, u"", u""},
        // The log works with the dialog too.
        {{u"/LOG=a.txt"}, false, false, true, false, u"a.txt", u""},
        {{u"/LOG"}, false, false, true, true, u"", u""},
        {{u"/?"}, false, false, false, false, u"", u"/?"},
        {{u"/S", u"/?"}, true, false, false, false, u"", u"/?"},
        {{u"/SILENT", u"/X"}, false, true, false, false, u"", u"/X"},
        {{u"/SP"}, false, false, false, false, u"", u"/SP"},
        {{u"-S"}, false, false, false, false, u"", u"-S"},
        {{u"S"}, false, false, false, false, u"", u"S"},
        {{u""}, false, false, false, false, u"", u""},
        {{u"/S", u"/X", u"/Y"}, true, false, false, false, u"", u"/X"},
        {{u"/S", u"/LOG="}, true, false, false, false, u"", u"/LOG="},
        {{u"/S", u"/LOG:a.txt"}, true, false, false, false, u"", u"/LOG:a.txt"},
        {{u"/S", u"/LOG=a.txt", u"/LOG=b.txt"}, true, false, false, false, u"a.txt", u"/LOG=b.txt"},
        {{u"/S", u"/LOG", u"/LOG=b.txt"}, true, false, false, true, u"", u"/LOG=b.txt"},
        {{u"/S", u"/LOG=a.txt", u"/LOG"}, true, false, false, false, u"a.txt", u"/LOG"},
        {{u"/S\u0301"}, false, false, false, false, u"", u"/S\u0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.silent, c.silent);
        EXPECT_EQ(line.selfDriven, c.selfDriven);
        EXPECT_EQ(line.wellFormed, c.wellFormed);
        EXPECT_EQ(line.logInTemp, c.logInTemp);
        EXPECT_EQ(line.logPath, c.logPath);
        EXPECT_EQ(line.problem, c.problem);
        // Has no column of its own, since either mode alone must make it true.
        EXPECT_EQ(line.Unattended(), c.silent || c.selfDriven);
    }
}

// /SUPPRESSMSGBOXES: no box waits for a click, with or without a window; /? asks for the usage.
TEST(CommandLine, NoBoxesWithSuppressOrAnUnattendedSwitch) {
    struct Case {
        std::vector<std::u16string> arguments;
        bool wellFormed, noBoxes, helpAsked;
    };
    // Reading goes on after a refused argument: /QUIET before /SUPPRESSMSGBOXES still gives
    // noBoxes. Help counts only if /? is the first argument refused, so /X /? does not ask for it,
    // while /S /? does.
    const Case cases[] = {
        {{u"/SUPPRESSMSGBOXES"}, true, true, false},
        {{u"/suppressMsgBoxes", u"/NORESTART"}, true, true, false},
        {{u"/SUPPRESSMSGBOXES", u"/NORESTART", u"/QUIET"}, false, true, false},
        {{u"/QUIET", u"/SUPPRESSMSGBOXES"}, false, true, false},
        {{u"/S", u"/?"}, false, true, true},
        {{u"/SILENT", u"/?"}, false, true, true},
        {{u"/?"}, false, false, true},
        {{u"/X", u"/?"}, false, false, false},
        {{u"/NORESTART"}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.wellFormed, c.wellFormed);
        // Independent of wellFormed, so that a refused line can still be kept from showing a box.
        EXPECT_EQ(line.NoBoxes(), c.noBoxes);
        EXPECT_EQ(line.HelpAsked(), c.helpAsked);
    }
}
