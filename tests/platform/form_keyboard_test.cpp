// The window model's keyboard rules: which control a key reaches, the events it raises, and what
// the view is asked to show.
#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace pennon {
namespace {

using Lines = std::vector<std::string>;

// Writes each event as a line; F1 pops the menu up, as a menu window does.
class RecordingEvents : public FormEvents {
 public:
  Lines lines;
  Form* form = nullptr;
  void MouseMove(std::string_view c) override { Add("MouseMove", c); }
  void MouseDown(std::string_view c, int b) override { Add("MouseDown", c, b); }
  void MouseUp(std::string_view c, int b) override { Add("MouseUp", c, b); }
  void Click(std::string_view c) override { Add("Click", c); }
  void KeyDown(std::string_view c, Key) override {
    Add("KeyDown", c);
    form->PopupMenu("mnu");
  }

 private:
  void Add(const char* what, std::string_view control, int button = 0) {
    std::string line = std::string(what) + " " + std::string(control);
    if (button != 0) line += " " + std::to_string(button);
    lines.push_back(line);
  }
};

class FormKeyboardTest : public ::testing::Test {
 protected:
  FormKeyboardTest() {
    FormDesign design;
    design.name = "Win";
    design.width = 4800;
    design.height = 3600;
    for (int n = 1; n <= 3; ++n) {
      ControlDesign label = LabelDesign("lbl" + std::to_string(n), 0, 600.0 * n, 1500, 300,
                                        "Item " + std::to_string(n), {});
      label.tabIndex = 4 - n;  // tab order runs against the order of the design
      design.controls.push_back(label);
    }
    design.controls.back().isCancel = true;
    design.controls.push_back(LabelDesign("text", 2000, 0, 1500, 300, "Not focusable", {}));
    ControlDesign ok = ControlAt(ControlKind::Button, "ok", 2000, 2000, 900, 300);
    ok.isDefault = true;
    ok.tabIndex = 9;
    design.controls.push_back(ok);
    design.menus = {{"mnu", "Menu", false, {{"item", "Item"}}}};
    form_ = fake_.ui.CreateForm(design, events_);
    events_.form = form_.get();
    form_->ShowModeless();
  }
  FormModel& Model() { return dynamic_cast<FormModel&>(*form_); }
  Lines Take() { return std::exchange(events_.lines, {}); }
  // The view's calls since the window was shown.
  Lines ViewCalls() const {
    const auto& calls =
        static_cast<const FakeFormView&>(dynamic_cast<FormModel&>(*form_).View()).Calls();
    return Lines(calls.begin() + 2, calls.end());
  }

  FakePlatform fake_;
  RecordingEvents events_;
  std::unique_ptr<Form> form_;
};

TEST_F(FormKeyboardTest, AFocusMoveIsAVisitFromTheBackground) {
  EXPECT_EQ(Model().FocusOrder(), (Lines{"lbl3", "lbl2", "lbl1", "ok"}));
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string()));
  EXPECT_TRUE(Model().OnKey({Key::Tab}));
  EXPECT_TRUE(Model().OnKey({Key::Tab}));
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string("lbl2")));
  EXPECT_EQ(Take(), (Lines{"MouseMove ", "MouseMove lbl3", "MouseMove ", "MouseMove lbl2"}));
  EXPECT_EQ(ViewCalls(), (Lines{"ApplyFocus lbl3", "ApplyFocus lbl2"}));
}

TEST_F(FormKeyboardTest, EnterAndSpaceClickTheFocusedControlAsTheLeftButtonDoes) {
  EXPECT_TRUE(Model().OnKey({Key::End}));
  EXPECT_TRUE(Model().OnKey({Key::BackTab}));
  Take();
  EXPECT_TRUE(Model().OnKey({Key::Space}));
  EXPECT_TRUE(Model().OnKey({Key::Enter}));
  EXPECT_EQ(Take(), (Lines{"MouseDown lbl1 1", "MouseUp lbl1 1", "Click lbl1", "MouseDown lbl1 1",
                           "MouseUp lbl1 1", "Click lbl1"}));
  // A push button is clicked as such.
  EXPECT_TRUE(Model().OnKey({Key::Tab}));
  Take();
  EXPECT_TRUE(Model().OnKey({Key::Space}));
  EXPECT_EQ(Take(), (Lines{"Click ok"}));
}

TEST_F(FormKeyboardTest, WithoutAFocusEnterTakesTheDefaultAndEscTheCancelControl) {
  EXPECT_FALSE(Model().OnKey({Key::Space}));
  EXPECT_TRUE(Model().OnKey({Key::Enter}));
  EXPECT_TRUE(Model().OnKey({Key::Escape}));
  EXPECT_EQ(Take(), (Lines{"Click ok", "MouseDown lbl3 1", "MouseUp lbl3 1", "Click lbl3"}));
  // A hidden cancel control takes no key.
  form_->SetBool("lbl3", Prop::Visible, false);
  EXPECT_FALSE(Model().OnKey({Key::Escape}));
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(FormKeyboardTest, AHiddenControlLosesTheFocusAndIsPassedOver) {
  Model().OnKey({Key::Tab});
  form_->SetBool("lbl3", Prop::Visible, false);
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string()));
  EXPECT_EQ(ViewCalls(), (Lines{"ApplyFocus lbl3", "ApplyVisible lbl3", "ApplyFocus"}));
  Model().OnKey({Key::Tab});
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string("lbl2")));
  // A letter finds only what is visible.
  EXPECT_TRUE(Model().OnKey({Key::Letter, U'i'}));
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string("lbl1")));
  EXPECT_FALSE(Model().OnKey({Key::Letter, U'x'}));
  // The next load starts without a focus.
  form_->Unload();
  form_->ShowModeless();
  EXPECT_EQ(form_->Get("", Prop::Focus), PropValue(std::string()));
}

TEST_F(FormKeyboardTest, HelpKeysGoToTheHandlerAndItsMenuShowsAtTheFocus) {
  EXPECT_TRUE(Model().OnKey({Key::Help}));
  Model().OnKey({Key::Tab});
  Take();
  EXPECT_TRUE(Model().OnKey({Key::ContextMenu}));
  EXPECT_EQ(Take(), (Lines{"KeyDown lbl3"}));
  // The pointer's menu shows at the pointer again.
  form_->PopupMenu("mnu");
  const Lines calls = ViewCalls();
  EXPECT_EQ(Lines(calls.begin(), calls.begin() + 1), Lines{"PopupMenu mnu"});
  EXPECT_EQ(Lines(calls.end() - 2, calls.end()), (Lines{"PopupMenu mnu at lbl3", "PopupMenu mnu"}));
}

TEST_F(FormKeyboardTest, AHiddenWindowTakesNoKey) {
  form_->Hide();
  for (Key key : {Key::Tab, Key::Enter, Key::Escape, Key::Help}) {
    EXPECT_FALSE(Model().OnKey({key}));
  }
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace pennon
