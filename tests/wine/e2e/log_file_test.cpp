// The /LOG file in process: a log of ours replaced and cut to the new run's lines, and the
// devices a path may name refused as devices.
#include <gtest/gtest.h>

#include "app/InstallLog.h"
#include "core/Utf8.h"
#include "tests/wine/e2e/lib/World.h"
#include "win32/LogFileWin.h"

namespace {

constexpr char kFolder[] = "C:\\log file";

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        files::RemoveTree(kFolder);
        ASSERT_TRUE(files::MakeFolders(kFolder));
    }
    void TearDown() override { files::RemoveTree(kFolder); }
};

TEST_F(LogFile, ALongerLogOfOursIsCutToTheNewOne) {
    const std::string path = std::string(kFolder) + "\\tamo-pictures.log";
    std::string old = LogHeaderLine() + "\r\n";
    for (int i = 0; i < 10; ++i) old += "written: C:\\Games\\Tolvaren Pictures\\\\pi0849tamo\r\n";
    ASSERT_TRUE(files::Write(path, old));
    {
        LogFileWin log;
        ASSERT_EQ(log.Create(Utf8ToUtf16(path)), 0u);
        log.WriteLine("short");
    }
    EXPECT_EQ(files::Read(path), "short\r\n");
}

// Only the exact code tells the check from an accident: without it NUL still fails, with 6, when
// its file pointer is set. Serial and printer names stay out: opening a machine's port is a
// side effect, and what it gives depends on the machine.
TEST_F(LogFile, DevicesAreRefusedAsDevices) {
    const std::string devices[] = {"NUL", "nul", "nul.txt", std::string(kFolder) + "\\NUL", "\\\\.\\NUL"};
    for (const std::string& device : devices) {
        LogFileWin log;
        EXPECT_EQ(log.Create(Utf8ToUtf16(device)), static_cast<std::uint32_t>(ERROR_BAD_DEVICE)) << device;
    }
    // Without a console Wine's open of these fails itself; with one they reach the check.
    for (const char* console : {"CON", "CONOUT$"}) {
        LogFileWin log;
        EXPECT_NE(log.Create(Utf8ToUtf16(console)), 0u) << console;
    }
}

}  // namespace
