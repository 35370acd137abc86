#include "win32/ProductWin.h"

#include "app/StartSequence.h"
#include "app/Uninstall.h"
#include "core/Switches.h"
#include "core/Utf8.h"
#include "install/PicturesFolderFile.h"
#include "texts/TextTable.h"
#include "win32/Console.h"
#include "win32/FilesWin.h"
#include "win32/Handles.h"
#include "win32/Wide.h"

namespace {

constexpr DWORD kParentWaitMs = 60 * 1000;
constexpr int kRemoveTries = 50;  // the ended program's file may stay held a moment
constexpr DWORD kRemoveRetryMs = 100;

std::string EnvironmentFolder(const wchar_t* name) {
    wchar_t buffer[32768];
    const DWORD length = GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(std::size(buffer)));
    if (length == 0 || length >= std::size(buffer)) return {};
    std::wstring folder(buffer, length);
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return Narrow(folder);
}

std::string ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return Narrow(path.substr(0, length));
        path.resize(path.size() * 2);
    }
}

std::string TempFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    std::wstring path = length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : std::wstring();
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return Narrow(path);
}

bool SamePlace(const std::string& a, const std::string& b) {
    return ComparablePath(Utf8ToUtf16(a)) == ComparablePath(Utf8ToUtf16(b));
}

// The temporary copy, started with this process's handle and its own file's, both inherited: the
// file is opened to be deleted when its last handle closes, the copy's own when it ends.
bool StartCopyRemover(Files& files, const ProgramPlaces& places) {
    std::string program;
    if (!files.ReadHead(places.self.c_str(), 64u << 20, program) || program.empty()) return false;
    const std::string helper = places.temp + "\\~tamo-uninstall-" + std::to_string(GetCurrentProcessId()) + ".exe";
    if (PutFileWhole(files, helper, program.data(), program.size()).stage != PutStage::Done) return false;
    const std::wstring helperPath = SystemFilePath(Utf8ToUtf16(helper));
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    const FileHandle file(CreateFileW(helperPath.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      &inherited, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file.Valid()) {
        files.Remove(helper.c_str());
        return false;
    }
    HANDLE self = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, SYNCHRONIZE, TRUE, 0)) {
        return false;  // the file goes with its handle
    }
    const OwnedKernelHandle selfHandle(self);
    std::wstring command = L"\"" + helperPath + L"\" " + Widen(std::string(kRemoveCopySwitch)) +
                           std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(self)));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(helperPath.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &started)) {
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

void PrintLine(int code, const std::string& what) {
    PrintToConsole("Tamo pictures setup: " + what + " (exit code " + std::to_string(code) + ")");
}

}  // namespace

ProgramPlaces CurrentProgramPlaces() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    char today[9];
    std::snprintf(today, sizeof today, "%04u%02u%02u", now.wYear % 10000u, now.wMonth % 100u, now.wDay % 100u);
    return {ModulePath(), EnvironmentFolder(L"LOCALAPPDATA"), TempFolder(), today};
}

int RunUninstallCommand(const CommandLine& line, Services& services, const ProgramPlaces& places, LogSink& log) {
    const bool asks = !line.NoBoxes();
    LanguageIndex language = 0;
    std::wstring caption;
    if (asks) {
        SetupStateRecord probed;
        RunStartProbe(probed.found, probed.texts, services);
        language = probed.texts.languageIndex;
        caption = Widen(TableText(language, TextId::TitleText));
        const int answer = MessageBoxW(nullptr, Widen(UninstallQuestion(language)).c_str(), caption.c_str(),
                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer != IDYES) {
            const ExitCode code = answer == IDNO ? ExitCode::Cancelled : ExitCode::NoWindow;
            log.WriteLine(UninstallLogHeaderLine());
            log.WriteLine(code == ExitCode::Cancelled ? "outcome: cancelled before removing (exit code 5)"
                                                      : "outcome: no window could be made (no display?), so nothing was removed (exit code 7)");
            return static_cast<int>(code);
        }
    }
    UninstallTally tally;
    const ExitCode code = RunUninstall(services, log, tally);
    const std::string copy = ProgramCopyPath(places);
    if (!copy.empty() && SamePlace(places.self, copy)) {
        if (!StartCopyRemover(services.files, places)) log.WriteLine("program copy: kept at " + copy + " (its remover could not be started)");
    } else if (!RemoveProgramCopy(services.files, places)) {
        log.WriteLine("program copy: kept at " + copy + " (it could not be removed)");
    }
    if (asks) {
        MessageBoxW(nullptr, Widen(UninstallOutcome(tally, language)).c_str(), caption.c_str(),
                    MB_OK | (tally.kept.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    } else {
        PrintLine(static_cast<int>(code), tally.kept.empty() ? "removed" : std::to_string(tally.kept.size()) + " files kept");
    }
    return static_cast<int>(code);
}

int RemoveCopyWhenEnded(std::uint32_t processHandle, Files& files, const ProgramPlaces& places) {
    const OwnedKernelHandle ended(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(processHandle)));
    WaitForSingleObject(ended.Get(), kParentWaitMs);
    for (int tries = 0; tries < kRemoveTries; ++tries) {
        if (RemoveProgramCopy(files, places)) return 0;
        Sleep(kRemoveRetryMs);
    }
    return static_cast<int>(ExitCode::FilesSkipped);
}
