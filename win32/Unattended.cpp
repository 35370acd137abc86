/*
 * Ends a run by printing its outcome to the console and turning its ExitCode into the process's
 * number. Finish is the shared path; a refused command line has its own text and no tally.
 */
#include "win32/Unattended.h"

#include "app/ExitCode.h"
#include "app/Usage.h"
#include "app/UnattendedInstall.h"
#include "win32/Console.h"

#include <string>

namespace {

int Finish(ExitCode code, const RunTally& tally, const std::string& detail = {}) {
    PrintToConsole(ConsoleLine(code, tally, detail));
    return static_cast<int>(code);
}

}  // namespace

int RefuseCommandLine(const CommandLine& line) {
    PrintToConsole(RefusalText(line));
    return static_cast<int>(ExitCode::BadCommandLine);
}

int RunUnattended(SetupStateRecord& state, Services& services, LogSink& log, const ProgramPlaces& places) {
    // The tally goes by reference, so Finish reads what the install left in it.
    return Finish(RunUnattendedInstall(state, services, log, &places), state.run);
}

int RefuseWithoutWindow(unsigned long error, const RunTally& tally, LogSink& log, Files& files) {
    log.WriteLine(DialogLogHeaderLine());
    log.WriteLine(OutcomeLine(ExitCode::NoWindow, tally));
    const std::uint32_t code = static_cast<std::uint32_t>(error);
    return Finish(ExitCode::NoWindow, tally, "error " + std::to_string(code) + ": " + files.DescribeError(code));
}

// Finish's number is dropped, as the caller returns its own.
void PrintOutcome(ExitCode code, const RunTally& tally) { Finish(code, tally); }
