/*
 * Reports errors in message boxes, turning UTF-8 text or a caught exception into wide strings
 * first. Both public calls end in ShowBox, which loads the late system libraries before the box
 * appears. The call returns once the user has closed the box.
 */
#include "win32/ErrorBox.h"

#include <string>

#include "win32/DllSearch.h"
#include "win32/Wide.h"

std::wstring ProgramName() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut short, so the name starts empty and ends as
    // "Setup".
    std::wstring name(path, length < MAX_PATH ? length : 0);
    const std::size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind(L'.');
    // Only the last extension goes: "setup.v2.exe" gives "setup.v2". A leading dot stays, so
    // ".exe" does not become empty.
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return name.empty() ? std::wstring(L"Setup") : name;
}

namespace {

std::wstring Describe(std::exception_ptr error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is reached.
        std::rethrow_exception(error);
    } catch (const std::exception& other) {
        return Widen(other.what());
    } catch (...) {
        return L"An unexpected error stopped the command.";
    }
}

// A box may come before the dialog first activated.
void ShowBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags) {
    LoadLateSystemLibrariesForABox();
    MessageBoxW(owner, text, caption, flags);
}

}  // namespace

void ShowExclamationBox(HWND owner, const std::string& caption, const std::string& text) {
    ShowBox(owner, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void ShowErrorBox(HWND owner, std::exception_ptr error) {
    if (!error) return;
    std::wstring text;
    try {
        text = Describe(error);
    } catch (...) {  // no memory for the text: the short one still reaches the user
        text.clear();
    }
    ShowBox(owner, text.empty() ? L"Error." : text.c_str(), ProgramName().c_str(),
                             MB_OK | MB_ICONEXCLAMATION);
}
