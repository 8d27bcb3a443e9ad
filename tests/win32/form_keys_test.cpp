// Keys of real windows, sent through the system's input queue as the keyboard sends them: they
// reach the window model's rules, whatever child window holds the system's focus, except the
// editing keys of a text box; and the focus mark the window paints.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_keys.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

using Log = std::vector<std::string>;

ControlDesign Focusable(const char* name, double left, double top, const char* caption, int tab) {
  ControlDesign label = LabelDesign(name, left, top, 2400, 600, caption, {"Arial", 12});
  label.tabIndex = tab;
  return label;
}

// Four labels in two columns, a hidden one, an OK button (Esc) and a text box outside the order.
FormDesign KeyWindow() {
  FormDesign form = TestWindow("Keys");
  form.controls.push_back(Focusable("a", 300, 300, "Alpha", 1));
  form.controls.push_back(Focusable("b", 3000, 300, "Bravo", 2));
  form.controls.push_back(Focusable("c", 300, 1200, "Charlie", 3));
  form.controls.push_back(Focusable("d", 3000, 1200, "Delta", 4));
  ControlDesign hidden = Focusable("hidden", 300, 2100, "Hotel", 5);
  hidden.visible = false;
  form.controls.push_back(hidden);
  ControlDesign ok = ControlAt(ControlKind::Button, "ok", 3000, 2400, 1200, 375);
  ok.caption = "OK";
  ok.isCancel = true;
  ok.tabIndex = 6;
  form.controls.push_back(ok);
  ControlDesign box = ControlAt(ControlKind::TextBox, "box", 300, 3000, 2400, 375);
  form.controls.push_back(box);
  return form;
}

class Win32FormKeys : public FormTest, public ::testing::Test {
 protected:
  HWND Child(const char* name) const { return reinterpret_cast<HWND>(form_->Handle(name)); }
  const std::string& Focus() const { return dynamic_cast<FormModel&>(*form_).Focused(); }
};

TEST_F(Win32FormKeys, TheWindowTakesTheKeyboardFocusWhenShownWithoutAFocusedControl) {
  Make(KeyWindow()).ShowModeless();
  EXPECT_EQ(GetFocus(), win32_->Window());
  EXPECT_EQ(Focus(), "");
}

struct KeyStep {
  std::vector<WORD> keys;
  const char* focus;  // the model's focus afterwards
  Log lines;          // the events the keys raised
};

// Each step starts where the one before it left the focus.
TEST_F(Win32FormKeys, EveryKeyOfTheRulesReachesTheModel) {
  Make(KeyWindow()).ShowModeless();
  const KeyStep steps[] = {
      {{VK_TAB}, "a", {"MouseMove ", "MouseMove a"}},
      {{VK_TAB}, "b", {"MouseMove ", "MouseMove b"}},
      {{VK_SHIFT, VK_TAB}, "a", {"MouseMove ", "MouseMove a"}},
      {{VK_DOWN}, "c", {"MouseMove ", "MouseMove c"}},
      {{VK_RIGHT}, "d", {"MouseMove ", "MouseMove d"}},
      {{VK_UP}, "b", {"MouseMove ", "MouseMove b"}},
      {{VK_LEFT}, "a", {"MouseMove ", "MouseMove a"}},
      {{VK_END}, "ok", {"MouseMove ", "MouseMove ok"}},  // past the hidden label
      {{VK_HOME}, "a", {"MouseMove ", "MouseMove a"}},
      {{'D'}, "d", {"MouseMove ", "MouseMove d"}},  // a letter comes as its character
      {{VK_SPACE}, "d", {"MouseDown d 1", "MouseUp d 1", "Click d"}},
      {{VK_RETURN}, "d", {"MouseDown d 1", "MouseUp d 1", "Click d"}},
      {{VK_F1}, "d", {"KeyDown d Help"}},
      {{VK_SHIFT, VK_F10}, "d", {"KeyDown d Menu"}},  // a system key
      {{VK_APPS}, "d", {"KeyDown d Menu"}},
      {{VK_CONTROL, VK_TAB}, "d", {}},  // with Ctrl held, no key of the rules
      {{VK_ESCAPE}, "d", {"Click ok"}},
  };
  for (const KeyStep& step : steps) {
    events_.log.clear();
    PressKeys(step.keys);
    EXPECT_EQ(Focus(), step.focus) << "after key " << *step.keys.begin();
    EXPECT_EQ(events_.log, step.lines) << "after key " << *step.keys.begin();
  }
}

// A push button the user clicked holds the system's focus, but the keys still go to the model:
// Space runs the focused label's click sequence, not the button's.
TEST_F(Win32FormKeys, AClickedPushButtonLeavesTheKeysToTheModel) {
  Make(KeyWindow()).ShowModeless();
  SetFocus(Child("ok"));
  PressKeys({VK_TAB});
  EXPECT_EQ(Focus(), "a");
  EXPECT_EQ(GetFocus(), win32_->Window());
  SetFocus(Child("ok"));
  events_.log.clear();
  PressKeys({VK_SPACE});
  EXPECT_EQ(events_.log, (Log{"MouseDown a 1", "MouseUp a 1", "Click a"}));
}

// The model's focus on the push button gives it the system's focus, so that it draws its own mark.
TEST_F(Win32FormKeys, TheFocusedPushButtonHoldsTheSystemFocusAndIsPressedBySpace) {
  Make(KeyWindow()).ShowModeless();
  PressKeys({VK_END});
  EXPECT_EQ(GetFocus(), Child("ok"));
  SetFocus(win32_->Window());  // as the window's activation does
  EXPECT_EQ(GetFocus(), Child("ok"));
  events_.log.clear();
  PressKeys({VK_SPACE});
  EXPECT_EQ(events_.log, Log{"Click ok"});
}

TEST_F(Win32FormKeys, ATextBoxKeepsItsEditingKeysAndTabLeavesIt) {
  Make(KeyWindow()).ShowModeless();
  SetFocus(Child("box"));
  PressKeys({'X'});
  PressKeys({VK_SPACE});
  PressKeys({VK_HOME});
  PressKeys({'Y'});
  PressKeys({VK_END});
  PressKeys({VK_RETURN});  // a one-line box has no use for it: the window's rules have none
  EXPECT_EQ(PropText(form_->Get("box", Prop::Caption)), "yx ");
  EXPECT_EQ(Focus(), "");
  PressKeys({VK_TAB});
  EXPECT_EQ(Focus(), "a");
  EXPECT_EQ(GetFocus(), win32_->Window());
}

// F1 and the context-menu key raise KeyDown; a menu its handler pops up shows under the focused
// label, or at the pointer while no control has the focus.
TEST_F(Win32FormKeys, AMenuAskedForByKeyShowsUnderTheFocusedLabel) {
  FormDesign design = KeyWindow();
  design.menus.push_back({"help", "Help", false, {{"about", "About", true}}});
  Make(design).ShowModeless();
  events_.onKeyDown = [this](const std::string&) { form_->PopupMenu("help"); };
  auto placeAfter = [this](WORD key) {
    MenuPresser presser({VK_ESCAPE});
    PressKeys({key});
    EXPECT_EQ(presser.Seen(), std::vector<std::string>{"About"});
    const RECT place = presser.Place();
    return POINT{place.left, place.top};
  };
  POINT pointer;
  GetCursorPos(&pointer);
  const POINT free = placeAfter(VK_F1);
  EXPECT_EQ(free.x, pointer.x);
  EXPECT_EQ(free.y, pointer.y);
  for (const char* label : {"a", "d"}) {
    dynamic_cast<FormModel&>(*form_).OnFocus(label);
    RECT rect = win32_->ControlRect(label);
    MapWindowPoints(win32_->Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    for (WORD key : {WORD{VK_F1}, WORD{VK_APPS}}) {
      const POINT at = placeAfter(key);
      EXPECT_EQ(at.x, rect.left) << label << " " << key;
      EXPECT_EQ(at.y, rect.bottom) << label << " " << key;
    }
  }
}

// Closes the message box that is open, from a timer of the test's thread.
void CALLBACK CloseBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// Presses Esc through the input queue, from a timer of the test's thread.
void CALLBACK PressEscape(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// A box or a window shown modally by a key's handler gives the keys back to the window once it
// closes: keyboard users have no click to make it active again.
TEST_F(Win32FormKeys, TheKeysComeBackAfterABoxOrAModalWindow) {
  Make(KeyWindow()).ShowModeless();
  events_.onKeyDown = [this](const std::string&) {
    SetTimer(nullptr, 0, 50, CloseBox);
    platform_.platform().ui.MsgBox("Help", 0, "Help");
  };
  PressKeys({VK_F1});
  EXPECT_EQ(GetActiveWindow(), win32_->Window());
  PressKeys({VK_TAB});
  EXPECT_EQ(Focus(), "a");

  FormDesign dialog = TestWindow("Dialog");
  ControlDesign close = ControlAt(ControlKind::Button, "close", 300, 300, 1200, 375);
  close.isCancel = true;
  dialog.controls.push_back(close);
  RecordingEvents dialogEvents;
  std::unique_ptr<Form> box = platform_.platform().ui.CreateForm(dialog, dialogEvents);
  dialogEvents.onClick = [&box](const std::string&) { box->Unload(); };
  events_.onKeyDown = [this, &box](const std::string&) {
    SetTimer(nullptr, 0, 50, PressEscape);
    box->Show(ShowMode::Modal, form_.get());
  };
  PressKeys({VK_F1});
  EXPECT_EQ(dialogEvents.log, (Log{"Load", "Resize", "Click close"}));
  EXPECT_EQ(GetActiveWindow(), win32_->Window());
  PressKeys({VK_TAB});
  EXPECT_EQ(Focus(), "b");
}

// AltGr holds Ctrl and Alt and makes letters on many layouts; with Ctrl alone or Alt alone, a
// named key is none of the rules'.
TEST(Win32Keys, ALetterMadeWithAltGrCountsAndANamedKeyWithCtrlDoesNot) {
  BYTE saved[256];
  ASSERT_TRUE(GetKeyboardState(saved));
  BYTE held[256] = {};
  held[VK_CONTROL] = held[VK_MENU] = 0x80;
  ASSERT_TRUE(SetKeyboardState(held));
  const std::optional<KeyPress> letter = KeyPressOf(MSG{nullptr, WM_CHAR, 0xE9, 0, 0, {}});
  const std::optional<KeyPress> tab = KeyPressOf(MSG{nullptr, WM_KEYDOWN, VK_TAB, 1, 0, {}});
  held[VK_MENU] = 0;
  SetKeyboardState(held);
  const std::optional<KeyPress> control = KeyPressOf(MSG{nullptr, WM_CHAR, 0x05, 0, 0, {}});
  SetKeyboardState(saved);
  ASSERT_TRUE(letter.has_value());
  EXPECT_EQ(letter->key, pennon::Key::Letter);
  EXPECT_EQ(letter->letter, U'\u00E9');
  EXPECT_FALSE(tab.has_value());
  EXPECT_FALSE(control.has_value());  // Ctrl+E
}

// The pixels of a rectangle's edge that differ from `colour`.
int MarkedEdge(const std::vector<COLORREF>& pixels, SIZE size, const RECT& rect, COLORREF colour) {
  const RECT inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  const int all = static_cast<int>((rect.right - rect.left) * (rect.bottom - rect.top));
  const int innerAll = static_cast<int>((inner.right - inner.left) * (inner.bottom - inner.top));
  return (all - CountColour(pixels, size, colour, rect)) -
         (innerAll - CountColour(pixels, size, colour, inner));
}

// Labels without captions over a plain background: only the focus mark can differ from it. Its
// dots are black and white, so that half of them show on black as on white.
TEST_F(Win32FormKeys, TheFocusMarkFollowsTheFocusOnDarkAndLightBackgrounds) {
  for (const Colour back : {Colour{0}, Colour{0x00FFFFFF}}) {
    FormDesign design = TestWindow("Mark");
    design.backColour = back;
    design.controls.push_back(Focusable("a", 300, 300, "", 1));
    design.controls.push_back(Focusable("b", 3000, 300, "", 2));
    Make(design).ShowModeless();
    const COLORREF colour = back == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const COLORREF inverse = back == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const RECT a = win32_->ControlRect("a"), b = win32_->ControlRect("b");
    const int edge = static_cast<int>(2 * (a.right - a.left + a.bottom - a.top) - 4);
    SIZE size;
    std::vector<COLORREF> pixels = ClientPixels(size);
    EXPECT_EQ(CountColour(pixels, size, colour), size.cx * size.cy) << "a mark before any key";

    PressKeys({VK_TAB});
    pixels = ClientPixels(size);
    const int marked = MarkedEdge(pixels, size, a, colour);
    EXPECT_GT(marked, edge / 3) << back;
    EXPECT_LT(marked, edge) << "dotted, not solid: " << back;
    EXPECT_EQ(CountColour(pixels, size, inverse, a), marked) << back;
    EXPECT_EQ(MarkedEdge(pixels, size, b, colour), 0) << back;

    PressKeys({VK_TAB});
    pixels = ClientPixels(size);
    EXPECT_EQ(MarkedEdge(pixels, size, a, colour), 0) << back;
    EXPECT_GT(MarkedEdge(pixels, size, b, colour), edge / 3) << back;

    // A control that is hidden gives up the focus, and with it the mark.
    form_->SetBool("b", Prop::Visible, false);
    pixels = ClientPixels(size);
    EXPECT_EQ(CountColour(pixels, size, colour), size.cx * size.cy) << back;
    form_->Unload();
  }
}

}  // namespace
}  // namespace pennon::test
