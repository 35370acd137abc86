#include "app/Usage.h"

#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "app/StartSequence.h"
#include "core/Utf8.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"
#include "texts/UsageTexts.h"

UsageBox MakeUsageBox(const CommandLine& line, SetupStateRecord& state, Services& services) {
    NoStartResources resources;
    RunStartProbe(state, services, resources);
    const LanguageIndex language = state.languageIndex;
    std::string text = UsageText(language);
    if (!line.HelpAsked()) text = FillIn(NotUnderstoodText(language), {Utf16ToUtf8(line.problem)}) + "\r\n\r\n" + text;
    return {TableText(language, TextId::TitleText), text};
}

std::string RefusalText(const CommandLine& line, const SetupStateRecord& state) {
    if (line.HelpAsked()) return UsageText(0);
    return ConsoleLine(ExitCode::BadCommandLine, state, Utf16ToUtf8(line.problem));
}
