/*
 * Answers a command line that is not run, either as a message box or as plain text. Both ways test
 * for /? first and otherwise quote the line's problem, converted from UTF-16 to UTF-8.
 */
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
    // Must run before texts is read: its languageIndex picks the language of caption and body.
    RunStartProbe(found, texts, services);
    const LanguageIndex language = texts.languageIndex;
    const std::string caption = TableText(language, TextId::TitleText);
    if (line.HelpAsked()) return {caption, UsageText(language), NoticeKind::Information};
    const std::string notUnderstood = FillIn(NotUnderstoodText(language), {Utf16ToUtf8(line.problem)});
    return {caption, notUnderstood + "\r\n\r\n" + UsageText(language), NoticeKind::Warning};
}

std::string RefusalText(const CommandLine& line) {
    if (line.HelpAsked()) return UsageText(0);
    return ConsoleLine(ExitCode::BadCommandLine, RunTally{}, Utf16ToUtf8(line.problem));
}
