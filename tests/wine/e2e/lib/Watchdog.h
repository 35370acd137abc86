#pragma once
// Bounds each case: one that runs past its limit (a wait that never ends, a call that hangs)
// ends the run with a failure naming it, so that the driver reports it instead of waiting.
#include <windows.h>

#include <atomic>
#include <string>

#include <gtest/gtest.h>

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    explicit Watchdog(DWORD limitMs);
    ~Watchdog() override;
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;

private:
    static DWORD WINAPI Watch(void* self);

    DWORD limitMs_;
    std::string current_;                // written before started_, read after it
    std::atomic<ULONGLONG> started_{0};  // 0 between cases
    HANDLE stop_;
    HANDLE thread_;
};
