// Pointer, key and timer events of real windows, posted as the system would send them.
#include <gtest/gtest.h>

#include <utility>

#include "input_cases.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

using Log = std::vector<std::string>;

FormDesign TwoLabels() {
  FormDesign form = TestWindow("Menu");
  form.controls.push_back(LabelDesign("front", 300, 300, 2400, 600, "Front", {"Arial", 12}));
  form.controls.push_back(LabelDesign("back", 1500, 300, 2400, 600, "Back", {"Arial", 12}));
  ControlDesign hidden = LabelDesign("hidden", 300, 1500, 2400, 600, "Hidden", {"Arial", 12});
  hidden.visible = false;
  form.controls.push_back(hidden);
  return form;
}

class Win32FormEvents : public FormTest, public ::testing::Test {};

TEST_F(Win32FormEvents, LoadAndResizeAtTheFirstShowOnly) {
  Make(TwoLabels()).ShowModeless();
  form_->Hide();
  form_->ShowModeless();
  EXPECT_EQ(events_.log, (Log{"Load", "Resize"}));
}

// The two labels and a third on its own, the label the shared cases press on.
FormDesign PressedLabel() {
  FormDesign form = TwoLabels();
  form.controls.push_back(
      LabelDesign(kPressedLabel, 300, 2400, 2400, 600, "Pressed", {"Arial", 12}));
  return form;
}

// The messages of a press and release of a button (1, 2 or 4 as the handlers number them).
std::pair<UINT, UINT> ButtonMessages(int button) {
  if (button == kRightButton) return {WM_RBUTTONDOWN, WM_RBUTTONUP};
  if (button == kMiddleButton) return {WM_MBUTTONDOWN, WM_MBUTTONUP};
  return {WM_LBUTTONDOWN, WM_LBUTTONUP};
}

TEST_F(Win32FormEvents, PressGivesDownUpClickInThatOrder) {
  Make(PressedLabel()).ShowModeless();
  for (const PressCase& c : PressCases()) {
    // The hidden label's centre is the background.
    const POINT at = CentreOf(*c.control ? c.control : "hidden");
    Post(WM_MOUSEMOVE, at);
    events_.log.clear();
    const auto [down, up] = ButtonMessages(c.button);
    Post(down, at);
    Post(up, at);
    EXPECT_EQ(events_.log, c.lines) << c.control << " " << c.button;
  }
}

TEST_F(Win32FormEvents, TheLabelListedFirstTakesThePointerWhereLabelsOverlap) {
  Make(TwoLabels()).ShowModeless();
  events_.log.clear();
  const RECT back = win32_->ControlRect("back");
  Post(WM_MOUSEMOVE, POINT{back.left + 2, back.top + 2});   // both labels
  Post(WM_MOUSEMOVE, POINT{back.right - 2, back.top + 2});  // the back one only
  Post(WM_MOUSEMOVE, CentreOf("hidden"));                   // hidden: the background
  EXPECT_EQ(events_.log, (Log{"MouseMove front", "MouseMove back", "MouseMove "}));
}

// The pointer slid pixel by pixel from one label onto another that touches it never passes over
// the background in between, so that the menu's hover stays one visit.
TEST_F(Win32FormEvents, ASlideAcrossTouchingLabelsNeverReachesTheBackground) {
  FormDesign design = TwoLabels();
  design.controls[1] = LabelDesign("back", 2700, 300, 2400, 600, "Back", {"Arial", 12});
  Make(design).ShowModeless();
  const RECT front = win32_->ControlRect("front");
  const RECT back = win32_->ControlRect("back");
  ASSERT_EQ(front.right, back.left) << "the labels do not touch";
  events_.log.clear();
  const LONG y = (front.top + front.bottom) / 2;
  for (LONG x = front.right - 3; x <= back.left + 3; ++x) Post(WM_MOUSEMOVE, POINT{x, y});
  Log expected(3, "MouseMove front");
  expected.insert(expected.end(), 4, "MouseMove back");
  EXPECT_EQ(events_.log, expected);
}

TEST_F(Win32FormEvents, ADoubleClickGivesOneClickThenDblClick) {
  FormDesign design = PressedLabel();
  ControlDesign box = ControlAt(ControlKind::PictureBox, "movieBox", 3000, 1500, 1500, 900);
  design.controls.push_back(box);
  Make(design).ShowModeless();
  const HWND boxWindow = reinterpret_cast<HWND>(form_->Handle("movieBox"));
  // The system sends the second press as a double click only to windows whose class asks.
  for (HWND window : {win32_->Window(), boxWindow}) {
    EXPECT_NE(GetClassLongPtrW(window, GCL_STYLE) & CS_DBLCLKS, 0u);
  }
  // The messages of a double click, as the system sends them.
  const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
  for (const std::string control : {kPressedLabel, "", "movieBox"}) {
    const bool inBox = control == "movieBox";
    const HWND window = inBox ? boxWindow : win32_->Window();
    const POINT at = inBox ? POINT{10, 10} : CentreOf(control.empty() ? "hidden" : control);
    PostTo(window, WM_MOUSEMOVE, at);
    events_.log.clear();
    for (UINT message : messages) PostTo(window, message, at);
    EXPECT_EQ(events_.log, DoubleClickLines(control)) << control;
  }
}

TEST_F(Win32FormEvents, ReleaseOutsideThePressedLabelIsNoClick) {
  Make(PressedLabel()).ShowModeless();
  Post(WM_MOUSEMOVE, CentreOf(kPressedLabel));
  events_.log.clear();
  Post(WM_LBUTTONDOWN, CentreOf(kPressedLabel));
  Post(WM_MOUSEMOVE, CentreOf("hidden"));  // held: the move still belongs to the label
  Post(WM_LBUTTONUP, CentreOf("hidden"));
  EXPECT_EQ(events_.log, ReleaseOutsideLines());
}

TEST_F(Win32FormEvents, AClickHandlerMayUnloadItsWindow) {
  FormDesign design = TwoLabels();
  Make(design).ShowModeless();
  form_->SetText("", Prop::Caption, "Changed");
  events_.onClick = [this](const std::string&) { form_->Unload(); };
  Post(WM_LBUTTONDOWN, CentreOf("front"));
  Post(WM_LBUTTONUP, CentreOf("front"));
  Pump();
  EXPECT_FALSE(form_->Loaded());
  form_->ShowModeless();  // made again from its design
  EXPECT_EQ(PropText(form_->Get("", Prop::Caption)), "Menu");
  EXPECT_EQ(events_.log.back(), "Resize");
}

TEST_F(Win32FormEvents, AModalShowReturnsWhenItsTimerUnloadsTheWindow) {
  FormDesign design = TwoLabels();
  ControlDesign timer;
  timer.kind = ControlKind::Timer;
  timer.name = "tick";
  timer.interval = 20;
  design.controls.push_back(timer);
  Make(design);
  events_.onTimer = [this](const std::string&) { form_->Unload(); };
  form_->Show(ShowMode::Modal, nullptr);
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(events_.log, (Log{"Load", "Resize", "Timer tick"}));
}

TEST_F(Win32FormEvents, EnterAndEscPressTheDefaultAndTheCancelButton) {
  FormDesign design = TwoLabels();
  ControlDesign ok;
  ok.kind = ControlKind::Button;
  ok.name = "ok";
  ok.caption = "OK";
  ok.left = 300;
  ok.top = 2400;
  ok.width = 1200;
  ok.height = 375;
  ok.isDefault = true;
  ControlDesign cancel = ok;
  cancel.name = "cancel";
  cancel.left = 1800;
  cancel.isDefault = false;
  cancel.isCancel = true;
  design.controls.push_back(ok);
  design.controls.push_back(cancel);
  Make(design).ShowModeless();
  for (const KeyCase& c : kKeyCases) {
    events_.log.clear();
    // The keypad's Enter is Return with the extended-key flag.
    const LPARAM extended = c.key == Key::kKeypadEnter ? LPARAM{1} << 24 : 0;
    PostMessageW(win32_->Window(), WM_KEYDOWN, c.key == Key::kEscape ? VK_ESCAPE : VK_RETURN,
                 extended | 1);
    Pump();
    EXPECT_EQ(events_.log, Log{c.line}) << static_cast<int>(c.key);
  }
}

}  // namespace
}  // namespace pennon::test
