#pragma once
// Shared by the test tools and the end-to-end tests: a dialog of another process read as a
// screen reader reads it (its accessible objects through the system's accessibility library),
// and the events its process raises. The calling thread must be in a COM apartment.
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/AccessibleDialog.h"
#include "win32/ComRef.h"
#include "win32/Wide.h"

// One object as a reader gets it; place in the dialog's client pixels.
struct AccessibleNode {
    int controlId = 0;  // 0: a painted item, answered by the dialog's client object
    LONG role = -1;
    LONG state = -1;
    RECT place = {};
    std::string name;
    std::string value;
    std::string description;
};

struct AccessibleEvent {
    DWORD event;
    int controlId;  // 0: the dialog itself
    LONG objectId;
    LONG childId;
};

namespace accessible_tree {

class OwnedBstr {
public:
    OwnedBstr() = default;
    ~OwnedBstr() { SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    BSTR* Put() { return &text_; }
    std::string Text() const { return text_ ? Narrow(std::wstring(text_, SysStringLen(text_))) : std::string(); }

private:
    BSTR text_ = nullptr;
};

inline VARIANT ChildVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

inline LONG NumberOf(IAccessible& object, const VARIANT& child,
                     HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
    VARIANT out;
    VariantInit(&out);
    const bool got = SUCCEEDED((object.*get)(child, &out)) && out.vt == VT_I4;
    const LONG number = got ? out.lVal : -1;
    VariantClear(&out);
    return number;
}

inline std::string TextOf(IAccessible& object, const VARIANT& child,
                          HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    OwnedBstr text;
    if (FAILED((object.*get)(child, text.Put()))) return "";
    return text.Text();
}

inline AccessibleNode Describe(HWND dialog, IAccessible& object, const VARIANT& child, int controlId) {
    AccessibleNode node;
    node.controlId = controlId;
    node.role = NumberOf(object, child, &IAccessible::get_accRole);
    node.state = NumberOf(object, child, &IAccessible::get_accState);
    LONG x = 0, y = 0, width = 0, height = 0;
    if (SUCCEEDED(object.accLocation(&x, &y, &width, &height, child))) {
        POINT corner = {x, y};
        ScreenToClient(dialog, &corner);
        node.place = {corner.x, corner.y, corner.x + width, corner.y + height};
    }
    node.name = TextOf(object, child, &IAccessible::get_accName);
    node.value = TextOf(object, child, &IAccessible::get_accValue);
    node.description = TextOf(object, child, &IAccessible::get_accDescription);
    return node;
}

inline int ControlIdOf(IAccessible& object) {
    HWND window = nullptr;
    return SUCCEEDED(WindowFromAccessibleObject(&object, &window)) && window ? GetDlgCtrlID(window) : -1;
}

struct Recorder {
    std::vector<AccessibleEvent>* events = nullptr;
    HWND dialog = nullptr;
};
inline Recorder recorder;

inline void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    if (!recorder.events) return;
    recorder.events->push_back({event, window == recorder.dialog ? 0 : GetDlgCtrlID(window), objectId, childId});
}

}  // namespace accessible_tree

// Every child of the dialog's client object in its order: a control as its own object, a painted
// item through the client. Empty, with error set, when the client cannot be read.
inline std::vector<AccessibleNode> ReadClientChildren(HWND dialog, std::string& error) {
    using namespace accessible_tree;
    ComRef<IAccessible> client;
    const HRESULT got = AccessibleObjectFromWindow(dialog, OBJID_CLIENT, kAccessibleInterfaceId, client.Put());
    LONG count = 0;
    if (FAILED(got) || !client || FAILED(client->get_accChildCount(&count)) || count <= 0) {
        error = "the dialog's client object cannot be read";
        return {};
    }
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(client.Get(), 0, count, children.data(), &obtained))) {
        error = "AccessibleChildren failed";
        return {};
    }
    std::vector<AccessibleNode> nodes;
    for (LONG index = 0; index < obtained; ++index) {
        VARIANT& child = children[static_cast<std::size_t>(index)];
        ComRef<IAccessible> own;
        if (child.vt == VT_DISPATCH && child.pdispVal &&
            SUCCEEDED(child.pdispVal->QueryInterface(kAccessibleInterfaceId, own.Put()))) {
            nodes.push_back(Describe(dialog, *own.Get(), ChildVariant(CHILDID_SELF), ControlIdOf(*own.Get())));
        } else {
            nodes.push_back(Describe(dialog, *client.Get(), child, 0));
        }
        VariantClear(&child);
    }
    return nodes;
}

// The children as a reader moving with accNavigate finds them: from the first child on with
// NAVDIR_NEXT, or from the last back with NAVDIR_PREVIOUS, until the client says there is no
// further one. A painted item's number must be the one the step asked for; error says otherwise.
inline std::vector<AccessibleNode> NavigateChildren(HWND dialog, bool forward, std::string& error) {
    using namespace accessible_tree;
    ComRef<IAccessible> client;
    LONG count = 0;
    if (FAILED(AccessibleObjectFromWindow(dialog, OBJID_CLIENT, kAccessibleInterfaceId, client.Put())) || !client ||
        FAILED(client->get_accChildCount(&count))) {
        error = "the dialog's client object cannot be read";
        return {};
    }
    std::vector<AccessibleNode> nodes;
    LONG number = forward ? 1 : count;
    VARIANT at = ChildVariant(CHILDID_SELF);
    LONG direction = forward ? NAVDIR_FIRSTCHILD : NAVDIR_LASTCHILD;
    for (LONG step = 0; step <= count; ++step) {  // one more step than children: it must find none
        VARIANT end;
        VariantInit(&end);
        const HRESULT moved = client->accNavigate(direction, at, &end);
        if (moved != S_OK) {
            if (moved != S_FALSE) error = "accNavigate failed";
            return nodes;
        }
        ComRef<IAccessible> own;
        if (end.vt == VT_DISPATCH && end.pdispVal &&
            SUCCEEDED(end.pdispVal->QueryInterface(kAccessibleInterfaceId, own.Put()))) {
            nodes.push_back(Describe(dialog, *own.Get(), ChildVariant(CHILDID_SELF), ControlIdOf(*own.Get())));
        } else if (end.vt == VT_I4 && end.lVal == number) {
            nodes.push_back(Describe(dialog, *client.Get(), end, 0));
        } else {
            error = "step " + std::to_string(step + 1) + " did not give child " + std::to_string(number);
        }
        VariantClear(&end);
        at = ChildVariant(number);
        number += forward ? 1 : -1;
        direction = forward ? NAVDIR_NEXT : NAVDIR_PREVIOUS;
    }
    error = "the navigation does not end after the last child";
    return nodes;
}

// The control's own object, the one its events name; false when it has none.
inline bool ReadControlObject(HWND dialog, int controlId, AccessibleNode& node) {
    using namespace accessible_tree;
    HWND control = GetDlgItem(dialog, controlId);
    ComRef<IAccessible> object;
    if (!control || FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, kAccessibleInterfaceId, object.Put())) ||
        !object) {
        return false;
    }
    node = Describe(dialog, *object.Get(), ChildVariant(CHILDID_SELF), controlId);
    return true;
}

// What the client object says is at a client point: a child's number, -controlId for a
// control, 0 for the client itself; false when it cannot say.
inline bool HitTest(HWND dialog, POINT point, LONG& found) {
    using namespace accessible_tree;
    ComRef<IAccessible> client;
    if (FAILED(AccessibleObjectFromWindow(dialog, OBJID_CLIENT, kAccessibleInterfaceId, client.Put())) || !client) {
        return false;
    }
    ClientToScreen(dialog, &point);
    VARIANT hit;
    VariantInit(&hit);
    if (FAILED(client->accHitTest(point.x, point.y, &hit))) return false;
    ComRef<IAccessible> own;
    if (hit.vt == VT_I4) found = hit.lVal;
    else if (hit.vt == VT_DISPATCH && hit.pdispVal && SUCCEEDED(hit.pdispVal->QueryInterface(kAccessibleInterfaceId, own.Put())))
        found = -ControlIdOf(*own.Get());
    else found = 0;
    VariantClear(&hit);
    return true;
}

// Records every event the dialog's process raises from Start until it is destroyed; they
// arrive while the thread pumps its messages (Pump). One at a time.
class AccessibleEvents {
public:
    AccessibleEvents() = default;
    ~AccessibleEvents() {
        if (hook_) UnhookWinEvent(hook_);
        accessible_tree::recorder = {};
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    bool Start(HWND dialog) {
        DWORD process = 0;
        GetWindowThreadProcessId(dialog, &process);
        accessible_tree::recorder = {&events_, dialog};
        hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &accessible_tree::RecordEvent, process, 0,
                                WINEVENT_OUTOFCONTEXT);
        return hook_ != nullptr;
    }
    // This thread's messages, which deliver the events, for up to ms.
    static void Pump(DWORD ms) {
        const ULONGLONG deadline = GetTickCount64() + ms;
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline) return;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 20)),
                                      QS_ALLINPUT);
        }
    }
    // Pumps until a focus event names the control; false when none came in time.
    bool WaitFocus(int controlId, double seconds) {
        const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
        for (std::size_t seen = 0;; Pump(20)) {
            for (; seen < events_.size(); ++seen) {
                if (events_[seen].event == EVENT_OBJECT_FOCUS && events_[seen].controlId == controlId) return true;
            }
            if (GetTickCount64() >= deadline) return false;
        }
    }
    const std::vector<AccessibleEvent>& Events() const { return events_; }

private:
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<AccessibleEvent> events_;
};
