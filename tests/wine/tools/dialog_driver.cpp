// Drives a dialog of another process from the same Wine (or Windows) session, for the demo and
// the benchmark, with the end-to-end library. Commands run left to right; the first failing
// one ends the program with code 1 (2 for a malformed command line).
//
//   wait-window <caption-part> <seconds>   the visible dialog whose caption holds the part
//   owner                                  the window that owns this one (a box's dialog)
//   dump                                   caption, client size, focus and every control
//   text <id>                              one control's text
//   click <id>                             a button click (BM_CLICK posted to the control)
//   command <id>                           WM_COMMAND for id posted to the dialog
//   syscommand <n>                         WM_SYSCOMMAND n posted to the dialog
//   key enter|escape                       the key posted to the focused control
//   wait-text <id> <text> <seconds>        until the control's text is exactly text
//   set-text <id> <text>                   the control's text replaced
//   wait-gone <seconds>                    until the dialog no longer shows
//   capture <file.bmp>                     the client area as a 24-bit BMP, once painted
//
// Texts in and out are UTF-8; dump prints the lines of DialogState::Dump.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/Windows.h"

namespace {

class Driver {
public:
    explicit Driver(std::vector<std::wstring> arguments) : arguments_(std::move(arguments)) {}

    int Run() {
        if (arguments_.empty()) return Usage("a command; see the head of dialog_driver.cpp");
        while (next_ < arguments_.size()) {
            const std::wstring command = arguments_[next_++];
            const int result = Execute(command);
            if (result != 0) return result;
        }
        return 0;
    }

private:
    int Execute(const std::wstring& command) {
        if (command == L"wait-window") {
            std::string caption;
            double seconds = 0;
            if (!TakeText(caption) || !TakeSeconds(seconds)) return Usage("wait-window <caption-part> <seconds>");
            dialog_ = WaitDialog(caption, seconds);
            return Done(dialog_ != nullptr, "no visible dialog with \"" + caption + "\" in its caption");
        }
        if (!dialog_) return Usage("wait-window first");
        long id = 0;
        std::string text;
        double seconds = 0;
        if (command == L"owner") {
            dialog_ = GetWindow(dialog_, GW_OWNER);
            return Done(dialog_ != nullptr, "the window has no owner");
        }
        if (command == L"dump") return Print(ReadDialog(dialog_).Dump());
        if (command == L"text") {
            if (!TakeInt(id)) return Usage("text <id>");
            return ReadText(GetDlgItem(dialog_, id), text) ? Print(Escaped(text) + "\n") : 1;
        }
        if (command == L"click") return TakeInt(id) ? Done(Click(dialog_, id), "no button " + std::to_string(id)) : Usage("click <id>");
        if (command == L"command") return TakeInt(id) ? Done(PostCommand(dialog_, id), "not posted") : Usage("command <id>");
        if (command == L"syscommand") return TakeInt(id) ? Done(PostSysCommand(dialog_, id), "not posted") : Usage("syscommand <n>");
        if (command == L"key") {
            if (!TakeText(text) || (text != "enter" && text != "escape")) return Usage("key enter|escape");
            return Done(PostKey(dialog_, text == "enter" ? VK_RETURN : VK_ESCAPE), "could not post the key");
        }
        if (command == L"wait-text") {
            if (!TakeInt(id) || !TakeText(text) || !TakeSeconds(seconds)) return Usage("wait-text <id> <text> <seconds>");
            return Done(WaitText(dialog_, id, text, seconds), "control " + std::to_string(id) + " never read \"" + text + "\"");
        }
        if (command == L"set-text") {
            if (!TakeInt(id) || !TakeText(text)) return Usage("set-text <id> <text>");
            return Done(SetControlText(dialog_, id, text), "could not set the text");
        }
        if (command == L"wait-gone") {
            if (!TakeSeconds(seconds)) return Usage("wait-gone <seconds>");
            return Done(WaitGone(dialog_, seconds), "the dialog is still there");
        }
        if (command == L"capture") {
            if (!TakeText(text)) return Usage("capture <file.bmp>");
            const Image image = CaptureClient(dialog_);
            return Done(!image.Empty() && image.SaveBmp(W(text)), "capture to " + text + " failed");
        }
        return Usage("a known command, not " + Utf8(command));
    }

    bool TakeText(std::string& text) {
        if (next_ >= arguments_.size()) return false;
        text = Utf8(arguments_[next_++]);
        return true;
    }
    bool TakeInt(long& value) {
        std::string text;
        if (!TakeText(text) || text.empty()) return false;
        char* end = nullptr;
        value = std::strtol(text.c_str(), &end, 10);
        return *end == '\0';
    }
    bool TakeSeconds(double& seconds) {
        std::string text;
        if (!TakeText(text) || text.empty()) return false;
        char* end = nullptr;
        seconds = std::strtod(text.c_str(), &end);
        return *end == '\0' && seconds >= 0;
    }
    static int Print(const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return 0;
    }
    static int Done(bool done, const std::string& failure) {
        if (!done) std::fprintf(stderr, "dialog_driver: %s\n", failure.c_str());
        return done ? 0 : 1;
    }
    static int Usage(const std::string& form) {
        std::fprintf(stderr, "dialog_driver: want %s\n", form.c_str());
        return 2;
    }

    std::vector<std::wstring> arguments_;
    std::size_t next_ = 0;
    HWND dialog_ = nullptr;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    return Driver(std::vector<std::wstring>(argv + 1, argv + argc)).Run();
}
