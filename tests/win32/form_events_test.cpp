// Pointer, key and timer events of real windows, posted as the system would send them.
#include <gtest/gtest.h>

#include "win32_support.h"

namespace pennon::test {
namespace {

using Log = std::vector<std::string>;

FormDesign TwoLabels() {
  FormDesign form;
  form.name = "Menu";
  form.caption = "Menu";
  form.width = 6000;
  form.height = 4000;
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

TEST_F(Win32FormEvents, PressGivesDownUpClickInThatOrder) {
  Make(TwoLabels()).ShowModeless();
  events_.log.clear();
  const POINT front = CentreOf("front");
  Post(WM_MOUSEMOVE, front);
  Post(WM_LBUTTONDOWN, front);
  Post(WM_LBUTTONUP, front);
  Post(WM_RBUTTONDOWN, front);
  Post(WM_RBUTTONUP, front);
  EXPECT_EQ(events_.log, (Log{"MouseMove front", "MouseDown front 1", "MouseUp front 1",
                              "Click front", "MouseDown front 2", "MouseUp front 2"}));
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

TEST_F(Win32FormEvents, ReleaseOutsideThePressedLabelIsNoClick) {
  Make(TwoLabels()).ShowModeless();
  events_.log.clear();
  Post(WM_LBUTTONDOWN, CentreOf("front"));
  Post(WM_MOUSEMOVE, CentreOf("hidden"));  // held: the move still belongs to the label
  Post(WM_LBUTTONUP, CentreOf("hidden"));
  EXPECT_EQ(events_.log, (Log{"MouseDown front 1", "MouseMove front", "MouseUp front 1"}));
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
  events_.log.clear();
  PostMessageW(win32_->Window(), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageW(win32_->Window(), WM_KEYDOWN, VK_ESCAPE, 0);
  Pump();
  EXPECT_EQ(events_.log, (Log{"Click ok", "Click cancel"}));
}

}  // namespace
}  // namespace pennon::test
