#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "core/Utf8.h"

TEST(CommandLine, SwitchesAreReadWithoutRegardToCase) {
    struct Case {
        std::vector<std::u16string> arguments;
        bool silent;
        bool wellFormed;
        std::u16string logPath;
        std::u16string problem;
    };
    const Case cases[] = {
        {{}, false, true, u"", u""},
        {{u"/S"}, true, true, u"", u""},
        {{u"/s"}, true, true, u"", u""},
        {{u"/VERYSILENT"}, true, true, u"", u""},
        {{u"/verySilent"}, true, true, u"", u""},
        {{u"/S", u"/S"}, true, true, u"", u""},
        {{u"/S", u"/LOG=C:\\logs\\setup.log"}, true, true, u"C:\\logs\\setup.log", u""},
        {{u"/log=D:\\a b\\x.txt", u"/s"}, true, true, u"D:\\a b\\x.txt", u""},
        {{u"/S", u"/LOG=\u0416\u0443\u0440\u043D\u0430\u043B.txt"}, true, true, u"\u0416\u0443\u0440\u043D\u0430\u043B.txt", u""},
        // The path is taken as it is: nothing in it is a switch.
        {{u"/S", u"/LOG=/S"}, true, true, u"/S", u""},
        {{u"/?"}, false, false, u"", u"/?"},
        {{u"/S", u"/?"}, true, false, u"", u"/?"},
        {{u"/SILENT"}, false, false, u"", u"/SILENT"},
        {{u"-S"}, false, false, u"", u"-S"},
        {{u"S"}, false, false, u"", u"S"},
        {{u""}, false, false, u"", u""},
        {{u"/S", u"/X", u"/Y"}, true, false, u"", u"/X"},
        {{u"/S", u"/LOG="}, true, false, u"", u"/LOG="},
        {{u"/S", u"/LOG"}, true, false, u"", u"/LOG"},
        {{u"/S", u"/LOG:a.txt"}, true, false, u"", u"/LOG:a.txt"},
        {{u"/S", u"/LOG=a.txt", u"/LOG=b.txt"}, true, false, u"a.txt", u"/LOG=b.txt"},
        // A log belongs to the unattended install only.
        {{u"/LOG=a.txt"}, false, false, u"a.txt", u"/LOG=a.txt"},
        {{u"/S\u0301"}, false, false, u"", u"/S\u0301"},
    };
    for (const Case& c : cases) {
        std::u16string joined;
        for (const std::u16string& argument : c.arguments) joined += argument + u" ";
        SCOPED_TRACE(Utf16ToUtf8(joined));
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.silent, c.silent);
        EXPECT_EQ(line.wellFormed, c.wellFormed);
        EXPECT_EQ(line.logPath, c.logPath);
        EXPECT_EQ(line.problem, c.problem);
    }
}

TEST(CommandLine, UsageNamesEverySwitchAndExitCode) {
    const std::string usage = UsageText();
    for (const char* part : {"/S", "/VERYSILENT", "/LOG=path", "/?"}) EXPECT_NE(usage.find(part), std::string::npos) << part;
    for (int code = 0; code <= 6; ++code) {
        EXPECT_NE(usage.find("\n" + std::to_string(code) + "  "), std::string::npos) << code;
    }
}
