#include "win32/Unattended.h"

#include "app/ExitCode.h"
#include "app/Usage.h"
#include "app/UnattendedInstall.h"
#include "win32/Console.h"
#include <string>

#include "core/Utf8.h"

namespace {

int Finish(ExitCode code, const SetupStateRecord& state, const std::string& detail = {}) {
    PrintToConsole(ConsoleLine(code, state, detail));
    return static_cast<int>(code);
}

}  // namespace

int RefuseCommandLine(const CommandLine& line, const SetupStateRecord& state) {
    PrintToConsole(RefusalText(line, state));
    return static_cast<int>(ExitCode::BadCommandLine);
}

bool OpenRequestedLog(const CommandLine& line, LogFileWin& log, const SetupStateRecord& state, Files& files) {
    const std::u16string path = line.logInTemp ? LogFileWin::TempFolderPath() : line.logPath;
    const std::uint32_t error = log.Create(path);
    if (error == 0) return true;
    const std::string reason = error == LogFileWin::kNotInstallLog
                                   ? " (it exists and is not a log of this program; left as it is)"
                                   : ErrorNote(error, files.DescribeError(error));
    Finish(ExitCode::LogNotCreated, state, Utf16ToUtf8(path) + reason);
    return false;
}

int RunUnattended(SetupStateRecord& state, Services& services, LogSink& log) {
    return Finish(RunUnattendedInstall(state, services, log), state);
}

int RefuseWithoutWindow(unsigned long error, const SetupStateRecord& state, LogSink& log, Files& files) {
    log.WriteLine(DialogLogHeaderLine());
    log.WriteLine(OutcomeLine(ExitCode::NoWindow, state));
    const std::uint32_t code = static_cast<std::uint32_t>(error);
    return Finish(ExitCode::NoWindow, state, "error " + std::to_string(code) + ": " + files.DescribeError(code));
}

void PrintOutcome(ExitCode code, const SetupStateRecord& state) { Finish(code, state); }
