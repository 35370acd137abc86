#include "win32/UsageBox.h"

#include "win32/ErrorBox.h"
#include "win32/Wide.h"
#include "win32/Win32.h"
#include "core/Utf8.h"

namespace {

// The box's lines; a message box breaks lines at CR LF.
std::wstring BoxText(const std::string& utf8) {
    std::wstring text;
    for (wchar_t c : Widen(utf8)) {
        if (c == L'\n') text += L'\r';
        text += c;
    }
    return text;
}

}  // namespace

void ShowUsageBox(const CommandLine& line) {
    const bool helpAsked = line.problem == u"/?";
    const std::string text =
        helpAsked ? UsageText() : "Not understood: " + Utf16ToUtf8(line.problem) + "\n\n" + UsageText();
    MessageBoxW(nullptr, BoxText(text).c_str(), ProgramName().c_str(),
                MB_OK | (helpAsked ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}
