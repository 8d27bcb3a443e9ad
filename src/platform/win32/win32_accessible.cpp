// The window's accessible object: its client area with the labels, push buttons and text boxes
// as simple elements, named and described by the model, and a default action that runs a
// control's click sequence as a left click does.
#include "platform/win32/win32_accessible.h"

#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"

namespace pennon {
namespace {

// Answers a text as a string of the automation's allocator.
HRESULT TextAnswer(const std::string& text, BSTR* out) {
  // A null pointer is refused before it is written through. After that the answer is null until a
  // string is made, so the caller finds no stray pointer on failure. With S_OK the caller owns the
  // string and frees it.
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  // S_FALSE with a null string is how an accessible object says that it has no such text. The
  // getters below pass an empty text to get this answer.
  if (text.empty()) return S_FALSE;
  const std::wstring wide = Wide(text);
  *out = Oleaut32Calls().SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The number of a part among `parts`, the window itself (0) for none.
LONG ChildOf(const std::vector<std::string>& parts, std::string_view name) {
  const auto found = std::find(parts.begin(), parts.end(), name);
  // Child numbers start at 1, since 0 is the window: the third of the parts has index 2 and is
  // child 3. An empty name, as when no control has the focus, is not found and gives the window.
  return found == parts.end() ? CHILDID_SELF : static_cast<LONG>(found - parts.begin() + 1);
}

// The caller's variant may be uninitialised memory, so it is initialised and not cleared; clearing
// would try to free whatever it seems to hold.
void SetChild(VARIANT* out, LONG child) {
  Oleaut32Calls().VariantInit(out);
  out->vt = VT_I4;
  out->lVal = child;
}

// A COM object is deleted by its own Release only, never through its interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class FormAccessible final : public IAccessible {
 public:
  // Both the view and the window are borrowed. The window handle is kept apart from the view so
  // that Alive can tell whether the view still has the same window.
  FormAccessible(Win32FormView& view, HWND window) : view_(&view), window_(window) {}

  // Clients may hold references long after the view has gone. With the view null, Alive is false
  // and their calls end in CO_E_OBJNOTCONNECTED before the model is touched.
  void Detach() { view_ = nullptr; }

  // IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, in a single line, so one pointer
    // serves all three.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *out = static_cast<IAccessible*>(this);
      // The pointer handed out carries a reference of its own, which the client gives back with
      // Release.
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The result is kept in a local because the member is gone after the delete. The decrement is
    // atomic, so only one caller can see zero.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients of this object call its methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // The parent is the system's standard object for the window as a whole, with its frame, while
    // this object covers the client area.
    return OleaccCalls().CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IDispatch,
                                                   reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(Parts().size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // S_FALSE with a null object tells the client to keep asking this object, with the child's
    // number.
    return Find(child) ? S_FALSE : Refusal();  // the children are simple elements
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Fault(out);
    if (part->name.empty()) return TextAnswer(Model().State().caption, out);
    const ControlState& control = Model().Control(part->name);
    // A text box holds its content in the caption. It is answered as the value instead, so the
    // name stays empty.
    return TextAnswer(control.design->kind == ControlKind::TextBox ? "" : control.caption, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Fault(out);
    if (part->name.empty()) return TextAnswer("", out);
    const ControlState& control = Model().Control(part->name);
    if (control.design->kind == ControlKind::TextBox) return TextAnswer(control.caption, out);
    // Only a link that is in the tab order has a value, its tag; other controls that are not text
    // boxes have none.
    return TextAnswer(
        control.design->focusRole == FocusRole::Link && control.design->tabIndex ? control.tag : "",
        out);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Fault(out);
    return TextAnswer(part->name.empty() ? "" : Model().Control(part->name).toolTip, out);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    const std::optional<Part> part = Find(child);
    if (!part) return Refusal();
    SetChild(role, RoleOf(part->name));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    const std::optional<Part> part = Find(child);
    if (!part) return Refusal();
    SetChild(state, static_cast<LONG>(StateOf(part->name)));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
    // A valid child has no help text, which is S_FALSE; a child that does not exist is still an
    // error.
    return Find(child) ? TextAnswer("", out) : Fault(out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    return Find(child) ? TextAnswer("", out) : Fault(out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    Oleaut32Calls().VariantInit(out);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // GetFocus knows only the windows of the calling thread, and gives null if none of them has
    // the focus; IsChild then fails and the answer is S_FALSE. A child window with the focus
    // counts as well as the window itself.
    HWND focus = GetFocus();
    if (focus != window_ && !IsChild(window_, focus)) return S_FALSE;
    // The model, not the window handle, tells which control has the focus; without one the answer
    // is child 0, the window.
    SetChild(out, ChildOf(Parts(), Model().Focused()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    Oleaut32Calls().VariantInit(out);
    return Alive() ? S_FALSE : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Fault(out);
    if (!Acts(part->name)) return TextAnswer("", out);
    return TextAnswer(RoleOf(part->name) == ROLE_SYSTEM_LINK ? "Jump" : "Press", out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Refusal();
    // The flags are compared as a whole, so taking the focus combined with any selection flag is
    // refused too.
    if (flags != SELFLAG_TAKEFOCUS || !Acts(part->name)) return DISP_E_MEMBERNOTFOUND;
    Model().OnFocus(part->name);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    const std::optional<Part> part = Find(child);
    if (!part) return Refusal();
    RECT rect = ScreenRect(part->name);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    Oleaut32Calls().VariantInit(out);
    const std::optional<Part> part = Find(start);
    if (!part) return Refusal();
    const LONG count = static_cast<LONG>(Parts().size());
    // 0 means that there is nowhere to go, and it stays so for directions not handled here. With
    // five parts, next from child 5 gives 6 and previous from child 1 gives 0; both fail the range
    // test below, as does the last child of a window without parts.
    LONG to = 0;
    if (part->name.empty()) {
      if (direction == NAVDIR_FIRSTCHILD) to = 1;
      if (direction == NAVDIR_LASTCHILD) to = count;
    } else if (direction == NAVDIR_NEXT) {
      to = part->child + 1;
    } else if (direction == NAVDIR_PREVIOUS) {
      to = part->child - 1;
    }
    if (to < 1 || to > count) return S_FALSE;
    SetChild(out, to);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    Oleaut32Calls().VariantInit(out);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const POINT point{x, y};
    const std::vector<std::string> parts = Parts();
    // The first match wins. Parts in the focus order come first in the list, so where a button and
    // a plain label overlap, the button is reported.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const RECT rect = ScreenRect(parts[i]);
      if (PtInRect(&rect, point)) {
        SetChild(out, static_cast<LONG>(i + 1));
        return S_OK;
      }
    }
    // Reached only when no part was hit: the point lies on bare client area or outside it.
    const RECT client = ScreenRect({});
    if (!PtInRect(&client, point)) return S_FALSE;
    SetChild(out, CHILDID_SELF);
    return S_OK;
  }
  // The click sequence runs from the message loop, as a click would: a box it opens must not
  // hold the client's call.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const std::optional<Part> part = Find(child);
    if (!part) return Refusal();
    if (!Acts(part->name)) return DISP_E_MEMBERNOTFOUND;
    view_->ActivateLater(part->name);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The window itself (an empty name, child 0) or one of its parts.
  struct Part {
    // A copy, because the list that Find takes it from is gone when Find returns.
    std::string name;
    LONG child = CHILDID_SELF;
  };

  // False once the view is detached, and also when the view has no window or another one. It must
  // be tested before Model or Parts, which dereference the view.
  bool Alive() const { return view_ != nullptr && view_->Window() == window_; }
  FormModel& Model() const { return view_->Model(); }
  std::vector<std::string> Parts() const { return AccessibleParts(Model()); }

  std::optional<Part> Find(const VARIANT& child) const {
    if (!Alive() || child.vt != VT_I4) return std::nullopt;
    if (child.lVal == CHILDID_SELF) return Part{};
    const std::vector<std::string> parts = Parts();
    // The lower bound is tested before the cast, since a negative number would turn into a huge
    // unsigned one. With five parts, child 3 is parts[2] and child 6 is refused.
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > parts.size()) return std::nullopt;
    return Part{parts[static_cast<std::size_t>(child.lVal) - 1], child.lVal};
  }

  // Why a child was not found: the window is gone, or there is no such child.
  HRESULT Refusal() const { return Alive() ? E_INVALIDARG : CO_E_OBJNOTCONNECTED; }
  // For the getters that answer a string: also nulls the caller's pointer, which TextAnswer would
  // have done.
  HRESULT Fault(BSTR* out) const {
    if (out != nullptr) *out = nullptr;
    return Refusal();
  }

  // Whether a control takes the focus and has a default action.
  bool Acts(const std::string& name) const {
    return !name.empty() && Model().Control(name).design->tabIndex.has_value();
  }

  LONG RoleOf(const std::string& name) const {
    if (name.empty()) return ROLE_SYSTEM_CLIENT;
    const ControlDesign& design = *Model().Control(name).design;
    // The tab index decides before the kind does: a label in the tab order is a link or a push
    // button, and only one outside it is static text.
    if (design.tabIndex) {
      return design.focusRole == FocusRole::Link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_PUSHBUTTON;
    }
    return design.kind == ControlKind::TextBox ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_STATICTEXT;
  }

  DWORD StateOf(const std::string& name) const {
    DWORD state = 0;
    if (!IsWindowVisible(window_)) state |= STATE_SYSTEM_INVISIBLE;
    if (name.empty()) {
      state |= STATE_SYSTEM_FOCUSABLE;
      // The window counts as focused only while no control is, so that window and control do not
      // both claim the focus.
      if (GetFocus() == window_ && Model().Focused().empty()) state |= STATE_SYSTEM_FOCUSED;
      return state;
    }
    const ControlDesign& design = *Model().Control(name).design;
    if (design.tabIndex || design.kind == ControlKind::TextBox) state |= STATE_SYSTEM_FOCUSABLE;
    if (design.tabIndex && design.focusRole == FocusRole::Link) state |= STATE_SYSTEM_LINKED;
    if (!design.tabIndex && design.kind == ControlKind::Label) state |= STATE_SYSTEM_READONLY;
    if (Model().Focused() == name) state |= STATE_SYSTEM_FOCUSED;
    return state;
  }

  // The window's client area (an empty name) or a control, in screen pixels.
  RECT ScreenRect(const std::string& name) const {
    RECT rect;
    if (name.empty()) {
      GetClientRect(window_, &rect);
    } else {
      rect = view_->ControlRect(name);
    }
    // A RECT is laid out as two points, so both corners are converted in one call. Given exactly
    // two points, the system also keeps left and right in order for a mirrored window.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  Win32FormView* view_;
  HWND window_;
  // Starts at 1 for the reference that Win32Accessible holds and releases in its destructor.
  std::atomic<ULONG> references_{1};
};
#pragma GCC diagnostic pop

}  // namespace

// The order of this list defines the child numbers: first the focus order, then the other
// reachable controls in design order. FormAccessible and NotifyFocus both number by it, so a
// change here moves both together.
std::vector<std::string> AccessibleParts(const FormModel& model) {
  std::vector<std::string> parts = model.FocusOrder();
  for (const ControlDesign& design : model.Design().controls) {
    if (design.tabIndex || !model.Reachable(design.name)) continue;
    const bool text =
        design.kind == ControlKind::Label && !model.Control(design.name).caption.empty();
    // A label without text has nothing to announce and is left out; a text box stays even when it
    // is empty.
    if (text || design.kind == ControlKind::TextBox) parts.push_back(design.name);
  }
  return parts;
}

// Clients take the child number from the event and ask the accessible object about it, so it has
// to come from the same list.
void NotifyFocus(HWND window, const FormModel& model) {
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT,
                 ChildOf(AccessibleParts(model), model.Focused()));
}

Win32Accessible::Win32Accessible(Win32FormView& view, HWND window) : view_(view), window_(window) {}

// The order matters. Detach comes first, so that a call still arriving finds no view; then the
// connections of other processes are cut, and last our own reference is released. The object
// itself lives on while a client in this process holds it.
Win32Accessible::~Win32Accessible() {
  if (object_ == nullptr) return;
  static_cast<FormAccessible*>(object_)->Detach();
  Ole32Calls().CoDisconnectObject(object_, 0);
  object_->Release();
}

LRESULT Win32Accessible::Answer(WPARAM flags) {
  // Made at the first request and kept for later ones, so clients share one object.
  // LresultFromObject takes the references it needs, and ours stays until the destructor.
  if (object_ == nullptr) object_ = new FormAccessible(view_, window_);
  return OleaccCalls().LresultFromObject(__uuidof(IAccessible), flags, object_);
}

}  // namespace pennon
