// Mouse, keyboard and menu input of a window: what reaches which handler, in which order.
#include <QMenu>
#include <QMenuBar>

#include "input_cases.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

// The shape and the picture box look alike in the design, but the tests expect mouse events of the
// picture box under its own name and those over the shape as the form's.
FormDesign InputDesign() {
  FormDesign design;
  design.name = "Main";
  design.width = 6000;
  design.height = 4500;
  ControlDesign shape;
  shape.kind = ControlKind::Shape;
  shape.name = "shp";
  shape.left = 3000;
  shape.top = 300;
  shape.width = 900;
  shape.height = 900;
  ControlDesign box = ControlAt(ControlKind::PictureBox, "movieBox", 3000, 1500, 900, 600);
  ControlDesign ok;
  ok.kind = ControlKind::Button;
  ok.name = "ok";
  ok.caption = "OK";
  ok.left = 300;
  ok.top = 2400;
  ok.width = 1200;
  ok.height = 375;
  ok.isDefault = true;
  // Copied from ok for its size and kind, so the default flag has to be cleared again, or both
  // buttons would claim Enter.
  ControlDesign cancel = ok;
  cancel.name = "cancel";
  cancel.caption = "Cancel";
  cancel.left = 1800;
  cancel.isDefault = false;
  cancel.isCancel = true;
  design.controls = {LabelDesign("lbl", 300, 300, 1500, 600, "Label", {}), shape, box, ok, cancel};
  // The third value hides the menu on the bar, and the empty item is a separator.
  design.menus = {{"Help", "&Help", false, {{"About", "About"}, {}, {"Visit", "Visit"}}}};
  return design;
}

class FormInputTest : public QtFixture {
 protected:
  void SetUp() override {
    form = MakeForm(InputDesign());
    ShowAndExpose(*form);
    events.lines.clear();
  }
  QWindow* Handle() { return QtFormView::Of(*form).Window()->windowHandle(); }
  // A point of the window: the centre of a control, or a spot of the bare background.
  QPoint At(std::string_view control) {
    // Clear of every control: the buttons end lowest, at (2400 + 375) / 15 = 185, and y 250 is
    // still within the client area.
    if (control.empty()) return QPoint(200, 250);
    QWidget* widget = QtFormView::Of(*form).ControlWidget(control);
    return widget->mapTo(QtFormView::Of(*form).Window(), widget->rect().center());
  }
  // The events after the pointer has first been moved to `where` (so no move is recorded).
  void MoveThere(std::string_view control) {
    QTest::mouseMove(Handle(), At(control));
    events.lines.clear();
  }

  std::unique_ptr<Form> form;
};

// Any value other than left or right counts as the middle button.
Qt::MouseButton QtButton(int button) {
  return button == test::kLeftButton    ? Qt::LeftButton
         : button == test::kRightButton ? Qt::RightButton
                                        : Qt::MiddleButton;
}

TEST_F(FormInputTest, APressGivesDownUpAndClickInThatOrder) {
  std::vector<test::PressCase> cases = test::PressCases();
  // The picture box is a control of its own, not the background.
  cases.push_back({"movieBox",
                   test::kLeftButton,
                   {"MouseDown movieBox 1", "MouseUp movieBox 1", "Click movieBox"}});
  for (const test::PressCase& c : cases) {
    MoveThere(c.control);
    // Input goes to the native window with a point, so Qt's own search for the widget under the
    // pointer is part of the test.
    QTest::mouseClick(Handle(), QtButton(c.button), {}, At(c.control));
    EXPECT_EQ(events.lines, c.lines) << c.control << " " << c.button;
  }
}

TEST_F(FormInputTest, AReleaseOutsideTheLabelMakesNoClick) {
  MoveThere(test::kPressedLabel);
  QTest::mousePress(Handle(), Qt::LeftButton, {}, At(test::kPressedLabel));
  // Qt sends the release to the widget that took the press, even when the pointer has left it. The
  // label therefore has to compare the point with its own area before it reports a click.
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, At(""));
  EXPECT_EQ(events.lines, test::ReleaseOutsideLines());
}

TEST_F(FormInputTest, MovesReachOnlyWhatIsUnderThePointer) {
  struct Case {
    const char* control;
    const char* line;
  };
  // The shape takes no mouse events. A move over it is reported with the empty name, just like one
  // over the bare background.
  for (const Case& c : {Case{"lbl", "MouseMove lbl"}, Case{"", "MouseMove "},
                        Case{"shp", "MouseMove "}, Case{"movieBox", "MouseMove movieBox"}}) {
    // Starts from a different place, so the pointer really moves: from the label when the
    // background is the target, otherwise from the background. The std::string makes this a
    // comparison of text and not of addresses.
    MoveThere(c.control == std::string("") ? "lbl" : "");
    QTest::mouseMove(Handle(), At(c.control));
    EXPECT_EQ(events.lines, std::vector<std::string>{c.line}) << c.control;
  }
}

TEST_F(FormInputTest, ADoubleClickGivesOneClickThenDblClick) {
  MoveThere("movieBox");
  QTest::mouseDClick(Handle(), Qt::LeftButton, {}, At("movieBox"));
  EXPECT_EQ(events.lines, test::DoubleClickLines("movieBox"));
}

TEST_F(FormInputTest, EnterAndEscPressTheDefaultAndCancelButton) {
  for (const test::KeyCase& c : test::kKeyCases) {
    events.lines.clear();
    // Return and the keypad's Enter are different keys to Qt, and both have to press the default
    // button. Whatever is left maps to Escape.
    QTest::keyClick(Handle(), c.key == test::Key::kReturn        ? Qt::Key_Return
                              : c.key == test::Key::kKeypadEnter ? Qt::Key_Enter
                                                                 : Qt::Key_Escape);
    EXPECT_EQ(events.lines, std::vector<std::string>{c.line}) << static_cast<int>(c.key);
  }
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, At("ok"));
  EXPECT_EQ(events.lines.back(), "Click ok");
}

TEST_F(FormInputTest, APopUpMenuRunsTheChosenItemBeforeItReturns) {
  // The menu is hidden on the bar and still pops up.
  WhenPopUp([](QWidget* popup) {
    // The first Down marks About, and the second goes on to Visit.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);  // over the separator
    QTest::keyClick(popup, Qt::Key_Return);
  });
  // The call comes back after the menu has closed, so the keys had to be arranged before it. No
  // events are processed between the return and the check, which proves that the click was raised
  // inside the call.
  form->PopupMenu("Help");
  EXPECT_EQ(events.lines, std::vector<std::string>{"Click Visit"});
}

TEST_F(FormInputTest, MenuItemsOfTheBarRaiseClickWithTheirName) {
  // Must come first: the bar is made when a top-level menu is first shown, and findChild would
  // give null before that.
  form->SetBool("Help", Prop::Visible, true);
  auto* bar = QtFormView::Of(*form).Window()->findChild<QMenuBar*>();
  QMenu* help = bar->actions().at(0)->menu();
  help->actions().at(0)->trigger();
  EXPECT_EQ(events.lines, std::vector<std::string>{"Click About"});
}

}  // namespace
}  // namespace pennon::testing
