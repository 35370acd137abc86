// The /LOG file in process: a log of ours replaced and cut to the new run's lines, the devices a
// path may name refused as devices, a log at a run's file's place refused by what the path
// opens, in every spelling Wine has of it, and lines whole or absent on a full drive.
#include <gtest/gtest.h>

#include "app/InstallLog.h"
#include "core/SetupState.h"
#include "core/Utf8.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "win32/LogFileWin.h"
#include "win32/RequestedLog.h"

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

// The pictures folder as the registry may hold it, and the log's path in the forms that open
// the same place: each is refused before anything is written, an existing picture stays as it
// was, and a picture not there yet is not left behind as an empty log.
TEST_F(LogFile, ALogAtARunsFilesPlaceIsRefusedInEverySpelling) {
    const std::string pictures = std::string(kFolder) + "\\Pics";
    ASSERT_TRUE(files::MakeFolders(pictures));
    ASSERT_TRUE(files::Write(pictures + "\\pi0849tamo", "a picture"));
    std::string unixForm = "Z:" + files::UnixPath(pictures);
    for (char& c : unixForm) {
        if (c == '/') c = '\\';
    }
    wchar_t shortForm[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(W(pictures + "\\pi0849tamo").c_str(), shortForm, MAX_PATH), 0u);
    const std::string folderForms[] = {pictures, pictures + "\\", unixForm, "\\\\?\\" + pictures};
    const std::string logForms[] = {
        pictures + "\\pi0849tamo", "\\\\.\\" + pictures + "\\pi0849tamo", "\\\\?\\" + pictures + "\\PI0849TAMO",
        unixForm + "\\pi0849tamo", Utf8(shortForm), pictures + "\\pi0849tamo.", pictures + "\\..\\Pics\\c0808.txt",
        unixForm + "\\c0808.txt", pictures + "/c1108.txt", pictures + "\\~tamo-new-1-2-pi0849tamo",
        "\\\\.\\" + pictures + "\\~TAMO-NEW-pi0850tamo"};
    for (const std::string& folder : folderForms) {
        ProbeFindings found;
        found.picturesFolder = folder;
        for (const std::string& at : logForms) {
            SCOPED_TRACE("folder " + folder + ", log " + at);
            LogFileWin log;
            EXPECT_EQ(log.Create(Utf8ToUtf16(at), [&](HANDLE file, const std::wstring& path) {
                return TakesARunsPlace(file, path, found);
            }), LogFileWin::kRunsFile);
            log.WriteLine("a log line");
            EXPECT_EQ(files::Read(pictures + "\\pi0849tamo"), "a picture");
            EXPECT_EQ(files::Names(pictures), std::vector<std::string>{"pi0849tamo"}) << "a log was left behind";
        }
        // Beside the folder's files, with a name of no file of the run, the log is made.
        {
            LogFileWin log;
            EXPECT_EQ(log.Create(Utf8ToUtf16(unixForm + "\\tamo.log"), [&](HANDLE file, const std::wstring& path) {
                return TakesARunsPlace(file, path, found);
            }), 0u) << folder;
        }
        files::RemoveTree(pictures + "\\tamo.log");
    }
}

// A full drive takes no part of a line: the log holds the lines that went out whole, and none
// after the first that did not.
TEST_F(LogFile, LinesAreWholeOrAbsentOnAFullDrive) {
    if (SmallDrive().empty()) GTEST_SKIP() << "no small drive here (tmpfs as root)";
    const std::string filler = SmallDrive() + "\\filler", path = SmallDrive() + "\\tamo.log";
    files::RemoveTree(filler);
    files::RemoveTree(path);
    {
        const FileHandle fill(CreateFileW(W(filler).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(fill.Valid());
        const std::string block(65536, 'f');
        DWORD written = 0;
        while (WriteFile(fill.Get(), block.data(), static_cast<DWORD>(block.size()), &written, nullptr) && written > 0) {}
        // One page free again, where 40 lines of 100 bytes fit and the 41st does not.
        LARGE_INTEGER size = {};
        GetFileSizeEx(fill.Get(), &size);
        size.QuadPart -= 4096;
        SetFilePointerEx(fill.Get(), size, nullptr, FILE_BEGIN);
        SetEndOfFile(fill.Get());
    }
    const std::string line = LogHeaderLine() + std::string(98 - LogHeaderLine().size(), '.');
    {
        LogFileWin log;
        ASSERT_EQ(log.Create(Utf8ToUtf16(path)), 0u);
        for (int i = 0; i < 60; ++i) log.WriteLine(line);
    }
    const std::string written = files::Read(path);
    EXPECT_EQ(written.size() % 100, 0u) << "a line was cut: " << written.size() << " bytes";
    EXPECT_GT(written.size(), 0u);
    EXPECT_LT(written.size(), 6000u) << "the drive was not full";
    files::RemoveTree(filler);
    files::RemoveTree(path);
}

// A TEMP of NUL: the bare /LOG's path is the device's own form (Wine's GetTempPathW garbles
// it), which no log can be made at.
TEST_F(LogFile, TheTempFolderAsTheSystemGivesIt) {
    wchar_t tmp[MAX_PATH] = {}, temp[MAX_PATH] = {};
    GetEnvironmentVariableW(L"TMP", tmp, MAX_PATH);
    GetEnvironmentVariableW(L"TEMP", temp, MAX_PATH);
    SetEnvironmentVariableW(L"TMP", L"NUL");
    SetEnvironmentVariableW(L"TEMP", L"NUL");
    const std::u16string path = LogFileWin::TempFolderPath();
    SetEnvironmentVariableW(L"TMP", *tmp ? tmp : nullptr);
    SetEnvironmentVariableW(L"TEMP", *temp ? temp : nullptr);
    EXPECT_EQ(Utf16ToUtf8(path), "\\\\.\\NUL\\TamoPicturesSetup.log");
    LogFileWin log;
    EXPECT_NE(log.Create(path), 0u);
    wchar_t given[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, given);
    EXPECT_EQ(Utf16ToUtf8(LogFileWin::TempFolderPath()), Utf8(given) + "TamoPicturesSetup.log");
}

}  // namespace
