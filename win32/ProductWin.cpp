#include "win32/ProductWin.h"

#include "win32/Win32.h"

#include <commctrl.h>

#include <vector>

#include "app/Uninstall.h"
#include "core/Switches.h"
#include "core/Utf8.h"
#include "install/PicturesFolderFile.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"
#include "win32/Console.h"
#include "win32/DllSearch.h"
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
    if (!files.ReadHead(places.self.c_str(), kLargestProgram, program) || program.empty() ||
        program.size() >= kLargestProgram) {
        return false;
    }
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
    // In the temporary folder: a process whose current folder is the copy's would keep it.
    const std::wstring temp = Widen(places.temp);
    if (!CreateProcessW(helperPath.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        temp.empty() ? nullptr : temp.c_str(), &startup, &started)) {
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

constexpr int kExitButton = 100;
constexpr int kRemoveButton = 101;
constexpr int kKeepButton = 102;

using TaskDialogCall = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

struct BoxButton {
    int id;
    std::wstring text;
};

// A box whose text and buttons are all in the dialog's language, as the install's dialog is:
// the common controls' task dialog. The button pressed, IDCANCEL for Escape or the close box; 0
// where no such box can be shown (the version 6 controls missing, no display).
int LanguageBox(const std::wstring& caption, const std::string& text, PCWSTR icon, const std::vector<BoxButton>& buttons,
                int defaultButton) {
    LoadLateSystemLibrariesForABox();  // the system's Yes/No box that may follow finds them too
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HMODULE common = GetModuleHandleW(L"comctl32.dll");
    const auto taskDialog = common ? reinterpret_cast<TaskDialogCall>(
                                         reinterpret_cast<void*>(GetProcAddress(common, "TaskDialogIndirect")))
                                   : nullptr;
    if (!taskDialog) return 0;
    const std::wstring content = Widen(text);
    std::vector<TASKDIALOG_BUTTON> described;
    for (const BoxButton& button : buttons) described.push_back({button.id, button.text.c_str()});
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof(config);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;  // Escape and the close box end it too
    config.pszWindowTitle = caption.c_str();
    config.pszMainIcon = icon;
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(described.size());
    config.pButtons = described.data();
    config.nDefaultButton = defaultButton;
    int pressed = 0;
    if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) return 0;
    // Wine passes on its dialog's -1 (no window made) as the button, and says it succeeded.
    if (pressed == IDCANCEL) return pressed;
    for (const BoxButton& button : buttons) {
        if (pressed == button.id) return pressed;
    }
    return 0;
}

// The question, answered Remove (true) or not; false also when no box could be shown, with
// shown false. The system's Yes/No box asks where no task dialog can.
bool AskToRemove(const std::wstring& caption, LanguageIndex language, bool& shown) {
    const std::string question = UninstallQuestion(language);
    const int pressed = LanguageBox(caption, question, TD_WARNING_ICON,
                                    {{kRemoveButton, Widen(OutcomeText(language, OutcomeTextId::RemoveButton))},
                                     {kKeepButton, Widen(TableText(language, TextId::CancelText))}},
                                    kKeepButton);
    shown = true;
    if (pressed != 0) return pressed == kRemoveButton;
    // Windows answers 0 when no box could be made; Wine passes on its dialog's -1.
    const int answer = MessageBoxW(nullptr, Widen(question).c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    shown = answer > 0;
    return answer == IDYES;
}

// The outcome as the install's dialog ends it: its text and one button, Exit.
void ShowOutcome(const std::wstring& caption, const std::string& text, LanguageIndex language, bool warning) {
    if (LanguageBox(caption, text, warning ? TD_WARNING_ICON : TD_INFORMATION_ICON,
                    {{kExitButton, Widen(TableText(language, TextId::ExitText))}}, kExitButton) != 0) {
        return;
    }
    MessageBoxW(nullptr, Widen(text).c_str(), caption.c_str(), MB_OK | (warning ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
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

int RunUninstallCommand(const CommandLine& line, LanguageIndex language, Services& services, const ProgramPlaces& places,
                        LogSink& log) {
    const bool asks = !line.NoBoxes();
    std::wstring caption;
    if (asks) {
        caption = Widen(TableText(language, TextId::TitleText));
        bool shown = false;
        if (!AskToRemove(caption, language, shown)) {
            const ExitCode code = shown ? ExitCode::Cancelled : ExitCode::NoWindow;
            const std::string what = shown ? "cancelled before removing"
                                           : "no window could be made (no display?), so nothing was removed";
            log.WriteLine(UninstallLogHeaderLine());
            log.WriteLine("outcome: " + what + " (exit code " + std::to_string(static_cast<int>(code)) + ")");
            // A start from a console hears why nothing happened, as a plain start without a window does.
            if (!shown) PrintLine(static_cast<int>(code), what);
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
        ShowOutcome(caption, UninstallOutcome(tally, language), language, !tally.kept.empty());
    } else {
        PrintLine(static_cast<int>(code), tally.kept.empty() ? "removed" : std::to_string(tally.kept.size()) + " files kept");
    }
    return static_cast<int>(code);
}

namespace {

// Should its delete-on-close not take this file once it has ended (a system that keeps a file
// while its program's image is still mapped), the system's command processor, without a
// window, removes it as soon as it can, trying for half a minute at most.
void RemoveThisFileAfterExit(const std::string& self) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring processor = std::wstring(folder, length) + L"\\cmd.exe";
    const std::wstring path = L"\"" + Widen(self) + L"\"";
    // Plain ifs only: Wine's command processor takes no parenthesised block in a loop.
    std::wstring command = L"\"" + processor + L"\" /d /q /c for /l %i in (1,1,30) do @if exist " + path +
                           L" del /f /q " + path + L" 2>nul & ping -n 2 127.0.0.1 >nul";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    // Started in the system folder, so that nothing it might write lands in the caller's folder.
    const std::wstring systemFolder(folder, length);
    if (!CreateProcessW(processor.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        systemFolder.c_str(), &startup, &started)) {
        return;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

}  // namespace

int RemoveCopyWhenEnded(std::uint32_t processHandle, Files& files, const ProgramPlaces& places) {
    const OwnedKernelHandle ended(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(processHandle)));
    // Only the uninstall's own start hands a process over: a number typed by hand removes nothing.
    if (WaitForSingleObject(ended.Get(), kParentWaitMs) == WAIT_FAILED) return static_cast<int>(ExitCode::BadCommandLine);
    int code = static_cast<int>(ExitCode::FilesSkipped);
    for (int tries = 0; tries < kRemoveTries && code != 0; ++tries) {
        if (RemoveProgramCopy(files, places)) code = 0;
        else Sleep(kRemoveRetryMs);
    }
    RemoveThisFileAfterExit(places.self);
    return code;
}
