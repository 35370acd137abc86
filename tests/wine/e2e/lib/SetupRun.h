#pragma once
// One run of the program under test with its dialog, as a case drives it: started, looked
// at (state, capture and text extents kept as evidence), pressed, closed. A failure the case
// cannot go on after throws CaseEnd; every other failed check is a GoogleTest failure.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wine/e2e/lib/Evidence.h"
#include "tests/wine/e2e/lib/Image.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/TextExtents.h"
#include "tests/wine/e2e/lib/Windows.h"

struct CaseEnd : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every wait is bounded by what it needs: a window shows within seconds, a whole run takes a few.
constexpr double kWindowWait = 10;
constexpr double kRunWait = 20;

struct Look {
    HWND window = nullptr;
    DialogState state;
    Image image;
    std::string name;
    std::uint64_t freeAtStart = 0;  // bytes free on the pictures folder's drive when the program started
};

class SetupRun {
public:
    // Starts the program in folder (empty: this program's), noting the free space of the drive of
    // pictures (the folder the program will measure) first. The program is exe (empty: the build's).
    explicit SetupRun(Evidence& evidence, std::string pictures = {}, std::vector<std::wstring> arguments = {},
                      std::wstring folder = {}, std::wstring exe = {});
    // After a failure, keeps the screen and the dialog on top before the program is ended.
    ~SetupRun();
    Program& program() { return *program_; }
    // The dialog with that caption, waited for; its state, client area and text extents kept
    // as NAME; every text it shows must be whole. CaseEnd when it does not show.
    Look LookAt(const std::string& caption, const std::string& name);
    HWND Wait(const std::string& caption, double seconds = kWindowWait);
    // One user action: click:ID, key:enter, key:escape, command:ID, syscommand:N, or x:KEYS, keys
    // the system's input types (Tab, Escape, alt+space Up Return, alt+F4).
    void Press(const std::string& caption, const std::string& how);
    // The action ends the program with the exit code.
    void Close(const std::string& caption, const std::string& how, DWORD code);
    // The program's exit code within seconds; CaseEnd when it still runs.
    DWORD ExitCode(double seconds = kWindowWait);
    bool WaitGone(const std::string& caption, double seconds = kWindowWait);

private:
    void Launch();
    // Empty while the program runs; else that it ended, its exit code and whose code crashed.
    std::string Ended();
    Evidence& evidence_;
    std::string pictures_;
    std::uint64_t freeAtStart_ = 0;
    std::vector<std::wstring> arguments_;
    std::wstring folder_;
    std::wstring exe_;
    std::unique_ptr<Program> program_;
};

// From a program's output, Wine's report of its crash in one line, and whether the program's own
// code or Wine's crashed; empty when it did not crash.
std::string CrashOf(const std::string& output);

// Checks that all texts in the report are whole; each fault a failure naming the look.
void ExpectTextsWhole(const std::vector<TextExtent>& extents, const std::string& name);
