/*
 * Drives one run of the program through its dialogs and records what was seen. The constructor
 * launches it; LookAt and Press wait for a dialog by caption, then read or act on it, and Close or
 * ExitCode waits for the end. A failed check is recorded and the case goes on, while CaseEnd
 * unwinds it where nothing further makes sense. The program's output goes to a file, from which
 * CrashOf draws the reason when it ended too early.
 */
#include "tests/wine/e2e/lib/SetupRun.h"

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <sstream>

#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"

namespace {

// "alt+space Up Return" as chords of virtual keys.
std::vector<std::vector<WORD>> Chords(const std::string& keys) {
    // Blanks separate chords and '+' joins keys held together, so the example gives {VK_MENU,
    // VK_SPACE}, {VK_UP}, {VK_RETURN}. Names match exactly: "up" in small letters ends the case.
    static const std::map<std::string, WORD> names = {
        {"alt", VK_MENU}, {"space", VK_SPACE}, {"Up", VK_UP},     {"Return", VK_RETURN},
        {"F4", VK_F4},    {"Tab", VK_TAB},     {"Escape", VK_ESCAPE}};
    std::vector<std::vector<WORD>> chords;
    std::istringstream in(keys);
    for (std::string chord; in >> chord;) {
        std::vector<WORD> held;
        std::size_t from = 0;
        for (;;) {
            const std::size_t plus = chord.find('+', from);
            const std::string key = chord.substr(from, plus - from);
            const auto found = names.find(key);
            if (found == names.end()) throw CaseEnd("no key named " + key);
            held.push_back(found->second);
            // With no further '+' the count given to substr above reaches past the end, so the key
            // was the rest of the chord.
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        chords.push_back(held);
    }
    return chords;
}

// "click:12" gives "12". Without a colon npos + 1 wraps to 0 and the whole text comes back.
std::string After(const std::string& how) { return how.substr(how.find(':') + 1); }

}  // namespace

std::string CrashOf(const std::string& output) {
    std::string fault, frame;
    for (std::string line : SplitLines(output)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (fault.empty() && line.find("Unhandled ") != std::string::npos) fault = line;
        if (frame.empty() && StartsWith(line, "=>0 ")) frame = line;
    }
    if (fault.empty()) return {};
    const std::size_t in = frame.rfind(" in ");
    if (in == std::string::npos) return "it crashed (no backtrace): " + fault;
    // The module is the word after the last " in ": a frame ending in "in comctl32 (+0x1234)"
    // gives "comctl32".
    std::string module = frame.substr(in + 4);
    module = module.substr(0, module.find(' '));
    if (_stricmp(module.c_str(), "tamopicturessetup") == 0) return "it crashed in its own code: " + frame;
    return "it crashed in Wine's " + module + " (the backtrace kept as program-output says who called it): " + frame;
}

SetupRun::SetupRun(Evidence& evidence, std::string pictures, std::vector<std::wstring> arguments, std::wstring folder,
                   std::wstring exe)
    : evidence_(evidence), pictures_(std::move(pictures)), arguments_(std::move(arguments)), folder_(std::move(folder)),
      exe_(exe.empty() ? SetupExe() : std::move(exe)) {
    Launch();
}

SetupRun::~SetupRun() {
    // A CaseEnd on its way out is not yet a recorded failure when this runs, because its handler
    // comes after the unwinding; the exception count covers that case. The program is still held
    // here and is ended only after this body.
    if (!::testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    evidence_.Keep("screen-at-end", CaptureScreen());
    if (HWND top = FindDialog("")) evidence_.Keep("top-dialog-at-end", ReadDialog(top).Dump());
    if (!program_->Running()) evidence_.Keep("program-output", program_->Printed());
}

std::string SetupRun::Ended() {
    if (program_->Running()) return {};
    const std::optional<DWORD> code = program_->WaitExit(0);
    const std::string crash = CrashOf(program_->Printed());
    return "the program has ended" + (code ? " with " + std::to_string(*code) : std::string()) +
           (crash.empty() ? "" : "; " + crash);
}

void SetupRun::Launch() {
    // Measured before the start, so that nothing the program writes changes the figure.
    if (!pictures_.empty()) freeAtStart_ = files::FreeBytes(pictures_);
    // Into a file: Wine's report of a crash is the program's, and says whose code crashed.
    program_ = std::make_unique<Program>(exe_, arguments_, Output::File, folder_);
    if (!program_->Started()) throw CaseEnd(program_->StartError());
}

HWND SetupRun::Wait(const std::string& caption, double seconds) { return WaitDialog(caption, seconds, program_.get()); }

Look SetupRun::LookAt(const std::string& caption, const std::string& name) {
    Look look;
    look.name = name;
    look.window = Wait(caption);
    if (!look.window) {
        const std::string ended = Ended();
        throw CaseEnd("no dialog '" + caption + "' to look at (" + name + ")" + (ended.empty() ? "" : ": " + ended));
    }
    look.freeAtStart = freeAtStart_;
    look.state = ReadDialog(look.window);
    look.image = CaptureSettled(look.window, kWindowWait);
    // State and image are kept before the texts are checked, so a failure there has its evidence.
    // Missing extents are recorded as a failure, and the look is still returned.
    evidence_.Keep(name, look.state.Dump());
    evidence_.Keep(name, look.image);
    const auto extents = MeasureTexts(look.window);
    if (!extents) {
        ADD_FAILURE() << "no text extents of '" << caption << "' (" << name << ")";
    } else {
        evidence_.Keep(name + "-extents", ExtentsDump(*extents));
        ExpectTextsWhole(*extents, name);
    }
    return look;
}

void ExpectTextsWhole(const std::vector<TextExtent>& extents, const std::string& name) {
    for (const std::string& fault : TextsNotWhole(extents)) ADD_FAILURE() << name << ": " << fault;
}

void SetupRun::Press(const std::string& caption, const std::string& how) {
    HWND dialog = Wait(caption);
    bool done = false;
    if (dialog) {
        const std::string what = After(how);
        // The focus test below is itself a link in the chain: when the focus arrives its condition
        // is false and the later key branches are reached. When it does not arrive, no key is
        // posted and the check at the end fails as well.
        if (StartsWith(how, "click:")) done = Click(dialog, std::stoi(what));
        else if (StartsWith(how, "key:") && !WaitFocusIn(dialog, kWindowWait)) ADD_FAILURE() << "the focus did not come into '" << caption << "'";
        else if (how == "key:enter") done = PostKey(dialog, VK_RETURN);
        else if (how == "key:escape") done = PostKey(dialog, VK_ESCAPE);
        else if (StartsWith(how, "command:")) done = PostCommand(dialog, std::stoi(what));
        else if (StartsWith(how, "syscommand:")) done = PostSysCommand(dialog, std::stoul(what));
        else if (StartsWith(how, "x:")) done = TypeKeys(dialog, Chords(what));
        else throw CaseEnd("no action " + how);
    }
    EXPECT_TRUE(done) << "could not press " << how << " in '" << caption << "'";
}

DWORD SetupRun::ExitCode(double seconds) {
    const std::optional<DWORD> code = program_->WaitExit(seconds);
    // There is no code to return for a program still running, so the case ends; Close records a
    // failure instead and lets the case go on.
    if (!code) throw CaseEnd("the program did not end");
    return *code;
}

void SetupRun::Close(const std::string& caption, const std::string& how, DWORD code) {
    Press(caption, how);
    // Waited for even when the action failed, so both failures are reported.
    const std::optional<DWORD> got = program_->WaitExit(kWindowWait);
    if (!got) {
        ADD_FAILURE() << "after " << how << " the program did not end";
        return;
    }
    if (*got != code) ADD_FAILURE() << "after " << how << " the exit code is " << *got << ", not " << code << ": " << Ended();
}

bool SetupRun::WaitGone(const std::string& caption, double seconds) {
    // True tells only that no dialog with the caption is found; the program may still be running.
    return WaitUntil(seconds, [&] { return FindDialog(caption) == nullptr; });
}
