// Reads a dialog of another process as a screen reader does (its accessible objects, through
// the system's accessibility library) and records the events its process raises. Commands run
// left to right; the first failing one ends the program with code 1.
//
//   wait-window <caption-part> <seconds>   the visible dialog whose caption holds the part
//   tree                                   every child of the dialog's client area
//   focus                                  the focused control's own object
//   object <id>                            the control's own object (what its events name)
//   hit <x> <y>                            what the client area says is at a client point
//   watch                                  from now on, record the dialog's process's events
//   click <id>                             a button click (BM_CLICK posted to the control)
//   key enter|escape                       the key posted to the focused control
//   wait-focus <id> <seconds>              until a focus event names the control
//   wait-gone <seconds>                    until the dialog no longer exists
//   pause <seconds>                        events still recorded meanwhile
//   events                                 the events recorded so far
//
// Output, tab-separated, texts UTF-8 with tabs, CR, LF and backslashes written as \t, \r, \n and \\:
//   child <n> <control id, or painted> <role> <state> <x> <y> <width> <height> <name> <value>
//   object <control id> <role> <state> <name> <description>
//   hit <child n | control id | self>
//   event <focus|value|name|show|hide|state|0xNNNN> <control id, 0 the dialog> <object id> <child id>
// role and state in hex; places in the dialog's client pixels. The caption part is UTF-8, or
// hex:<UTF-8 bytes in hex>.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "AccessibleTree.h"
#include "FindDialog.h"
#include "TextForms.h"

namespace {

constexpr DWORD kPollMs = 100;

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

std::string EventName(DWORD event) {
    switch (event) {
        case EVENT_OBJECT_FOCUS: return "focus";
        case EVENT_OBJECT_VALUECHANGE: return "value";
        case EVENT_OBJECT_NAMECHANGE: return "name";
        case EVENT_OBJECT_SHOW: return "show";
        case EVENT_OBJECT_HIDE: return "hide";
        case EVENT_OBJECT_STATECHANGE: return "state";
        default: return Hex(event);
    }
}

std::string Place(const RECT& place) {
    return std::to_string(place.left) + "\t" + std::to_string(place.top) + "\t" +
           std::to_string(place.right - place.left) + "\t" + std::to_string(place.bottom - place.top);
}

bool ParseNumber(const std::wstring& text, double& value) {
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    return !text.empty() && end && *end == L'\0';
}

bool Fail(const std::string& message) {
    std::fprintf(stderr, "accessible_reader: %s\n", message.c_str());
    return false;
}

class Reader {
public:
    int Run(int count, wchar_t** arguments) {
        for (int at = 0; at < count;) {
            const std::wstring command = arguments[at++];
            const int needed = Arguments(command);
            if (needed < 0 || at + needed > count) {
                Fail("bad command " + Narrow(command));
                return 1;
            }
            const std::vector<std::wstring> values(arguments + at, arguments + at + needed);
            at += needed;
            if (!Do(command, values)) return 1;
        }
        return 0;
    }

private:
    static int Arguments(const std::wstring& command) {
        for (const wchar_t* none : {L"tree", L"focus", L"watch", L"events"}) {
            if (command == none) return 0;
        }
        for (const wchar_t* one : {L"object", L"click", L"key", L"wait-gone", L"pause"}) {
            if (command == one) return 1;
        }
        for (const wchar_t* two : {L"wait-window", L"wait-focus", L"hit"}) {
            if (command == two) return 2;
        }
        return -1;
    }

    bool Do(const std::wstring& command, const std::vector<std::wstring>& values) {
        double seconds = 0;
        if (command == L"wait-window") {
            std::wstring caption;
            if (!ParseNumber(values[1], seconds) || !TextArgument(values[0], caption)) return Fail("bad arguments");
            return WaitWindow(caption, seconds);
        }
        if (!dialog_) return Fail("no dialog yet");
        if (command == L"tree") return Tree();
        if (command == L"focus") return PrintObject(GetDlgCtrlID(FocusedControl()));
        if (command == L"object") return PrintObject(_wtoi(values[0].c_str()));
        if (command == L"hit") return Hit(_wtoi(values[0].c_str()), _wtoi(values[1].c_str()));
        if (command == L"watch") return events_.Start(dialog_) || Fail("SetWinEventHook failed");
        if (command == L"click") {
            return PostMessageW(GetDlgItem(dialog_, _wtoi(values[0].c_str())), BM_CLICK, 0, 0) != FALSE ||
                   Fail("no such control");
        }
        if (command == L"key") return Key(values[0]);
        if (command == L"events") return PrintEvents();
        if (!ParseNumber(values.back(), seconds)) return Fail("bad seconds");
        if (command == L"pause") {
            AccessibleEvents::Pump(static_cast<DWORD>(seconds * 1000.0));
            return true;
        }
        if (command == L"wait-gone") return WaitGone(seconds);
        return events_.WaitFocus(_wtoi(values[0].c_str()), seconds) || Fail("no focus event for the control");
    }

    bool WaitWindow(const std::wstring& captionPart, double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        for (;;) {
            WindowSearch search{captionPart};
            EnumWindows(&CheckTopWindow, reinterpret_cast<LPARAM>(&search));
            dialog_ = search.found;
            if (dialog_) return true;
            if (GetTickCount64() >= deadline) return Fail("no dialog with that caption");
            AccessibleEvents::Pump(kPollMs);
        }
    }

    bool WaitGone(double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        while (IsWindow(dialog_)) {
            if (GetTickCount64() >= deadline) return Fail("the dialog is still there");
            AccessibleEvents::Pump(kPollMs);
        }
        return true;
    }

    HWND FocusedControl() const {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog_, nullptr), &info)) return nullptr;
        return info.hwndFocus;
    }

    bool Key(const std::wstring& name) {
        const WPARAM key = name == L"enter" ? VK_RETURN : name == L"escape" ? VK_ESCAPE : 0;
        HWND target = FocusedControl();
        if (!key || !target) return Fail("no key or no focus");
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        return true;
    }

    bool Tree() {
        std::string error;
        const std::vector<AccessibleNode> nodes = ReadClientChildren(dialog_, error);
        if (nodes.empty()) return Fail(error);
        int number = 0;
        for (const AccessibleNode& node : nodes) {
            PrintLine("child\t" + std::to_string(++number) + "\t" +
                      (node.controlId == 0 ? std::string("painted") : std::to_string(node.controlId)) + "\t" +
                      Hex(static_cast<unsigned long>(node.role)) + "\t" + Hex(static_cast<unsigned long>(node.state)) +
                      "\t" + Place(node.place) + "\t" + Escaped(node.name) + "\t" + Escaped(node.value));
        }
        return true;
    }

    bool PrintObject(int controlId) {
        AccessibleNode node;
        if (!ReadControlObject(dialog_, controlId, node)) return Fail("no object for the control");
        PrintLine("object\t" + std::to_string(controlId) + "\t" + Hex(static_cast<unsigned long>(node.role)) + "\t" +
                  Hex(static_cast<unsigned long>(node.state)) + "\t" + Escaped(node.name) + "\t" +
                  Escaped(node.description));
        return true;
    }

    bool Hit(int x, int y) {
        LONG found = 0;
        if (!HitTest(dialog_, {x, y}, found)) return Fail("accHitTest failed");
        PrintLine("hit\t" + (found > 0   ? "child " + std::to_string(found)
                             : found < 0 ? "control " + std::to_string(-found)
                                         : std::string("self")));
        return true;
    }

    bool PrintEvents() {
        AccessibleEvents::Pump(0);
        for (const AccessibleEvent& event : events_.Events()) {
            PrintLine("event\t" + EventName(event.event) + "\t" + std::to_string(event.controlId) + "\t" +
                      std::to_string(event.objectId) + "\t" + std::to_string(event.childId));
        }
        return true;
    }

    HWND dialog_ = nullptr;
    AccessibleEvents events_;
};

// Holds the thread in an apartment for the objects it reads.
class Apartment {
public:
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Apartment apartment;
    Reader reader;
    return reader.Run(argc - 1, argv + 1);
}
