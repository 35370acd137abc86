#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "core/SetupState.h"
#include "install/InstallRun.h"

// Where the unattended install reports: one UTF-8 line per call, without a line end.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void WriteLine(const std::string& utf8) = 0;
};

// For a run without /LOG.
class NoLog : public LogSink {
public:
    void WriteLine(const std::string&) override {}
};

// The log's lines, UTF-8 like the paths and the system's reasons they name.
std::string LogHeaderLine();
std::string DialogLogHeaderLine();  // the same log written by the dialog's run
std::string UninstallLogHeaderLine();  // the log of /UNINSTALL
// True when start, the first bytes of a file, begins with one of the header lines and its line
// end: a file this program wrote, which a new log may replace.
bool IsInstallLogStart(const std::string& start);
constexpr std::size_t kLogStartSize = 64;  // enough bytes of a file for IsInstallLogStart
// What the start probe found: game key, pictures folder, game folder, executable, free space and
// language, after the keys passed over, with why; only those and the game key line when there is
// no game. Every path in the log is shown as a user reads it, one backslash between its parts
// (ShownPath), whatever form the calls took.
std::vector<std::string> FoundLines(const ProbeFindings& found, LanguageIndex language);
// "written: <path>", or "skipped: <path> (error <n>: <reason>)".
std::string FileLine(const std::string& path, WriteOutcome outcome, std::uint32_t error,
                     const std::string& reason);
// "failed: <path> (error <n>: <reason>)": the error that stopped the run.
std::string FailedLine(const std::string& path, std::uint32_t error, const std::string& reason);
// The line of the error that stopped a run: FailedLine for a FileError, else "failed: <what>".
std::string StoppedLine(const std::exception_ptr& error);
// " (error <n>: <reason>)": how every line names a system error; reason is the system's text,
// which the log's own English words replace for the errors a run can meet (ReasonFor).
std::string ErrorNote(std::uint32_t error, const std::string& reason);
// "outcome: <what happened> (exit code <n>)".
std::string OutcomeLine(ExitCode code, const RunTally& tally);

// The one line the silent mode prints to a console; detail (UTF-8) names what went wrong
// where the tally cannot (the argument not understood, the log file's path and reason).
std::string ConsoleLine(ExitCode code, const RunTally& tally, const std::string& detail = {});
