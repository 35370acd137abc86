#pragma once
// A program started by a case: the program under test or a helper, in the same Wine session.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "win32/Handles.h"

// What the started program's standard output is: nothing, a file or a pipe this side reads.
enum class Output { None, File, Pipe };

class Program {
public:
    // Starts exe with arguments (each quoted as the C runtime splits them) in folder (empty:
    // this program's). Running() is false when it could not start; StartError() says why.
    Program(const std::wstring& exe, const std::vector<std::wstring>& arguments, Output output = Output::None,
            const std::wstring& folder = {});
    ~Program();  // ends it when it is still running
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return process_.Valid(); }
    const std::string& StartError() const { return startError_; }
    DWORD Id() const { return id_; }
    bool Running() const;
    // The exit code once it ended within seconds; nothing while it still runs.
    std::optional<DWORD> WaitExit(double seconds);
    // Ends it now; its exit code is then the one given.
    void Kill();
    // What it printed (file or pipe output), CRs removed; for a pipe, read after it ended.
    std::string Printed();

private:
    FileHandle process_;
    DWORD id_ = 0;
    std::string startError_;
    Output output_;
    std::wstring outputFile_;
    FileHandle pipeRead_;
    std::string piped_;
};

// The command line a C runtime splits back into exactly these arguments.
std::wstring CommandLineOf(const std::wstring& exe, const std::vector<std::wstring>& arguments);

// The program under test and the folder holding it and the test tools (E2E_BUILD_DIR, as a
// Windows path; this program's own folder when unset).
std::wstring BuildFolder();
std::wstring SetupExe();

// The first running process of that executable name that shows within 10 s (one started from the
// Unix side, say), opened to end it, wait for it and read its exit code; invalid when none shows.
FileHandle WaitForProcess(const wchar_t* exe);
