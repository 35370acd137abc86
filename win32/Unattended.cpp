#include "win32/Unattended.h"

#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "app/UnattendedInstall.h"
#include "win32/Console.h"
#include "win32/LogFileWin.h"
#include "core/Utf8.h"

namespace {

int Finish(ExitCode code, const SetupStateRecord& state, const std::string& detail = {}) {
    PrintToConsole(ConsoleLine(code, state, detail));
    return static_cast<int>(code);
}

}  // namespace

int RunUnattended(const CommandLine& line, SetupStateRecord& state, Services& services) {
    if (!line.wellFormed) return Finish(ExitCode::BadCommandLine, state, Utf16ToUtf8(line.problem));
    NoLog noLog;
    LogFileWin logFile;
    LogSink* log = &noLog;
    if (!line.logPath.empty()) {
        if (const std::uint32_t error = logFile.Create(line.logPath)) {
            return Finish(ExitCode::LogNotCreated, state,
                          Utf16ToUtf8(line.logPath) + ErrorNote(error, services.files.DescribeError(error)));
        }
        log = &logFile;
    }
    return Finish(RunUnattendedInstall(state, services, *log), state);
}
