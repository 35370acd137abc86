#pragma once
#include <cstdint>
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
// What the start probe found: game key, pictures folder, game folder, executable, free space and
// language; only the game key line when there is no game.
std::vector<std::string> FoundLines(const SetupStateRecord& state);
// "written: <path>", or "skipped: <path> (error <n>: <reason>)".
std::string FileLine(const std::string& path, WriteOutcome outcome, std::uint32_t error,
                     const std::string& reason);
// "failed: <path> (error <n>: <reason>)": the error that stopped the run.
std::string FailedLine(const std::string& path, std::uint32_t error, const std::string& reason);
// " (error <n>: <reason>)": how every line names a system error; reason is the system's text.
std::string ErrorNote(std::uint32_t error, const std::string& reason);
// "outcome: <what happened> (exit code <n>)".
std::string OutcomeLine(ExitCode code, const SetupStateRecord& state);

// The one line the silent mode prints to a console; detail (UTF-8) names what went wrong
// where the record cannot (the argument not understood, the log file's path and reason).
std::string ConsoleLine(ExitCode code, const SetupStateRecord& state, const std::string& detail = {});
