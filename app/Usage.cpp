#include "app/Usage.h"

#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "app/StartSequence.h"
#include "core/Utf8.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"
#include "texts/UsageTexts.h"

UsageBox MakeUsageBox(const CommandLine& line, Services& services) {
    ProbeFindings found;
    SetupTexts texts;
    RunStartProbe(found, texts, services);
    const LanguageIndex language = texts.languageIndex;
    std::string text = UsageText(language);
    if (!line.HelpAsked()) text = FillIn(NotUnderstoodText(language), {Utf16ToUtf8(line.problem)}) + "\r\n\r\n" + text;
    return {TableText(language, TextId::TitleText), text};
}

std::string RefusalText(const CommandLine& line) {
    if (line.HelpAsked()) return UsageText(0);
    return ConsoleLine(ExitCode::BadCommandLine, RunTally{}, Utf16ToUtf8(line.problem));
}
