// The window's accessible object asked in the program's own process, as oleacc hands it out: its
// parts, their locations to the pixel, the focus events, the default actions run from the message
// loop, and an object that outlives its window.
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <string>
#include <vector>

#include "accessible_child.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

using Log = std::vector<std::string>;

// An about box: a link and an OK button that take the focus, a text, a label without text, a
// hidden link and a text box.
FormDesign AboutWindow() {
  FormDesign form = TestWindow("About");
  ControlDesign link = LabelDesign("link", 300, 300, 2400, 375, "Our pages", {"Arial", 10});
  link.tabIndex = 0;
  link.focusRole = FocusRole::Link;
  link.tag = "https://example.org/";
  link.toolTip = "Opens the maker's pages";
  form.controls.push_back(link);
  ControlDesign ok = ControlAt(ControlKind::Button, "ok", 3000, 2400, 1200, 375);
  ok.caption = "OK";
  ok.tabIndex = 1;
  form.controls.push_back(ok);
  form.controls.push_back(LabelDesign("info", 300, 900, 2400, 375, "Made by us", {"Arial", 10}));
  form.controls.push_back(LabelDesign("block", 300, 1400, 2400, 375, "", {"Arial", 10}));
  ControlDesign hidden = link;
  hidden.name = "hidden";
  hidden.top = 1900;
  hidden.tabIndex = 2;
  hidden.visible = false;
  form.controls.push_back(hidden);
  ControlDesign box = ControlAt(ControlKind::TextBox, "box", 300, 3000, 2400, 375);
  box.caption = "Warning";
  form.controls.push_back(box);
  return form;
}

std::string Text(BSTR text) {
  std::string out;
  for (UINT i = 0; text != nullptr && i < SysStringLen(text); ++i) {
    out += static_cast<char>(text[i]);  // the texts here are ASCII
  }
  SysFreeString(text);
  return out;
}

LONG g_focusChild = -1;

void CALLBACK OnFocusEvent(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT) g_focusChild = child;
}

class Win32FormAccessible : public FormTest, public ::testing::Test {
 protected:
  // The object as assistive technology gets it; the caller releases it.
  IAccessible* Object() const {
    IAccessible* object = nullptr;
    // Not IID_IAccessible: MinGW's import library of oleacc takes that exported value for a
    // function.
    EXPECT_EQ(AccessibleObjectFromWindow(win32_->Window(), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
              S_OK);
    return object;
  }
  std::string Name(IAccessible* object, LONG child) const {
    BSTR text = nullptr;
    object->get_accName(Child(child), &text);
    return Text(text);
  }
  LONG Number(IAccessible* object, LONG child, bool role) const {
    VARIANT out;
    VariantInit(&out);
    if (role) {
      object->get_accRole(Child(child), &out);
    } else {
      object->get_accState(Child(child), &out);
    }
    return out.vt == VT_I4 ? out.lVal : -1;
  }
  const std::string& Focus() const { return dynamic_cast<FormModel&>(*form_).Focused(); }
};

struct PartCase {
  const char* control;
  const char* name;
  const char* description;
  const char* value;
  LONG role;
  LONG state;
  const char* action;
};

TEST_F(Win32FormAccessible, ThePartsAreTheVisibleControlsWithTheirRolesNamesAndStates) {
  Make(AboutWindow()).ShowModeless();
  IAccessible* object = Object();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(Number(object, CHILDID_SELF, true), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(Name(object, CHILDID_SELF), "About");
  // Its parent is the system's object of the window itself (Wine's answers no role).
  IDispatch* parent = nullptr;
  ASSERT_EQ(object->get_accParent(&parent), S_OK);
  ASSERT_NE(parent, nullptr);
  IOleWindow* frame = nullptr;
  ASSERT_EQ(parent->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&frame)), S_OK);
  HWND frameWindow = nullptr;
  EXPECT_EQ(frame->GetWindow(&frameWindow), S_OK);
  EXPECT_EQ(frameWindow, win32_->Window());
  frame->Release();
  parent->Release();
  // The focusable ones in tab order first; the label without text and the hidden link left out.
  const PartCase parts[] = {
      {"link", "Our pages", "Opens the maker's pages", "https://example.org/", ROLE_SYSTEM_LINK,
       STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED, "Jump"},
      {"ok", "OK", "", "", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, "Press"},
      {"info", "Made by us", "", "", ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, ""},
      {"box", "", "", "Warning", ROLE_SYSTEM_TEXT, STATE_SYSTEM_FOCUSABLE, ""},
  };
  LONG count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, static_cast<LONG>(std::size(parts)));
  std::vector<VARIANT> children(std::size(parts));
  LONG obtained = 0;
  ASSERT_EQ(AccessibleChildren(object, 0, count, children.data(), &obtained), S_OK);
  ASSERT_EQ(obtained, count);
  for (LONG id = 1; id <= count; ++id) {
    const PartCase& part = parts[id - 1];
    EXPECT_EQ(children[static_cast<size_t>(id - 1)].vt, VT_I4);
    EXPECT_EQ(children[static_cast<size_t>(id - 1)].lVal, id);
    EXPECT_EQ(Name(object, id), part.name) << part.control;
    BSTR text = nullptr;
    object->get_accDescription(Child(id), &text);
    EXPECT_EQ(Text(text), part.description) << part.control;
    text = nullptr;
    object->get_accValue(Child(id), &text);
    EXPECT_EQ(Text(text), part.value) << part.control;
    text = nullptr;
    object->get_accDefaultAction(Child(id), &text);
    EXPECT_EQ(Text(text), part.action) << part.control;
    EXPECT_EQ(Number(object, id, true), part.role) << part.control;
    EXPECT_EQ(Number(object, id, false), part.state) << part.control;
    // The control's rectangle on the screen, to the pixel; its centre finds it again.
    RECT rect = win32_->ControlRect(part.control);
    MapWindowPoints(win32_->Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Child(id)), S_OK);
    const RECT location{left, top, left + width, top + height};
    EXPECT_TRUE(EqualRect(&location, &rect)) << part.control;
    VARIANT at;
    ASSERT_EQ(object->accHitTest(left + width / 2, top + height / 2, &at), S_OK);
    EXPECT_EQ(at.vt == VT_I4 ? at.lVal : -1, id) << part.control;
  }
  // A number beyond the parts is refused; a point outside the window finds nothing.
  BSTR text = nullptr;
  EXPECT_EQ(object->get_accName(Child(count + 1), &text), E_INVALIDARG);
  VARIANT at;
  RECT window;
  GetWindowRect(win32_->Window(), &window);
  EXPECT_EQ(object->accHitTest(window.right + 5, window.bottom + 5, &at), S_FALSE);
  EXPECT_EQ(at.vt, VT_EMPTY);
  object->Release();
}

TEST_F(Win32FormAccessible, FocusMovesRaiseFocusEventsAndAreAskedForBySelection) {
  Make(AboutWindow()).ShowModeless();
  IAccessible* object = Object();
  ASSERT_NE(object, nullptr);
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnFocusEvent,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  g_focusChild = -1;
  PressKeys({VK_TAB});
  EXPECT_EQ(g_focusChild, 1);
  VARIANT focus;
  ASSERT_EQ(object->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.vt == VT_I4 ? focus.lVal : -1, 1);
  EXPECT_EQ(Number(object, 1, false) & STATE_SYSTEM_FOCUSED, STATE_SYSTEM_FOCUSED);

  g_focusChild = -1;
  ASSERT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, Child(2)), S_OK);
  PressKeys({});
  EXPECT_EQ(Focus(), "ok");
  EXPECT_EQ(g_focusChild, 2);
  EXPECT_EQ(Number(object, 1, false) & STATE_SYSTEM_FOCUSED, 0);
  // A text is no place for the focus of the rules.
  EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, Child(3)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Focus(), "ok");
  UnhookWinEvent(hook);
  object->Release();
}

// The default action answers at once; the click sequence runs when the loop comes round, as a
// click's would.
TEST_F(Win32FormAccessible, TheDefaultActionRunsTheClickSequenceFromTheLoop) {
  Make(AboutWindow()).ShowModeless();
  IAccessible* object = Object();
  ASSERT_NE(object, nullptr);
  events_.log.clear();
  ASSERT_EQ(object->accDoDefaultAction(Child(1)), S_OK);
  ASSERT_EQ(object->accDoDefaultAction(Child(2)), S_OK);
  EXPECT_EQ(events_.log, Log{});
  Pump();
  EXPECT_EQ(events_.log, (Log{"MouseDown link 1", "MouseUp link 1", "Click link", "Click ok"}));
  EXPECT_EQ(object->accDoDefaultAction(Child(3)), DISP_E_MEMBERNOTFOUND);
  object->Release();
}

// A client may hold the object after the window is gone: it answers that it is no longer
// connected, and the next window has an object of its own.
TEST_F(Win32FormAccessible, AnObjectHeldPastItsWindowAnswersThatItIsGone) {
  Make(AboutWindow()).ShowModeless();
  IAccessible* object = Object();
  ASSERT_NE(object, nullptr);
  form_->SetBool("link", Prop::Visible, false);
  LONG count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  form_->Unload();
  Pump();
  EXPECT_EQ(object->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  BSTR text = nullptr;
  EXPECT_EQ(object->get_accName(Child(CHILDID_SELF), &text), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->accDoDefaultAction(Child(1)), CO_E_OBJNOTCONNECTED);
  object->Release();
  form_->ShowModeless();
  IAccessible* again = Object();
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 4);
  again->Release();
}

}  // namespace
}  // namespace pennon::test
