/*
 * Runs a thread beside the tests that wakes once a second and compares the running case's age with
 * the limit. The test events set the name and start time it reads, and the destructor stops and
 * joins it before the members go.
 */
#include "tests/wine/e2e/lib/Watchdog.h"

#include <cstdio>

// Members are initialised in declared order, so the limit, the event and started_ are set before
// the thread runs.
Watchdog::Watchdog(DWORD limitMs)
    : limitMs_(limitMs), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      thread_(CreateThread(nullptr, 0, &Watch, this, 0, nullptr)) {}

Watchdog::~Watchdog() {
    SetEvent(stop_);
    if (thread_) {
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    CloseHandle(stop_);
}

void Watchdog::OnTestStart(const ::testing::TestInfo& info) {
    current_ = std::string(info.test_suite_name()) + "." + info.name();
    started_ = GetTickCount64();
}

void Watchdog::OnTestEnd(const ::testing::TestInfo&) { started_ = 0; }

DWORD WINAPI Watchdog::Watch(void* context) {
    auto* self = static_cast<Watchdog*>(context);
    while (WaitForSingleObject(self->stop_, 1000) == WAIT_TIMEOUT) {
        const ULONGLONG started = self->started_;
        if (started == 0 || GetTickCount64() - started < self->limitMs_) continue;
        std::printf("[  FAILED  ] %s ran out of its %lu s; the run ends here\n", self->current_.c_str(),
                    self->limitMs_ / 1000);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return 0;
}
