// Reports every control's text extent in its own font for a dialog of another process: loads
// text_hook.dll (beside this program) into the dialog's thread with a message hook, asks it to
// measure, and prints its report (the line format is in text_hook/text_hook.cpp).
//
//   text_extents <caption-part> <seconds> [<dpi>]
//                        the visible dialog whose caption holds the part; with a dpi, the
//                        dialog is first told, as on a move to another monitor, that its
//                        display scale is now that, and measured once it has laid itself out
//
// The caption part is UTF-8, or hex:<UTF-8 bytes in hex>.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>

#include "FindDialog.h"
#include "HexText.h"
#include "win32/Wide.h"

namespace {

constexpr wchar_t kMeasureMessage[] = L"TamoTextExtents";
constexpr wchar_t kScaleMessage[] = L"TamoDisplayScale";
constexpr DWORD kPollMs = 50;
constexpr ULONGLONG kReportTimeoutMs = 10000;

HWND FindDialog(const std::wstring& captionPart, double seconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
    for (;;) {
        WindowSearch search{captionPart};
        EnumWindows(&CheckTopWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found || GetTickCount64() >= deadline) return search.found;
        Sleep(kPollMs);
    }
}

std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + name;
}

bool PrintFile(const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return false;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) std::fwrite(buffer, 1, count, stdout);
    std::fclose(file);
    return true;
}

bool ClientWidthChanged(HWND dialog, LONG before) {
    RECT client = {};
    return GetClientRect(dialog, &client) && client.right != before;
}

int Measure(HWND dialog, int dpi) {
    HMODULE hook = LoadLibraryW(BesideThisProgram(L"text_hook.dll").c_str());
    auto proc = hook ? reinterpret_cast<HOOKPROC>(GetProcAddress(hook, "TextExtentsHook")) : nullptr;
    if (!proc) {
        std::fprintf(stderr, "text_extents: no text_hook.dll beside the program\n");
        return 1;
    }
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring report = std::wstring(temp) + L"text-extents-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    DeleteFileW(report.c_str());
    const ATOM atom = GlobalAddAtomW(report.c_str());
    HHOOK installed = SetWindowsHookExW(WH_GETMESSAGE, proc, hook, GetWindowThreadProcessId(dialog, nullptr));
    bool printed = false;
    bool scaled = true;
    if (installed && dpi > 0) {
        RECT client = {};
        GetClientRect(dialog, &client);
        scaled = PostMessageW(dialog, RegisterWindowMessageW(kScaleMessage), static_cast<WPARAM>(dpi), 0);
        const ULONGLONG deadline = GetTickCount64() + kReportTimeoutMs;
        while (scaled && !ClientWidthChanged(dialog, client.right) && GetTickCount64() < deadline) Sleep(kPollMs);
    }
    if (installed && atom && scaled && PostMessageW(dialog, RegisterWindowMessageW(kMeasureMessage), atom, 0)) {
        const ULONGLONG deadline = GetTickCount64() + kReportTimeoutMs;
        while (!(printed = PrintFile(report)) && GetTickCount64() < deadline) Sleep(kPollMs);
    }
    if (installed) UnhookWindowsHookEx(installed);
    if (atom) GlobalDeleteAtom(atom);
    DeleteFileW(report.c_str());
    if (!printed) std::fprintf(stderr, "text_extents: the dialog's process gave no report\n");
    return printed ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // the report's lines end in LF, as the DLL wrote them
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: text_extents <caption-part> <seconds> [<dpi>]\n");
        return 2;
    }
    std::wstring caption;
    if (!TextArgument(argv[1], caption)) return 2;
    HWND dialog = FindDialog(caption, _wtof(argv[2]));
    if (!dialog) {
        std::fprintf(stderr, "text_extents: no such dialog\n");
        return 1;
    }
    return Measure(dialog, argc == 4 ? _wtoi(argv[3]) : 0);
}
