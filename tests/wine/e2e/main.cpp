// The end-to-end program: GoogleTest's main, run by the driver (run.sh) once a group.
//   e2e_tests --e2e-groups [gtest flags]   the groups holding the chosen cases, "locale dpi display count"
//   e2e_tests --e2e-prepare                writes the files the driver makes read-only
//   e2e_tests --e2e-ready SECONDS          waits until a server just started shows the drives
//   e2e_tests [gtest flags]                the chosen cases of the group E2E_GROUP names
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/wine/e2e/lib/Groups.h"
#include "tests/wine/e2e/lib/Watchdog.h"
#include "tests/wine/e2e/lib/Windows.h"
#include "tests/wine/e2e/lib/World.h"

namespace {

// Every registered case the user's filter chooses, with its group.
std::multimap<RunGroup, std::string> ChosenCases(const std::string& filter) {
    std::multimap<RunGroup, std::string> chosen;
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (FilterMatches(filter, name)) chosen.emplace(GroupOfParameter(info.value_param()), name);
        }
    }
    return chosen;
}

// A server just started lists no drive until its mount manager (a service the first process's
// boot starts) has made the drive links; the program under test must not meet that moment (it
// would show a drive it cannot measure).
bool DrivesShown() { return GetDriveTypeW(L"C:\\") == DRIVE_FIXED && (GetLogicalDrives() & 4) != 0; }

// The driver's check after each server start: 0 once the drives show, 1 (saying what it saw) when
// they do not within the seconds.
int WaitDrives(double seconds) {
    const ULONGLONG asked = GetTickCount64();
    if (!WaitUntil(seconds, DrivesShown)) {
        std::printf("no drives after %.0f s (type of C: %u, drives 0x%lx)\n", seconds, GetDriveTypeW(L"C:\\"),
                    static_cast<unsigned long>(GetLogicalDrives()));
        return 1;
    }
    std::printf("drives ready after %llu ms\n", GetTickCount64() - asked);
    return 0;
}

// The driver's sign that the program started (E2E_STARTED names the file): a run without it was
// never started by Wine, and only such a run is started again.
void MarkStarted() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"E2E_STARTED", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const FileHandle mark(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    MarkStarted();
    bool listGroups = false;
    for (int i = 1; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"--e2e-prepare") return PrepareFrozenFiles();
        if (std::wstring(argv[i]) == L"--e2e-ready" && i + 1 < argc) return WaitDrives(_wtof(argv[i + 1]));
        if (std::wstring(argv[i]) == L"--e2e-groups") listGroups = true;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const std::multimap<RunGroup, std::string> chosen = ChosenCases(GTEST_FLAG_GET(filter));
    if (chosen.empty()) {
        std::printf("no case matches the filter '%s'\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    if (listGroups) {
        for (auto group = chosen.begin(); group != chosen.end(); group = chosen.upper_bound(group->first)) {
            std::printf("%s %zu\n", group->first.Text().c_str(), chosen.count(group->first));
        }
        return 0;
    }
    // The driver waited for them after the server's start (--e2e-ready); they do not go away.
    if (!DrivesShown()) {
        std::printf("the drives went away (type of C: %u, drives 0x%lx)\n", GetDriveTypeW(L"C:\\"),
                    static_cast<unsigned long>(GetLogicalDrives()));
        return 1;
    }
    const RunGroup current = CurrentGroup();
    if (ScreenDpi() != current.dpi) {
        std::printf("the display is at %d dpi, the group %s wants %d\n", ScreenDpi(), current.Text().c_str(), current.dpi);
        return 1;
    }
    std::string names;
    const auto range = chosen.equal_range(current);
    for (auto it = range.first; it != range.second; ++it) names += (names.empty() ? "" : ":") + it->second;
    if (names.empty()) {
        std::printf("no chosen case is of the group %s\n", current.Text().c_str());
        return 1;
    }
    GTEST_FLAG_SET(filter, names);
    // A case's every wait is bounded; this bounds the case, in case a call never returns.
    constexpr DWORD kCaseLimitMs = 90000;
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new Watchdog(kCaseLimitMs));  // the listeners own it
    return RUN_ALL_TESTS();
}
