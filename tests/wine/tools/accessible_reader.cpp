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
// Output, tab-separated, texts UTF-8 with tabs, CR and LF written as \t, \r and \n:
//   child <n> <control id, or painted> <role> <state> <x> <y> <width> <height> <name> <value>
//   object <control id> <role> <state> <name> <description>
//   event <focus|value|name|show|hide|state|0xNNNN> <control id, 0 the dialog> <object id> <child id>
//   hit <child n | control id | self | none>
// role and state in hex; places in the dialog's client pixels.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "FindDialog.h"
#include "HexText.h"
#include "win32/AccessibleDialog.h"
#include "win32/ComRef.h"
#include "win32/Wide.h"

namespace {

constexpr DWORD kPollMs = 20;

struct Event {
    DWORD event;
    int controlId;
    LONG objectId;
    LONG childId;
};

// What the hook's callback fills; the callback has no other way in.
std::vector<Event>* recorded = nullptr;
HWND watchedDialog = nullptr;

class OwnedBstr {
public:
    OwnedBstr() = default;
    ~OwnedBstr() { SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    BSTR* Put() { return &text_; }
    std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

private:
    BSTR text_ = nullptr;
};

std::string Escaped(const std::wstring& text) {
    std::string out;
    for (char c : Narrow(text)) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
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

std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

VARIANT ChildVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

LONG NumberOf(IAccessible& object, const VARIANT& child, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
    VARIANT out;
    VariantInit(&out);
    if (FAILED((object.*get)(child, &out)) || out.vt != VT_I4) {
        VariantClear(&out);
        return -1;
    }
    return out.lVal;
}

std::wstring TextOf(IAccessible& object, const VARIANT& child, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    OwnedBstr text;
    if (FAILED((object.*get)(child, text.Put()))) return L"";
    return text.Text();
}

// Pumps this thread's messages, which delivers the recorded events, for up to ms.
void Pump(DWORD ms) {
    const ULONGLONG deadline = GetTickCount64() + ms;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, kPollMs)),
                                  QS_ALLINPUT);
    }
}

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    if (!recorded) return;
    const int controlId = window == watchedDialog ? 0 : GetDlgCtrlID(window);
    recorded->push_back({event, controlId, objectId, childId});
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

bool ParseNumber(const std::wstring& text, double& value) {
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    return !text.empty() && end && *end == L'\0';
}

class Reader {
public:
    int Run(int count, wchar_t** arguments) {
        for (int at = 0; at < count;) {
            const std::wstring command = arguments[at++];
            const int needed = Arguments(command);
            if (needed < 0 || at + needed > count) return Fail("bad command " + Narrow(command));
            std::vector<std::wstring> values(arguments + at, arguments + at + needed);
            at += needed;
            if (!Do(command, values)) return 1;
        }
        return 0;
    }

    ~Reader() {
        if (hook_) UnhookWinEvent(hook_);
        recorded = nullptr;
    }

private:
    static int Arguments(const std::wstring& command) {
        if (command == L"tree" || command == L"focus" || command == L"watch" || command == L"events") return 0;
        if (command == L"object" || command == L"click" || command == L"key" || command == L"wait-gone" ||
            command == L"pause") {
            return 1;
        }
        if (command == L"wait-window" || command == L"wait-focus" || command == L"hit") return 2;
        return -1;
    }

    static int Fail(const std::string& message) {
        std::fprintf(stderr, "accessible_reader: %s\n", message.c_str());
        return 1;
    }

    bool Do(const std::wstring& command, const std::vector<std::wstring>& values) {
        double seconds = 0;
        if (command == L"wait-window") {
            std::wstring caption;
            if (!ParseNumber(values[1], seconds) || !TextArgument(values[0], caption)) return Fail("bad arguments") == 0;
            return WaitWindow(caption, seconds);
        }
        if (!dialog_) return Fail("no dialog yet") == 0;
        if (command == L"tree") return Tree();
        if (command == L"focus") return PrintObject(GetFocusedControl());
        if (command == L"object") return PrintObject(GetDlgItem(dialog_, _wtoi(values[0].c_str())));
        if (command == L"watch") return Watch();
        if (command == L"click") {
            return PostMessageW(GetDlgItem(dialog_, _wtoi(values[0].c_str())), BM_CLICK, 0, 0) != FALSE ||
                   Fail("no such control") == 0;
        }
        if (command == L"key") return Key(values[0]);
        if (command == L"hit") return Hit(_wtoi(values[0].c_str()), _wtoi(values[1].c_str()));
        if (command == L"events") return PrintEvents();
        if (!ParseNumber(values.back(), seconds)) return Fail("bad seconds") == 0;
        if (command == L"pause") {
            Pump(static_cast<DWORD>(seconds * 1000.0));
            return true;
        }
        if (command == L"wait-gone") return WaitGone(seconds);
        return WaitFocus(_wtoi(values[0].c_str()), seconds);
    }

    bool WaitWindow(const std::wstring& captionPart, double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        for (;;) {
            WindowSearch search{captionPart};
            EnumWindows(&CheckTopWindow, reinterpret_cast<LPARAM>(&search));
            if (search.found) {
                dialog_ = search.found;
                watchedDialog = dialog_;
                return true;
            }
            if (GetTickCount64() >= deadline) return Fail("no dialog with that caption") == 0;
            Pump(kPollMs * 5);
        }
    }

    bool WaitGone(double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        while (IsWindow(dialog_)) {
            if (GetTickCount64() >= deadline) return Fail("the dialog is still there") == 0;
            Pump(kPollMs * 5);
        }
        return true;
    }

    HWND GetFocusedControl() const {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog_, nullptr), &info)) return nullptr;
        return info.hwndFocus;
    }

    bool Key(const std::wstring& name) {
        const WPARAM key = name == L"enter" ? VK_RETURN : name == L"escape" ? VK_ESCAPE : 0;
        HWND target = GetFocusedControl();
        if (!key || !target) return Fail("no key or no focus") == 0;
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        return true;
    }

    bool Tree() {
        ComRef<IAccessible> client;
        const HRESULT got = AccessibleObjectFromWindow(dialog_, OBJID_CLIENT, kAccessibleInterfaceId, client.Put());
        if (FAILED(got) || !client) return Fail("no client object: " + Hex(static_cast<unsigned long>(got))) == 0;
        LONG count = 0;
        if (FAILED(client->get_accChildCount(&count)) || count <= 0) return Fail("no children") == 0;
        std::vector<VARIANT> children(static_cast<std::size_t>(count));
        LONG obtained = 0;
        if (FAILED(AccessibleChildren(client.Get(), 0, count, children.data(), &obtained))) {
            return Fail("AccessibleChildren failed") == 0;
        }
        for (LONG index = 0; index < obtained; ++index) {
            PrintChild(*client.Get(), index + 1, children[static_cast<std::size_t>(index)]);
            VariantClear(&children[static_cast<std::size_t>(index)]);
        }
        return true;
    }

    // A control comes as its own object, a painted item as a number the client answers for.
    void PrintChild(IAccessible& client, LONG number, const VARIANT& child) {
        ComRef<IAccessible> own;
        IAccessible* object = &client;
        VARIANT id = child;
        std::string kind = "painted";
        if (child.vt == VT_DISPATCH && child.pdispVal &&
            SUCCEEDED(child.pdispVal->QueryInterface(kAccessibleInterfaceId, own.Put()))) {
            object = own.Get();
            id = ChildVariant(CHILDID_SELF);
            HWND window = nullptr;
            kind = SUCCEEDED(WindowFromAccessibleObject(object, &window)) && window
                       ? std::to_string(GetDlgCtrlID(window))
                       : "?";
        }
        LONG x = 0, y = 0, width = 0, height = 0;
        object->accLocation(&x, &y, &width, &height, id);
        POINT corner = {x, y};
        ScreenToClient(dialog_, &corner);
        PrintLine("child\t" + std::to_string(number) + "\t" + kind + "\t" +
                  Hex(static_cast<unsigned long>(NumberOf(*object, id, &IAccessible::get_accRole))) + "\t" +
                  Hex(static_cast<unsigned long>(NumberOf(*object, id, &IAccessible::get_accState))) + "\t" +
                  std::to_string(corner.x) + "\t" + std::to_string(corner.y) + "\t" + std::to_string(width) + "\t" +
                  std::to_string(height) + "\t" + Escaped(TextOf(*object, id, &IAccessible::get_accName)) + "\t" +
                  Escaped(TextOf(*object, id, &IAccessible::get_accValue)));
    }

    bool Hit(int x, int y) {
        ComRef<IAccessible> client;
        if (FAILED(AccessibleObjectFromWindow(dialog_, OBJID_CLIENT, kAccessibleInterfaceId, client.Put())) || !client) {
            return Fail("no client object") == 0;
        }
        POINT point = {x, y};
        ClientToScreen(dialog_, &point);
        VARIANT found;
        VariantInit(&found);
        if (FAILED(client->accHitTest(point.x, point.y, &found))) return Fail("accHitTest failed") == 0;
        std::string what = "none";
        if (found.vt == VT_I4) what = found.lVal == CHILDID_SELF ? "self" : "child " + std::to_string(found.lVal);
        ComRef<IAccessible> own;
        HWND window = nullptr;
        if (found.vt == VT_DISPATCH && found.pdispVal &&
            SUCCEEDED(found.pdispVal->QueryInterface(kAccessibleInterfaceId, own.Put())) &&
            SUCCEEDED(WindowFromAccessibleObject(own.Get(), &window)) && window) {
            what = "control " + std::to_string(GetDlgCtrlID(window));
        }
        VariantClear(&found);
        PrintLine("hit\t" + what);
        return true;
    }

    bool PrintObject(HWND control) {
        if (!control) return Fail("no such control") == 0;
        ComRef<IAccessible> object;
        if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, kAccessibleInterfaceId, object.Put())) || !object) {
            return Fail("no object for the control") == 0;
        }
        const VARIANT self = ChildVariant(CHILDID_SELF);
        PrintLine("object\t" + std::to_string(GetDlgCtrlID(control)) + "\t" +
                  Hex(static_cast<unsigned long>(NumberOf(*object.Get(), self, &IAccessible::get_accRole))) + "\t" +
                  Hex(static_cast<unsigned long>(NumberOf(*object.Get(), self, &IAccessible::get_accState))) + "\t" +
                  Escaped(TextOf(*object.Get(), self, &IAccessible::get_accName)) + "\t" +
                  Escaped(TextOf(*object.Get(), self, &IAccessible::get_accDescription)));
        return true;
    }

    bool Watch() {
        DWORD process = 0;
        GetWindowThreadProcessId(dialog_, &process);
        recorded = &events_;
        hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &RecordEvent, process, 0, WINEVENT_OUTOFCONTEXT);
        return hook_ != nullptr || Fail("SetWinEventHook failed") == 0;
    }

    bool WaitFocus(int controlId, double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        for (std::size_t seen = 0;; Pump(kPollMs)) {
            for (; seen < events_.size(); ++seen) {
                if (events_[seen].event == EVENT_OBJECT_FOCUS && events_[seen].controlId == controlId) return true;
            }
            if (GetTickCount64() >= deadline) return Fail("no focus event for the control") == 0;
        }
    }

    bool PrintEvents() {
        Pump(0);
        for (const Event& event : events_) {
            PrintLine("event\t" + EventName(event.event) + "\t" + std::to_string(event.controlId) + "\t" +
                      std::to_string(event.objectId) + "\t" + std::to_string(event.childId));
        }
        return true;
    }

    HWND dialog_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<Event> events_;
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
