// Drives and inspects a dialog of another process from the same Wine (or Windows) session, for
// the tests. Commands run left to right; the first failing one ends the program with code 1.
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
//   set-text <id> <text>                   the control's text replaced, in the font it has now
//   wait-gone <seconds>                    until the dialog no longer exists
//   wait-move-loop on|off <seconds>        until the dialog's thread is in a move or size loop
//                                          (on), or has stayed out of one for half a second (off)
//   capture <file.bmp>                     the client area as a 24-bit BMP, once painted
//
// Two commands need no dialog; they draw what a test expects with the system's own drawing:
//   stretch <module> <bitmap-id> <src-width> <src-height> <width> <height> <file.bmp>
//                                          the top-left part of a bitmap resource, stretched as a
//                                          fresh drawing context does by default (no mode set)
//   icon <module> <icon-id> <size> <rrggbb> <file.bmp>
//                                          an icon resource of the standard size drawn at size
//                                          by size over a background of the colour
//
// Texts in and out are UTF-8; a text argument may also be given as hex:<UTF-8 bytes in hex>,
// which no command-line conversion can change. dump prints tab-separated lines:
//   caption <text> / style <style> <extended style> (hex) /
//   frame <x> <y> <width> <height> (on the screen) / client <width> <height> /
//   focus <id, 0 the dialog, -1 none> / state <minimised 0|1> <enabled 0|1> /
//   control <id> <class> <visible 0|1> <enabled 0|1> <x> <y> <width> <height> <text>
// with tabs, CR and LF inside texts written as \t, \r and \n.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "FindDialog.h"
#include "HexText.h"
#include "win32/GdiObjects.h"
#include "win32/Handles.h"
#include "win32/Wide.h"

namespace {

constexpr UINT kTextTimeoutMs = 2000;
constexpr DWORD kPollMs = 100;
constexpr DWORD kSettleMs = 300;
constexpr ULONGLONG kSettledMs = 500;

std::string Escaped(const std::wstring& text) {
    std::string out;
    for (char c : Narrow(text)) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Fail(const std::string& message) { std::fprintf(stderr, "dialog_driver: %s\n", message.c_str()); }

bool ParseInt(const std::wstring& text, long& value) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    value = std::wcstol(text.c_str(), &end, 10);
    return end && *end == L'\0';
}

// Another process's control answers WM_GETTEXT only when its thread is free; false meanwhile.
bool ReadText(HWND window, std::wstring& text) {
    wchar_t buffer[4096] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, sizeof buffer / sizeof buffer[0], reinterpret_cast<LPARAM>(buffer),
                             SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied)) {
        return false;
    }
    text.assign(buffer, copied < sizeof buffer / sizeof buffer[0] ? copied : 0);
    return true;
}

// Polls every 100 ms until check succeeds or seconds have passed.
template <typename Check>
bool WaitFor(double seconds, Check check) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
    for (;;) {
        if (check()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(kPollMs);
    }
}

struct ControlLine {
    HWND dialog;
    std::vector<std::string> lines;
};

BOOL CALLBACK DescribeControl(HWND control, LPARAM context) {
    auto* dump = reinterpret_cast<ControlLine*>(context);
    if (GetParent(control) != dump->dialog) return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, dump->dialog, reinterpret_cast<POINT*>(&rect), 2);
    std::wstring text;
    const bool answered = ReadText(control, text);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t", (style & WS_VISIBLE) ? 1 : 0,
                  IsWindowEnabled(control) ? 1 : 0, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
    dump->lines.push_back("control\t" + std::to_string(GetDlgCtrlID(control)) + "\t" + Narrow(className) +
                          numbers + (answered ? Escaped(text) : std::string("<no answer>")));
    return TRUE;
}

// The state of the input of the dialog's thread: focus, capture, menu and move loops.
bool ThreadInputOf(HWND dialog, GUITHREADINFO& info) {
    info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) != FALSE;
}

int FocusId(HWND dialog) {
    GUITHREADINFO info;
    if (!ThreadInputOf(dialog, info) || !info.hwndFocus) return -1;
    if (info.hwndFocus == dialog) return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

bool InMoveOrSizeLoop(HWND dialog) {
    GUITHREADINFO info;
    return ThreadInputOf(dialog, info) && (info.flags & GUI_INMOVESIZE) != 0;
}

bool Dump(HWND dialog) {
    std::wstring caption;
    ReadText(dialog, caption);
    PrintLine("caption\t" + Escaped(caption));
    char styles[64];
    std::snprintf(styles, sizeof styles, "style\t0x%08lx\t0x%08lx",
                  static_cast<unsigned long>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                  static_cast<unsigned long>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    PrintLine(styles);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    PrintLine("frame\t" + std::to_string(frame.left) + "\t" + std::to_string(frame.top) + "\t" +
              std::to_string(frame.right - frame.left) + "\t" + std::to_string(frame.bottom - frame.top));
    RECT client = {};
    GetClientRect(dialog, &client);
    PrintLine("client\t" + std::to_string(client.right) + "\t" + std::to_string(client.bottom));
    PrintLine("focus\t" + std::to_string(FocusId(dialog)));
    PrintLine(std::string("state\t") + (IsIconic(dialog) ? "1" : "0") + "\t" + (IsWindowEnabled(dialog) ? "1" : "0"));
    ControlLine dump{dialog, {}};
    EnumChildWindows(dialog, &DescribeControl, reinterpret_cast<LPARAM>(&dump));
    for (const std::string& line : dump.lines) PrintLine(line);
    return true;
}

bool WriteAll(HANDLE file, const void* data, std::size_t size) {
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

// The header of a 24-bit picture of width x height, bottom row first, as BMP files keep it.
BITMAPINFOHEADER Bmp24Header(int width, int height) {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = ((static_cast<DWORD>(width) * 3 + 3) & ~3u) * static_cast<DWORD>(height);
    return header;
}

// Saves a picture as a BMP file: the file header, the picture header as given, its pixel rows.
bool WriteBmpFile(const std::wstring& path, const BITMAPINFOHEADER& header, const void* bits) {
    BITMAPFILEHEADER fileHeader = {};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfOffBits = sizeof(fileHeader) + sizeof(header);
    fileHeader.bfSize = fileHeader.bfOffBits + header.biSizeImage;
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    const bool written = file.Valid() && WriteAll(file.Get(), &fileHeader, sizeof(fileHeader)) &&
                         WriteAll(file.Get(), &header, sizeof(header)) &&
                         WriteAll(file.Get(), bits, header.biSizeImage);
    return file.Close() == 0 && written;
}

// A 24-bit picture of width x height selected into a fresh memory context compatible with dc;
// bits points at its pixel rows.
struct Picture {
    Picture(HDC dc, const BITMAPINFOHEADER& header)
        : bitmap(CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr,
                                  0)),
          surface(CreateCompatibleDC(dc)) {
        if (Ready()) surface.Select(bitmap);
    }
    bool Ready() const { return bitmap.Handle() && surface.Dc(); }

    void* bits = nullptr;
    GdiBitmap bitmap;
    GdiSurface surface;  // after the bitmap: it gives the bitmap back before either goes
};

// Lets an idle dialog finish the painting it owes, so that a capture shows its settled state.
// A busy one (inside a long command) is left alone: the request would wait for it.
void SettlePainting(HWND dialog) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &ignored)) return;
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The window's client area as the screen shows it (PrintWindow gives black across processes).
bool Capture(HWND dialog, const std::wstring& path) {
    SettlePainting(dialog);
    RECT client = {};
    GetClientRect(dialog, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0) return false;

    const BITMAPINFOHEADER header = Bmp24Header(width, height);
    const WindowDc window(dialog);
    if (!window.Get()) return false;
    Picture picture(window.Get(), header);
    if (!picture.Ready() || !BitBlt(picture.surface.Dc(), 0, 0, width, height, window.Get(), 0, 0, SRCCOPY)) {
        return false;
    }
    GdiFlush();
    return WriteBmpFile(path, header, picture.bits);
}

// Runs draw on a fresh memory drawing context holding a 24-bit picture of width x height,
// then saves the picture.
template <typename Draw>
bool RenderToFile(const std::wstring& path, int width, int height, Draw draw) {
    const BITMAPINFOHEADER header = Bmp24Header(width, height);
    const WindowDc screen(nullptr);
    Picture picture(screen.Get(), header);
    if (!picture.Ready() || !draw(picture.surface.Dc(), screen.Get())) return false;
    GdiFlush();
    return WriteBmpFile(path, header, picture.bits);
}

// The module's resources without running it.
OwnedModule LoadResourceModule(const std::wstring& path) {
    return OwnedModule(
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

// The bitmap is loaded as a program loads its own (compatible with the screen) and copied
// through a second memory context, as from a program's off-screen surface.
bool RenderStretch(const std::wstring& path, const std::wstring& modulePath, int id, int sourceWidth,
                   int sourceHeight, int width, int height) {
    const OwnedModule module = LoadResourceModule(modulePath);
    if (!module) return false;
    const GdiBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(module.Get(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    if (!bitmap.Handle()) return false;
    return RenderToFile(path, width, height, [&](HDC target, HDC screen) {
        GdiSurface source(CreateCompatibleDC(screen));
        if (!source.Dc()) return false;
        source.Select(bitmap);
        return StretchBlt(target, 0, 0, width, height, source.Dc(), 0, 0, sourceWidth, sourceHeight, SRCCOPY) != FALSE;
    });
}

bool RenderIcon(const std::wstring& path, const std::wstring& modulePath, int id, int size, COLORREF background) {
    const OwnedModule module = LoadResourceModule(modulePath);
    if (!module) return false;
    const OwnedIcon icon(
        static_cast<HICON>(LoadImageW(module.Get(), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    if (!icon) return false;
    return RenderToFile(path, size, size, [&](HDC target, HDC) {
        const OwnedBrush brush(CreateSolidBrush(background));
        const RECT all = {0, 0, size, size};
        FillRect(target, &all, brush.Get());
        return DrawIconEx(target, 0, 0, icon.Get(), size, size, 0, nullptr, DI_NORMAL) != FALSE;
    });
}

bool PostKey(HWND dialog, const std::wstring& name) {
    WPARAM key = 0;
    LPARAM scan = 0;
    if (name == L"enter") {
        key = VK_RETURN;
        scan = 0x1C;
    } else if (name == L"escape") {
        key = VK_ESCAPE;
        scan = 0x01;
    } else {
        return false;
    }
    GUITHREADINFO info;
    HWND target = dialog;
    if (ThreadInputOf(dialog, info) && info.hwndFocus) target = info.hwndFocus;
    const LPARAM down = 1 | (scan << 16);
    const LPARAM up = down | (1L << 30) | (1L << 31);
    if (!PostMessageW(target, WM_KEYDOWN, key, down)) return false;
    PostMessageW(target, WM_KEYUP, key, up);  // fails when the key down has closed the window already
    return true;
}

class Driver {
public:
    explicit Driver(std::vector<std::wstring> arguments) : arguments_(std::move(arguments)) {}

    int Run() {
        if (arguments_.empty()) {
            Fail("no command; see the head of dialog_driver.cpp");
            return 2;
        }
        while (next_ < arguments_.size()) {
            const std::wstring command = arguments_[next_++];
            const int result = Execute(command);
            if (result != 0) return result;
        }
        return 0;
    }

private:
    // 0 when done, 1 when it failed, 2 for a malformed command line.
    int Execute(const std::wstring& command) {
        if (command == L"wait-window") return WaitWindow();
        if (command == L"stretch") return StretchTo();
        if (command == L"icon") return IconTo();
        if (!dialog_) {
            Fail("no window: start with wait-window");
            return 2;
        }
        if (command == L"owner") return Owner();
        if (command == L"dump") return Dump(dialog_) ? 0 : 1;
        if (command == L"text") return PrintText();
        if (command == L"click") return PostToControl(BM_CLICK);
        if (command == L"command") return PostCommand();
        if (command == L"syscommand") return PostSysCommand();
        if (command == L"key") return Key();
        if (command == L"wait-text") return WaitText();
        if (command == L"set-text") return SetText();
        if (command == L"wait-gone") return WaitGone();
        if (command == L"wait-move-loop") return WaitMoveLoop();
        if (command == L"capture") return CaptureTo();
        Fail("unknown command " + Narrow(command));
        return 2;
    }

    bool Take(std::wstring& value) {
        if (next_ >= arguments_.size()) return false;
        value = arguments_[next_++];
        return true;
    }
    bool TakeInt(long& value) {
        std::wstring text;
        return Take(text) && ParseInt(text, value);
    }
    bool TakeSeconds(double& seconds) {
        std::wstring text;
        if (!Take(text)) return false;
        wchar_t* end = nullptr;
        seconds = std::wcstod(text.c_str(), &end);
        return end && *end == L'\0' && seconds >= 0;
    }
    bool TakeText(std::wstring& text) {
        std::wstring argument;
        return Take(argument) && TextArgument(argument, text);
    }

    int WaitWindow() {
        WindowSearch search;
        double seconds = 0;
        if (!TakeText(search.captionPart) || !TakeSeconds(seconds)) return Usage("wait-window <caption-part> <seconds>");
        const bool found = WaitFor(seconds, [&] {
            EnumWindows(&CheckTopWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        });
        if (!found) {
            Fail("no visible dialog with \"" + Narrow(search.captionPart) + "\" in its caption");
            return 1;
        }
        dialog_ = search.found;
        return 0;
    }

    int Owner() {
        HWND owner = GetWindow(dialog_, GW_OWNER);
        if (!owner) {
            Fail("the window has no owner");
            return 1;
        }
        dialog_ = owner;
        return 0;
    }

    int PrintText() {
        long id = 0;
        if (!TakeInt(id)) return Usage("text <id>");
        std::wstring text;
        if (!ReadText(GetDlgItem(dialog_, static_cast<int>(id)), text)) return 1;
        PrintLine(Escaped(text));
        return 0;
    }

    int PostToControl(UINT message) {
        long id = 0;
        if (!TakeInt(id)) return Usage("click <id>");
        HWND control = GetDlgItem(dialog_, static_cast<int>(id));
        if (!control) {
            Fail("no control " + std::to_string(id));
            return 1;
        }
        return PostMessageW(control, message, 0, 0) ? 0 : 1;
    }

    int PostCommand() {
        long id = 0;
        if (!TakeInt(id)) return Usage("command <id>");
        const WPARAM command = MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED);
        return PostMessageW(dialog_, WM_COMMAND, command, reinterpret_cast<LPARAM>(GetDlgItem(dialog_, id))) ? 0 : 1;
    }

    int PostSysCommand() {
        long id = 0;
        if (!TakeInt(id)) return Usage("syscommand <n>");
        return PostMessageW(dialog_, WM_SYSCOMMAND, static_cast<WPARAM>(id), 0) ? 0 : 1;
    }

    int Key() {
        std::wstring name;
        if (!Take(name)) return Usage("key enter|escape");
        if (name != L"enter" && name != L"escape") return Usage("key enter|escape");
        if (!PostKey(dialog_, name)) {
            Fail("could not post the key " + Narrow(name));
            return 1;
        }
        return 0;
    }

    int WaitText() {
        long id = 0;
        std::wstring expected;
        double seconds = 0;
        if (!TakeInt(id) || !TakeText(expected) || !TakeSeconds(seconds)) {
            return Usage("wait-text <id> <text> <seconds>");
        }
        HWND control = GetDlgItem(dialog_, static_cast<int>(id));
        std::wstring last;
        const bool matched = WaitFor(seconds, [&] { return ReadText(control, last) && last == expected; });
        if (!matched) {
            Fail("control " + std::to_string(id) + " reads \"" + Narrow(last) + "\", not \"" + Narrow(expected) + "\"");
            return 1;
        }
        return 0;
    }

    int SetText() {
        long id = 0;
        std::wstring text;
        if (!TakeInt(id) || !TakeText(text)) return Usage("set-text <id> <text>");
        DWORD_PTR ignored = 0;
        HWND control = GetDlgItem(dialog_, static_cast<int>(id));
        if (!SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                                 kTextTimeoutMs, &ignored)) {
            return 1;
        }
        // The other process paints the new text when its queue is empty; a capture right away
        // could still show the old one.
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        Sleep(kSettleMs);
        return 0;
    }

    int WaitGone() {
        double seconds = 0;
        if (!TakeSeconds(seconds)) return Usage("wait-gone <seconds>");
        if (!WaitFor(seconds, [&] { return !IsWindow(dialog_); })) {
            Fail("the dialog is still there");
            return 1;
        }
        return 0;
    }

    int WaitMoveLoop() {
        std::wstring state;
        double seconds = 0;
        if (!Take(state) || (state != L"on" && state != L"off") || !TakeSeconds(seconds)) {
            return Usage("wait-move-loop on|off <seconds>");
        }
        const bool on = state == L"on";
        // Out of a loop must last: a loop that ends and starts again is out only in between.
        ULONGLONG outSince = 0;
        const bool reached = WaitFor(seconds, [&] {
            if (InMoveOrSizeLoop(dialog_)) {
                outSince = 0;
                return on;
            }
            if (!outSince) outSince = GetTickCount64();
            return !on && GetTickCount64() - outSince >= kSettledMs;
        });
        if (!reached) {
            Fail(on ? "the dialog is not in a move or size loop" : "the dialog is still in a move or size loop");
            return 1;
        }
        return 0;
    }

    int CaptureTo() {
        std::wstring path;
        if (!Take(path)) return Usage("capture <file.bmp>");
        if (!Capture(dialog_, path)) {
            Fail("capture to " + Narrow(path) + " failed");
            return 1;
        }
        return 0;
    }

    int StretchTo() {
        std::wstring module, path;
        long id = 0, sourceWidth = 0, sourceHeight = 0, width = 0, height = 0;
        if (!Take(module) || !TakeInt(id) || !TakeInt(sourceWidth) || !TakeInt(sourceHeight) || !TakeInt(width) ||
            !TakeInt(height) || !Take(path) || width <= 0 || height <= 0) {
            return Usage("stretch <module> <bitmap-id> <src-width> <src-height> <width> <height> <file.bmp>");
        }
        if (!RenderStretch(path, module, static_cast<int>(id), static_cast<int>(sourceWidth),
                           static_cast<int>(sourceHeight), static_cast<int>(width), static_cast<int>(height))) {
            Fail("could not draw bitmap " + std::to_string(id) + " of " + Narrow(module));
            return 1;
        }
        return 0;
    }

    int IconTo() {
        std::wstring module, colour, path;
        long id = 0, size = 0;
        if (!Take(module) || !TakeInt(id) || !TakeInt(size) || !Take(colour) || !Take(path) || size <= 0 ||
            colour.size() != 6) {
            return Usage("icon <module> <icon-id> <size> <rrggbb> <file.bmp>");
        }
        const unsigned long rgb = std::wcstoul(colour.c_str(), nullptr, 16);
        const COLORREF background = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        if (!RenderIcon(path, module, static_cast<int>(id), static_cast<int>(size), background)) {
            Fail("could not draw icon " + std::to_string(id) + " of " + Narrow(module));
            return 1;
        }
        return 0;
    }

    int Usage(const char* form) {
        Fail(std::string("usage: ") + form);
        return 2;
    }

    std::vector<std::wstring> arguments_;
    std::size_t next_ = 0;
    HWND dialog_ = nullptr;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<std::wstring> arguments(argv + 1, argv + argc);
    return Driver(std::move(arguments)).Run();
}
