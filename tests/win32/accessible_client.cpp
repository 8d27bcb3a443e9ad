// pennon-accessible-client: reads the window of another process as assistive technology does
// (MSAA through oleacc), for the tests of the real pennon.exe.
//   pennon-accessible-client TITLE PRESS CLOSE [SECONDS]
// Waits for a visible window titled TITLE, then prints, one line each: the client object
// ("window ROLE "NAME" CHILDREN"); each child ("child N ROLE "NAME" "DESCRIPTION" STATES
// "ACTION""); whether every child lies on the client area, in screen pixels, and is found at its
// centre by a hit test; the focus event and the focused child after a Tab key posted to the window,
// and after the focus is given to child 2; the default action of the child named PRESS, after which
// the window must open a message box (disabled, answered by another tool, enabled again); the
// default action of the child named CLOSE, which must close the window; and what the object
// held answers once the window is gone. Exits 0 when every step could be taken, 1 otherwise.
#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "accessible_child.h"
#include "platform/win32/win32_text.h"
#include "window_tool.h"

namespace {

using pennon::Utf8;
using pennon::test::Child;
using pennon::test::PrintLine;

std::string Hex(HRESULT result) {
  char text[16];
  wsprintfA(text, "0x%08lx", static_cast<unsigned long>(result));
  return text;
}

// A text property, or "(none)" when it is empty, or "(error 0x…)".
template <typename Getter>
std::string TextOf(Getter getter) {
  BSTR text = nullptr;
  const HRESULT result = getter(&text);
  if (FAILED(result)) return "(error " + Hex(result) + ")";
  std::string out = text != nullptr ? Utf8(std::wstring(text, SysStringLen(text))) : "";
  SysFreeString(text);
  return out;
}

std::string RoleName(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_CLIENT:
      return "client";
    case ROLE_SYSTEM_PUSHBUTTON:
      return "pushbutton";
    case ROLE_SYSTEM_LINK:
      return "link";
    case ROLE_SYSTEM_STATICTEXT:
      return "text";
    case ROLE_SYSTEM_TEXT:
      return "edit";
    default:
      return "role" + std::to_string(role);
  }
}

std::string States(LONG state) {
  static const std::pair<LONG, const char*> kNames[] = {
      {STATE_SYSTEM_FOCUSABLE, "focusable"}, {STATE_SYSTEM_FOCUSED, "focused"},
      {STATE_SYSTEM_INVISIBLE, "invisible"}, {STATE_SYSTEM_LINKED, "linked"},
      {STATE_SYSTEM_READONLY, "readonly"},   {STATE_SYSTEM_UNAVAILABLE, "unavailable"}};
  std::string out;
  for (const auto& [bit, name] : kNames) {
    if ((state & bit) != 0) out += (out.empty() ? "" : ",") + std::string(name);
  }
  return out.empty() ? "-" : out;
}

LONG NumberOf(IAccessible* object, LONG child, bool role) {
  VARIANT out;
  VariantInit(&out);
  const HRESULT result =
      role ? object->get_accRole(Child(child), &out) : object->get_accState(Child(child), &out);
  return SUCCEEDED(result) && out.vt == VT_I4 ? out.lVal : -1;
}

// The last focus event of the window's client area: its child, or -1 before the first.
LONG g_focusEvent = -1;
HWND g_window = nullptr;

void CALLBACK OnFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
  if (window == g_window && object == OBJID_CLIENT) g_focusEvent = child;
}

// Handles messages (the hook's events come as such) until `done` holds, for at most 10 s.
template <typename Done>
bool WaitFor(Done done) {
  for (int waited = 0; waited < 200; ++waited) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (done()) return true;
    Sleep(50);
  }
  return false;
}

// The focus event that follows `move`, and what the object tells of the focus then.
bool FocusAfter(IAccessible* object, const std::string& what, void (*move)(IAccessible*)) {
  g_focusEvent = -1;
  move(object);
  const bool came = WaitFor([] { return g_focusEvent >= 0; });
  VARIANT focus;
  VariantInit(&focus);
  const HRESULT result = object->get_accFocus(&focus);
  const LONG focused = result == S_OK && focus.vt == VT_I4 ? focus.lVal : -1;
  PrintLine("focus after " + what + ": event " + (came ? std::to_string(g_focusEvent) : "none") +
            ", accFocus " + std::to_string(focused) + ", its state " +
            States(focused > 0 ? NumberOf(object, focused, false) : 0));
  return came;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    PrintLine("usage: pennon-accessible-client TITLE PRESS CLOSE [SECONDS]");
    return 2;
  }
  const std::string title = argv[1], press = argv[2], close = argv[3];
  const int seconds = argc > 4 ? std::atoi(argv[4]) : 10;
  if (pennon::test::Poll(seconds, title, [&] {
        g_window = FindWindowW(nullptr, pennon::Wide(title).c_str());
        return g_window != nullptr && IsWindowVisible(g_window);
      }) != 0) {
    return 1;
  }
  CoInitialize(nullptr);
  IAccessible* object = nullptr;
  // Not IID_IAccessible: MinGW's import library of oleacc takes that exported value for a function.
  const HRESULT found =
      AccessibleObjectFromWindow(g_window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object));
  if (FAILED(found) || object == nullptr) {
    PrintLine("AccessibleObjectFromWindow: " + Hex(found));
    return 1;
  }
  LONG count = 0;
  object->get_accChildCount(&count);
  PrintLine("window " + RoleName(NumberOf(object, CHILDID_SELF, true)) + " \"" +
            TextOf([&](BSTR* t) { return object->get_accName(Child(CHILDID_SELF), t); }) + "\" " +
            std::to_string(count));

  // The children as AccessibleChildren hands them out: numbers of simple elements.
  std::vector<VARIANT> children(static_cast<size_t>(count));
  LONG obtained = 0;
  AccessibleChildren(object, 0, count, children.data(), &obtained);
  RECT client;
  GetClientRect(g_window, &client);
  MapWindowPoints(g_window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  bool inside = obtained == count, hit = obtained == count;
  LONG closer = 0, pressed = 0;
  for (LONG i = 0; i < obtained; ++i) {
    const VARIANT& v = children[static_cast<size_t>(i)];
    if (v.vt != VT_I4) {
      PrintLine("child " + std::to_string(i + 1) + " is not a simple element");
      return 1;
    }
    const LONG id = v.lVal;
    const LONG role = NumberOf(object, id, true);
    const std::string name = TextOf([&](BSTR* t) { return object->get_accName(Child(id), t); });
    PrintLine("child " + std::to_string(id) + " " + RoleName(role) + " \"" + name + "\" \"" +
              TextOf([&](BSTR* t) { return object->get_accDescription(Child(id), t); }) + "\" " +
              States(NumberOf(object, id, false)) + " \"" +
              TextOf([&](BSTR* t) { return object->get_accDefaultAction(Child(id), t); }) + "\"");
    if (name == close) closer = id;
    if (name == press) pressed = id;
    long left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, Child(id));
    // A label may hang over the window's edge, but never lies wholly outside it.
    const RECT rect{left, top, left + width, top + height};
    RECT common;
    inside = inside && width > 0 && height > 0 && IntersectRect(&common, &rect, &client);
    VARIANT at;
    VariantInit(&at);
    object->accHitTest(left + width / 2, top + height / 2, &at);
    hit = hit && at.vt == VT_I4 && at.lVal == id;
  }
  PrintLine(std::string("locations on the client area: ") + (inside ? "yes" : "no"));
  PrintLine(std::string("hit test at each centre finds its child: ") + (hit ? "yes" : "no"));

  DWORD process = 0;
  GetWindowThreadProcessId(g_window, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr,
                                       OnFocusEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  PrintLine(std::string("SetWinEventHook: ") + (hook != nullptr ? "yes" : "no"));
  bool ok = FocusAfter(object, "Tab", [](IAccessible*) {
    PostMessageW(g_window, WM_KEYDOWN, VK_TAB, 1);
    PostMessageW(g_window, WM_KEYUP, VK_TAB, 0xC0000001);
  });
  ok = FocusAfter(object, "accSelect 2",
                  [](IAccessible* o) { o->accSelect(SELFLAG_TAKEFOCUS, Child(2)); }) &&
       ok;

  // The default action runs from the window's own loop: the call returns at once.
  if (pressed == 0 || closer == 0) {
    PrintLine("no child named " + press + " or " + close);
    return 1;
  }
  PrintLine("accDoDefaultAction " + press + ": " + Hex(object->accDoDefaultAction(Child(pressed))));
  const bool boxed = WaitFor([] { return !IsWindowEnabled(g_window); }) &&
                     WaitFor([] { return IsWindowEnabled(g_window) != FALSE; });
  PrintLine(std::string("a box opened and closed: ") + (boxed ? "yes" : "no"));
  PrintLine("accDoDefaultAction " + close + ": " + Hex(object->accDoDefaultAction(Child(closer))));
  const bool closed = WaitFor([] { return !IsWindow(g_window); });
  PrintLine(std::string("the window closed: ") + (closed ? "yes" : "no"));
  LONG after = 0;
  PrintLine("child count once the window is gone: " + Hex(object->get_accChildCount(&after)));
  object->Release();
  if (hook != nullptr) UnhookWinEvent(hook);
  CoUninitialize();
  return ok && boxed && closed ? 0 : 1;
}
