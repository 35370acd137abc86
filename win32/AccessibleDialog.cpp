/*
 * Answers screen readers (Microsoft Active Accessibility) for a dialog that mixes real controls
 * with items it paints itself. A request for the client object reaches AnswerObject for the
 * dialog, or ControlProcedure for a control that Attach has subclassed; both enter COM, build an
 * object and pass it to Give. Both kinds of object wrap the system's standard one and override the
 * answers that the setup state changes. The dialog's object numbers its children from 1 by their
 * place in a list built anew for each question, then asks a control's own object or describes the
 * painted item from the state.
 */
#include "win32/AccessibleDialog.h"

#include <oleacc.h>

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/AccessibleItems.h"
#include "win32/ComRef.h"
#include "win32/Wide.h"

// The interface id of IAccessible, used here wherever such an object is created, fetched, queried
// or handed out.
const IID kAccessibleInterfaceId = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Tests the control's own visible bit, not IsWindowVisible, which would also be false while the
// dialog around it is hidden. An id without a control, a hidden control and an empty text all give
// false.
bool ControlShowsText(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    return control && (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) && GetWindowTextLengthW(control) > 0;
}

namespace {

// A text for the caller, who frees it; S_FALSE for none, as readers expect of a missing property.
HRESULT GiveText(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The out pointer is already null here, so a caller that looks only at the pointer also sees
    // no text.
    if (text.empty()) return S_FALSE;
    const std::wstring wide = Widen(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// No exception may cross into the caller's code: the model's strings are the only thing that
// can throw here (when memory runs out).
template <typename Call>
HRESULT Guarded(Call call) {
    // Call must return an HRESULT, which passes through unchanged. Anything thrown becomes
    // E_OUTOFMEMORY, so code that builds the child list or describes an item belongs inside such a
    // call.
    try {
        return call();
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// VariantInit overwrites the VARIANT without freeing what it held, so out is taken as
// uninitialised or empty, never as holding a string or object.
HRESULT GiveNumber(LONG number, VARIANT* out) {
    if (!out) return E_POINTER;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

// The system's object for one window: every call goes to it unless a derived class answers it.
class DelegatingAccessible : public IAccessible {
public:
    // A failure here shows only as an empty standard_, since a constructor returns no result. The
    // forwarding methods below use standard_ unchecked, so Valid must be asked before the object
    // reaches a reader; Give does that.
    DelegatingAccessible(HWND window, LONG objectId) {
        CreateStdAccessibleObject(window, objectId, kAccessibleInterfaceId, standard_.Put());
    }
    // Virtual because Release deletes through this base class, and the derived object's destructor
    // has to run.
    virtual ~DelegatingAccessible() = default;
    bool Valid() const { return static_cast<bool>(standard_); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three ids. Any other interface is refused, IEnumVARIANT included, which leaves readers
        // to walk the children with get_accChildCount and get_accChild.
        if (!IsEqualIID(id, __uuidof(IUnknown)) && !IsEqualIID(id, __uuidof(IDispatch)) &&
            !IsEqualIID(id, kAccessibleInterfaceId)) {
            return E_NOINTERFACE;
        }
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    // A plain counter suffices because EnterApartment asks for a single-threaded apartment, where
    // COM brings calls from outside to the thread that owns the object.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first: after delete this, the member can no longer be read.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // Readers use the IAccessible methods themselves; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // From here to put_accValue each call passes to the system's object with its arguments and
    // result unchanged. A method that a derived class does not override, such as get_accFocus,
    // keeps the system's answer.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override { return standard_->get_accName(child, name); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override { return standard_->get_accRole(child, role); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return standard_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* width, LONG* height, VARIANT child) override {
        return standard_->accLocation(x, y, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return standard_->accHitTest(x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ComRef<IAccessible> standard_;
    // Starts at one, the creator's own reference, which Give lets go once the object has been
    // handed over.
    ULONG references_ = 1;
};

// Child id 0 of type VT_I4 means the object itself. A VARIANT of another type is not self, and in
// the dialog's object it then fails in Find with E_INVALIDARG.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The dialog's client area: the controls through their own objects, the painted items here.
class DialogAccessible : public DelegatingAccessible {
public:
    // State and kit are kept as references and read at each question, so an answer shows the setup
    // as it is then, not as it was when the reader got the object.
    DialogAccessible(HWND dialog, const SetupStateRecord& state, const DrawingKit& kit)
        : DelegatingAccessible(dialog, OBJID_CLIENT), dialog_(dialog), state_(state), kit_(kit) {}

    // Counts the same list that Find and accNavigate index, so the ids 1 to count are the valid
    // ones as long as the list stays the same.
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_POINTER;
        return Guarded([&] {
            *count = static_cast<LONG>(Children().size());
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        std::optional<AccessibleChild> found;
        const HRESULT searched = Find(child, found);
        if (searched != S_OK) return searched;
        // S_FALSE with a null object tells the reader to go on using this object with the child
        // id, as for any element without an object of its own.
        if (found->controlId == 0) return S_FALSE;  // a simple element, answered by this object
        ComRef<IAccessible> control = ControlObject(found->controlId);
        if (!control) return E_FAIL;
        // QueryInterface adds the reference the caller receives; the local one ends with this
        // method.
        return control->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(object));
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The qualified call reaches the base version directly. An unqualified one would be
        // dispatched back to this override and recurse without end.
        if (IsSelf(child)) return DelegatingAccessible::get_accName(child, name);
        return Answer(child, name, [](IAccessible& control, VARIANT self, BSTR* out) { return control.get_accName(self, out); },
                      [](const AccessibleElement& element, BSTR* out) { return GiveText(element.name, out); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accValue(child, value);
        return Answer(child, value, [](IAccessible& control, VARIANT self, BSTR* out) { return control.get_accValue(self, out); },
                      [](const AccessibleElement& element, BSTR* out) { return GiveText(element.value, out); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accDescription(child, text);
        // Only a control can have a description; a painted item answers S_FALSE with a null
        // string.
        return Answer(child, text,
                      [](IAccessible& control, VARIANT self, BSTR* out) { return control.get_accDescription(self, out); },
                      [](const AccessibleElement&, BSTR* out) { return GiveText("", out); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accRole(child, role);
        return Answer(child, role, [](IAccessible& control, VARIANT self, VARIANT* out) { return control.get_accRole(self, out); },
                      [](const AccessibleElement& element, VARIANT* out) { return GiveNumber(RoleOf(element.role), out); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accState(child, state);
        return Answer(child, state,
                      [](IAccessible& control, VARIANT self, VARIANT* out) { return control.get_accState(self, out); },
                      [](const AccessibleElement& element, VARIANT* out) {
                          // Painted items take no input, so read-only is set for each of them, and
                          // the invisible bit is added when the model says the item is not
                          // showing.
                          return GiveNumber(STATE_SYSTEM_READONLY | (element.visible ? 0 : STATE_SYSTEM_INVISIBLE), out);
                      });
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* width, LONG* height, VARIANT child) override {
        if (!x || !y || !width || !height) return E_POINTER;
        if (IsSelf(child)) return DelegatingAccessible::accLocation(x, y, width, height, child);
        std::optional<AccessibleChild> found;
        const HRESULT searched = Find(child, found);
        if (searched != S_OK) return searched;
        if (found->controlId != 0) {
            ComRef<IAccessible> control = ControlObject(found->controlId);
            // The control is asked about itself, because the child id counts the dialog's children
            // and would mean something else to the control's object.
            return control ? control->accLocation(x, y, width, height, Self()) : E_FAIL;
        }
        IntRect area;
        const HRESULT described = Guarded([&] {
            // The description works in client pixels at the kit's dpi, the same area that
            // PaintedItemAt tests, so location and hit test agree.
            area = DescribePainted(state_, kit_.dpi, found->painted).location;
            return S_OK;
        });
        if (FAILED(described)) return described;
        POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
        // Turns client into screen coordinates, which accLocation has to report. With the client's
        // origin at (300, 200), an area from (10, 20) to (110, 50) gives x 310, y 220, width 100
        // and height 30.
        MapWindowPoints(dialog_, nullptr, corners, 2);
        *x = corners[0].x;
        *y = corners[0].y;
        *width = corners[1].x - corners[0].x;
        *height = corners[1].y - corners[0].y;
        return S_OK;
    }
    // A painted item under the point before the control there; a control only when readers
    // find it among the children, else the client itself.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        if (!child) return E_POINTER;
        VariantInit(child);
        // The point arrives in screen coordinates, while both the painted areas and
        // ChildWindowFromPointEx work in the dialog's client coordinates.
        POINT point = {x, y};
        MapWindowPoints(nullptr, dialog_, &point, 1);
        RECT client = {};
        // For a point outside the client area, child stays VT_EMPTY and S_FALSE says that nothing
        // was hit.
        if (!GetClientRect(dialog_, &client) || !PtInRect(&client, point)) return S_FALSE;
        LONG hit = 0;
        int control = 0;
        const HRESULT searched = Guarded([&] {
            const std::vector<AccessibleChild> children = Children();
            hit = PaintedItemAt(children, point);
            // Looks at direct children only and returns the dialog itself where no child lies,
            // which the next line turns into 0.
            HWND window = ChildWindowFromPointEx(dialog_, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            const int id = window && window != dialog_ ? GetDlgCtrlID(window) : 0;
            // Id 0 has to be ruled out first: in the list it marks a painted item, so a window
            // with id 0 would match one of those.
            if (id != 0 && std::any_of(children.begin(), children.end(),
                                       [id](const AccessibleChild& c) { return c.controlId == id; })) {
                control = id;
            }
            return S_OK;
        });
        if (FAILED(searched)) return searched;
        // Child ids start at 1, so 0 is free to mean that no painted item was hit.
        if (hit) return GiveNumber(hit, child);
        if (!control) return GiveNumber(CHILDID_SELF, child);
        return GiveObject(control, child);
    }
    // Siblings in the reading order; the first and last of the dialog's own children.
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        VariantInit(end);
        const bool self = IsSelf(start);
        // From the dialog itself only the first and last child are found here; moves to its
        // siblings concern the windows around it, which the system's object knows.
        if (self && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD) {
            return DelegatingAccessible::accNavigate(direction, start, end);
        }
        std::vector<AccessibleChild> children;
        const HRESULT listed = Guarded([&] {
            children = Children();
            return S_OK;
        });
        if (FAILED(listed)) return listed;
        const LONG count = static_cast<LONG>(children.size());
        LONG target = 0;
        // Targets are child ids, one more than the index. With 5 children the last is 5; next from
        // 5 gives 6 and previous from 1 gives 0, and both end in S_FALSE below. An empty list
        // gives 1 or 0 against a count of 0, also S_FALSE.
        if (self) target = direction == NAVDIR_FIRSTCHILD ? 1 : count;
        else if (start.vt != VT_I4 || start.lVal < 1 || start.lVal > count) return E_INVALIDARG;
        else if (direction == NAVDIR_NEXT) target = start.lVal + 1;
        else if (direction == NAVDIR_PREVIOUS) target = start.lVal - 1;
        else return DISP_E_MEMBERNOTFOUND;
        if (target < 1 || target > count) return S_FALSE;
        const AccessibleChild& found = children[static_cast<std::size_t>(target - 1)];
        // A painted item is returned as its child id, to be used with this object; a control is
        // returned as an object of its own.
        return found.controlId == 0 ? GiveNumber(target, end) : GiveObject(found.controlId, end);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accHelp(child, help);
        return Nothing(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accKeyboardShortcut(child, keys);
        return Nothing(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (IsSelf(child)) return DelegatingAccessible::get_accDefaultAction(child, action);
        return Nothing(child, action);
    }
    // No child can be activated through its id here, whether or not that id exists. A reader does
    // it through the control's own object, which get_accChild hands out.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return IsSelf(child) ? DelegatingAccessible::accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
    }

private:
    static LONG RoleOf(AccessibleRole role) {
        switch (role) {
            case AccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
            case AccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
            case AccessibleRole::ProgressBar: return ROLE_SYSTEM_PROGRESSBAR;
        }
        // Reached only by a value outside the three cases above.
        return ROLE_SYSTEM_CLIENT;
    }
    // The child argument for asking a control's object about the control itself.
    static VARIANT Self() {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    // A control's own object for the caller.
    HRESULT GiveObject(int controlId, VARIANT* out) const {
        ComRef<IAccessible> control = ControlObject(controlId);
        if (!control) return E_FAIL;
        IDispatch* dispatch = nullptr;
        const HRESULT given = control->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch));
        if (FAILED(given)) return given;
        // The type is set only after the query succeeds, so on failure out remains as the caller
        // initialised it. The reference from QueryInterface passes to the reader along with the
        // VARIANT.
        out->vt = VT_DISPATCH;
        out->pdispVal = dispatch;
        return S_OK;
    }
    // The child id of the painted item at a client point; 0 for none. Right and bottom edges
    // are outside, as everywhere in the description.
    LONG PaintedItemAt(const std::vector<AccessibleChild>& children, const POINT& point) const {
        // The first match in list order wins where areas overlap. An area from 10 to 20 contains
        // 10 but not 20, so items that share an edge never both claim a point; a hit at index 2
        // returns id 3.
        for (std::size_t index = 0; index < children.size(); ++index) {
            if (children[index].controlId != 0) continue;
            const IntRect area = DescribePainted(state_, kit_.dpi, children[index].painted).location;
            if (point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom) {
                return static_cast<LONG>(index) + 1;
            }
        }
        return 0;
    }
    // Built anew for each question, since controls gain, lose or hide their text as the setup goes
    // on. An id is therefore a place in the list of that moment, not a lasting name for one item.
    std::vector<AccessibleChild> Children() const {
        return ReadableChildren(state_, [this](int id) { return ControlShowsText(dialog_, id); });
    }
    // The child a reader names, of those it finds now: S_OK with it, E_INVALIDARG for none.
    HRESULT Find(const VARIANT& child, std::optional<AccessibleChild>& found) const {
        // Ids run from 1 to the size of the list, so self is refused too and callers that accept
        // it must deal with it first. Running out of memory gives E_OUTOFMEMORY and leaves found
        // empty, so callers read found only after S_OK.
        return Guarded([&] {
            const std::vector<AccessibleChild> children = Children();
            if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(children.size())) {
                return E_INVALIDARG;
            }
            found = children[static_cast<std::size_t>(child.lVal - 1)];
            return S_OK;
        });
    }
    // The control's client object, the one its own events name (and Exit's that tells the outcome).
    ComRef<IAccessible> ControlObject(int id) const {
        ComRef<IAccessible> control;
        HWND window = GetDlgItem(dialog_, id);
        // This sends WM_GETOBJECT to the control, so for one that Attach has subclassed the answer
        // comes from ControlProcedure and carries the model's name and description. A missing
        // control or a failed call leaves the reference empty, which callers report as E_FAIL.
        if (window) AccessibleObjectFromWindow(window, OBJID_CLIENT, kAccessibleInterfaceId, control.Put());
        return control;
    }
    // A control's answer from its own object; a painted item's from the model.
    template <typename Out, typename FromControl, typename FromElement>
    HRESULT Answer(const VARIANT& child, Out* out, FromControl fromControl, FromElement fromElement) const {
        // Checked here once for the callers' lambdas, of which those for controls pass out
        // straight on to the control's object.
        if (!out) return E_POINTER;
        std::optional<AccessibleChild> found;
        const HRESULT searched = Find(child, found);
        if (searched != S_OK) return searched;
        if (found->controlId == 0) return Guarded([&] { return fromElement(DescribePainted(state_, kit_.dpi, found->painted), out); });
        ComRef<IAccessible> control = ControlObject(found->controlId);
        return control ? fromControl(*control.Get(), Self(), out) : E_FAIL;
    }
    // The dialog's children have no help, keys or action of their own here.
    HRESULT Nothing(const VARIANT& child, BSTR* out) const {
        std::optional<AccessibleChild> found;
        const HRESULT searched = Find(child, found);
        // An id that names no child gets the error from Find, so a reader can tell it from a child
        // that merely has no such text.
        return searched == S_OK ? GiveText("", out) : searched;
    }

    HWND dialog_;
    const SetupStateRecord& state_;
    const DrawingKit& kit_;
};

// A control the model changes: the system's object, with the model's description and, for a
// nameless one, no name.
class ControlAccessible : public DelegatingAccessible {
public:
    ControlAccessible(HWND control, const SetupStateRecord& state)
        : DelegatingAccessible(control, OBJID_CLIENT), id_(GetDlgCtrlID(control)), state_(state) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Without this, the system's object would offer its own name for the control. GiveText
        // returns S_FALSE with a null string instead.
        if (!IsSelf(child) || !NamelessControl(id_)) return DelegatingAccessible::get_accName(child, name);
        return GiveText("", name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (!IsSelf(child)) return DelegatingAccessible::get_accDescription(child, text);
        return Guarded([&] {
            const std::string description = ControlDescription(state_, id_);
            // The model's description goes first; when it has none for this control in the present
            // state, the system's answer stands.
            return description.empty() ? DelegatingAccessible::get_accDescription(child, text)
                                       : GiveText(description, text);
        });
    }

private:
    int id_;
    const SetupStateRecord& state_;
};

// Hands the new object to the asking reader; this side's reference goes.
LRESULT Give(DelegatingAccessible* created, WPARAM flags) {
    // The callers use the nothrow form of new, so running out of memory arrives here as null. A
    // result of 0 means that there is no object to give, and both callers then leave the request
    // to other handling.
    if (!created) return 0;
    const bool valid = created->Valid();
    ComRef<IAccessible> object(created);
    // LresultFromObject takes the references it needs for the reader and returns the value to
    // answer WM_GETOBJECT with. An object without its system counterpart is not handed out and
    // goes when the local reference ends.
    return valid ? LresultFromObject(kAccessibleInterfaceId, flags, object.Get()) : 0;
}

// The window property through which the static ControlProcedure finds its AccessibleDialog.
// Setting, reading and removing it must use the same name.
constexpr wchar_t kOwnerProperty[] = L"TamoAccessibleDialog";

}  // namespace

AccessibleDialog::~AccessibleDialog() {
    // Balances the one successful CoInitializeEx, so it has to run on the same thread as
    // EnterApartment.
    if (apartmentEntered_) CoUninitialize();
}

// Each control keeps its own procedure for everything but the question for its object.
void AccessibleDialog::Attach(HWND dialog) {
    dialog_ = dialog;
    for (int id : ControlsAnsweredHere()) {
        HWND control = GetDlgItem(dialog, id);
        if (!control) continue;
        // Set before the procedure is replaced, because ControlProcedure depends on it to find the
        // owner and, through the owner, the control's own procedure.
        SetPropW(control, kOwnerProperty, this);
        const auto own = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AccessibleDialog::ControlProcedure)));
        subclassed_.push_back({control, own});
    }
}

LRESULT CALLBACK AccessibleDialog::ControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* owner = static_cast<AccessibleDialog*>(GetPropW(control, kOwnerProperty));
    const WNDPROC own = owner ? owner->OwnProcedure(control) : nullptr;
    // Without an owner or a recorded procedure there is nothing to pass the message on to, so the
    // system's default handling takes it.
    if (!own) return DefWindowProcW(control, message, wParam, lParam);
    // The object id is compared as 32 bits: OBJID_CLIENT is negative as a LONG, and a 64-bit
    // lParam may carry it with or without sign extension. The cast makes both forms -4. Requests
    // for other objects, such as the window frame, go to the control's own procedure.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && owner->EnterApartment()) {
        const LRESULT answer = Give(new (std::nothrow) ControlAccessible(control, owner->state_), wParam);
        // When no object could be given, the request falls through to the control's own procedure,
        // as if it were not answered here.
        if (answer) return answer;
    }
    // The last message a window gets, so the subclassing is undone here. The control's own
    // procedure was read into a local above and still receives this message below.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        RemovePropW(control, kOwnerProperty);
    }
    return CallWindowProcW(own, control, message, wParam, lParam);
}

// Returns null for a control that Attach did not subclass, which ControlProcedure takes as its cue
// for the default handling.
WNDPROC AccessibleDialog::OwnProcedure(HWND control) const {
    for (const Subclassed& entry : subclassed_) {
        if (entry.control == control) return entry.own;
    }
    return nullptr;
}

// True means that result holds the answer to WM_GETOBJECT; false leaves the message to the caller.
// Attach must have run first, as it supplies dialog_. COM is entered last, only after the request
// has proved to be for the client object.
bool AccessibleDialog::AnswerObject(WPARAM flags, LPARAM objectId, LRESULT& result) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT || !dialog_ || !EnterApartment()) return false;
    result = Give(new (std::nothrow) DialogAccessible(dialog_, state_, kit_), flags);
    return result != 0;
}

// Handing objects to other processes needs COM on this thread; the dialog asks only when a
// reader does, so a run nobody reads never loads it.
bool AccessibleDialog::EnterApartment() {
    // Success is remembered, so COM is entered once however many requests follow. S_FALSE, for a
    // thread already initialised this way, counts as success and needs its CoUninitialize too. A
    // failure is not remembered, and the next request tries again.
    if (!apartmentEntered_) apartmentEntered_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    return apartmentEntered_;
}
