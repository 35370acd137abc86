// The dialog's run with its picture writes slowed as on a slow or network drive, driven by the X
// server's own input (xdotool), as a user gives it: Wine hands that input to the program only
// when its thread looks at its queue, which posted messages never show.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <set>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/Evidence.h"
#include "tests/wine/e2e/lib/ExpectedTexts.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/SetupRun.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "tests/wine/tools/AccessibleTree.h"
#include "win32/FilesWin.h"

namespace {

constexpr int kSlowPictureMs = 100;  // each picture, about 8.4 s for the run

// Keys and clicks into the X display, to Wine's desktop window with the X focus given to it first.
bool XInput(const std::string& actions) {
    return shell::Run("xdotool search --limit 1 --name 'Wine desktop' windowfocus --sync " + actions);
}

// The middle of the dialog's close box on the X screen (the desktop's corner is the screen's).
POINT CloseBox(HWND dialog) {
    RECT frame{};
    GetWindowRect(dialog, &frame);
    return {frame.right - GetSystemMetrics(SM_CXFIXEDFRAME) - GetSystemMetrics(SM_CXSIZE) / 2,
            frame.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

std::string ClickAt(POINT point) {
    return "mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) + " click 1";
}

// The bar's value as a reader reads it; empty when the dialog shows no bar.
std::string BarValue(HWND dialog) {
    std::string error;
    for (const AccessibleNode& node : ReadClientChildren(dialog, error)) {
        if (node.role == ROLE_SYSTEM_PROGRESSBAR) return node.value;
    }
    return {};
}

struct Apartment {
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
};

class SlowedRun : public CaseWithEvidence<> {
protected:
    void SetUp() override {
        world = BuildWorld("");
        ASSERT_TRUE(world.faults.empty()) << world.faults.front();
    }
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
    }
    GameWorld world;
};

}  // namespace

// OK pressed with Enter, then, while the run goes, Escape, Enter, Space, Alt+F4 and a click on the
// close box: none acts after the run, whose outcome stays up until Exit is used. Meanwhile the
// window answers every message well within the 5 s after which Windows offers to end it, and a
// reader reads the bar's value as it grows. A whole repaint after the run keeps every pixel.
TEST_F(SlowedRun, InputGivenDuringTheRunDoesNothingAndTheWindowStaysAlive) {
    char preload[1024] = {};
    if (GetEnvironmentVariableA("E2E_SLOW_WRITES", preload, sizeof preload) == 0) {
        GTEST_SKIP() << "no slowing preload for this width";
    }
    const LanguageTexts& t = TextsFor("en");
    ASSERT_TRUE(shell::Run("SLOW_PICTURE_WRITE_MS=" + std::to_string(kSlowPictureMs) + " LD_PRELOAD='" +
                               std::string(preload) + "' /usr/lib/wine/wine64 '" + files::UnixPath(Utf8(SetupExe())) +
                               "' >/dev/null 2>&1",
                           false));
    const FileHandle program = WaitForProcess(L"TamoPicturesSetup.exe");
    ASSERT_TRUE(program.Valid()) << "the slowed dialog did not start";
    struct Ender {
        HANDLE process;
        ~Ender() { if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 255); }
    } ender{program.Get()};
    HWND dialog = WaitDialog(t.title, kWindowWait);
    ASSERT_TRUE(dialog) << "no dialog";
    ASSERT_TRUE(WaitPainted(dialog, kWindowWait));

    ASSERT_TRUE(XInput("key Return")) << "xdotool did not press Enter";  // OK has the focus
    const std::vector<PlanFile> plan = PlanFiles();
    const auto written = [&](std::size_t n) { return files::Exists(world.pictures + "\\" + plan[n].name); };
    ASSERT_TRUE(WaitUntil(kRunWait, [&] { return written(9); })) << "the run did not start";
    ASSERT_TRUE(XInput("key Escape Return space alt+F4 " + ClickAt(CloseBox(dialog))));

    Apartment apartment;
    DWORD longest = 0;  // ms, the longest a message waited for its answer
    std::set<std::string> barValues;
    const ULONGLONG end = GetTickCount64() + ULONGLONG(kRunWait * 2000);
    bool tookInput = false;
    while (!written(plan.size() - 1) && GetTickCount64() < end) {
        const ULONGLONG sent = GetTickCount64();
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer)) {
            tookInput = WaitForSingleObject(program.Get(), 0) == WAIT_OBJECT_0;
            ADD_FAILURE() << (tookInput ? "the program ended during the run" : "no answer within 5 s");
            break;
        }
        longest = std::max(longest, DWORD(GetTickCount64() - sent));
        const std::string value = BarValue(dialog);
        if (!value.empty()) barValues.insert(value);
    }
    evidence.Keep("answers", "longest wait for an answer during the run: " + std::to_string(longest) + " ms\n");
    std::printf("longest wait for an answer during the slowed run: %lu ms\n", static_cast<unsigned long>(longest));
    EXPECT_LT(longest, 2500u) << "the window answered too late for the system";
    EXPECT_GE(barValues.size(), 3u) << "a reader did not read the bar grow";
    if (tookInput) return;

    ASSERT_TRUE(WaitText(dialog, 2, t.exit, kRunWait)) << "no " << t.exit << " after the run";
    WaitForInputIdle(program.Get(), DWORD(kWindowWait * 1000));
    const Image done = CaptureSettled(dialog, kWindowWait);
    EXPECT_EQ(WaitForSingleObject(program.Get(), 0), WAIT_TIMEOUT) << "input given during the run closed the dialog";
    ASSERT_TRUE(IsWindowVisible(dialog)) << "the finished dialog is gone";
    ExpectPicturesInstalled(world.pictures);

    Look look{dialog, ReadDialog(dialog), done, "done"};
    evidence.Keep("done", done);
    ExpectThumbnails(look, 96);
    ExpectRepaintsKeepPixels(look, evidence, 96);

    // The same input after the run acts: the close box ends the program with the run's outcome.
    ASSERT_TRUE(XInput(ClickAt(CloseBox(dialog))));
    ASSERT_EQ(WaitForSingleObject(program.Get(), DWORD(kWindowWait * 1000)), WAIT_OBJECT_0) << "the close box did nothing";
    DWORD code = 255;
    GetExitCodeProcess(program.Get(), &code);
    EXPECT_EQ(code, 0u);
}

// OK pressed while another run holds the pictures folder: during the wait the window answers
// every message as it does during a run, nothing is written, and once the other run lets go the
// run goes on and ends with 0.
TEST_F(SlowedRun, TheWaitForAnotherRunKeepsTheWindowAnswering) {
    constexpr ULONGLONG kHeldMs = 2000;
    const LanguageTexts& t = TextsFor("en");
    FilesWin other;
    HeldFolder held = other.HoldFolder(world.pictures.c_str(), {});
    ASSERT_TRUE(held.hold) << "could not hold " << world.pictures;
    SetupRun run(evidence, world.pictures);
    HWND dialog = run.Wait(t.title);
    ASSERT_TRUE(dialog) << "no dialog";
    run.Press(t.title, "click:1");
    DWORD longest = 0;  // ms, the longest a message waited for its answer
    const ULONGLONG end = GetTickCount64() + kHeldMs;
    while (GetTickCount64() < end) {
        const ULONGLONG sent = GetTickCount64();
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 3000, &answer)) {
            ADD_FAILURE() << "no answer within 3 s during the wait";
            break;
        }
        longest = std::max(longest, DWORD(GetTickCount64() - sent));
    }
    evidence.Keep("answers", "longest wait for an answer during the held wait: " + std::to_string(longest) + " ms\n");
    std::printf("longest wait for an answer while the folder was held: %lu ms\n", static_cast<unsigned long>(longest));
    EXPECT_LT(longest, 1000u) << "the window answered too late while it waited";
    EXPECT_FALSE(files::Exists(world.pictures + "\\" + PlanFiles()[0].name)) << "written while another run held it";
    held.hold.reset();
    ASSERT_TRUE(WaitText(dialog, 2, t.exit, kRunWait)) << "no " << t.exit << " once the folder was free";
    ExpectPicturesInstalled(world.pictures);
    run.Close(t.title, "click:2", 0);
}
