// The keyboard focus of a real window: key events move the model's focus and click, the focus
// mark lies over the focused control and follows it, and assistive technology reads the controls
// that take the focus as push buttons and links it can press.
#include <QAccessible>
#include <QPlainTextEdit>

#include "about/frm_about.h"
#include "about/frm_about_cd.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

// Two labels that take the focus (the second first in tab order, a link), a label that does
// not, a text box and a push button last in tab order.
FormDesign FocusDesign() {
  // The tab order, lblSecond, lblFirst, cmdOK, differs on purpose from the order in the controls
  // list, so a test can tell which of the two a result follows. The text box and lblPlain are
  // given no tab index.
  FormDesign design;
  design.name = "Main";
  design.caption = "Focus window";
  design.width = 6000;
  design.height = 4500;
  ControlDesign first = LabelDesign("lblFirst", 300, 300, 1500, 450, "Alpha", {});
  first.tabIndex = 2;
  first.toolTip = "The first";
  ControlDesign second = LabelDesign("lblSecond", 300, 1050, 1500, 450, "Beta", {});
  second.tabIndex = 1;
  second.focusRole = FocusRole::Link;
  ControlDesign text = ControlAt(ControlKind::TextBox, "txt", 3000, 300, 2400, 450);
  ControlDesign ok = ControlAt(ControlKind::Button, "cmdOK", 3000, 1500, 1200, 375);
  ok.caption = "OK";
  ok.tabIndex = 3;
  design.controls = {first, second, LabelDesign("lblPlain", 300, 1800, 1500, 450, "Gamma", {}),
                     text, ok};
  return design;
}

class FormFocusTest : public QtFixture {
 protected:
  // Showing the window may record events of its own. They are cleared so that a test sees what its
  // own input caused.
  void SetUp() override {
    form = MakeForm(FocusDesign());
    ShowAndExpose(*form);
    events.lines.clear();
  }
  QtFormView& View() { return QtFormView::Of(*form); }
  QWidget* Widget(std::string_view control) { return View().ControlWidget(control); }
  // Keys go to the window and not to a control, so it is the window that must pass them to the
  // focused control.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(View().Window(), key, modifiers);
  }
  // The empty name stands for the form itself. Its Focus property holds the name of the focused
  // control, and is empty while there is none.
  std::string Focused() { return PropText(form->Get("", Prop::Focus)); }
  QWidget* Mark() { return View().FocusMarkWidget(); }
  QAccessibleInterface* Access(std::string_view control) {
    return QAccessible::queryAccessibleInterface(Widget(control));
  }

  // As a member of the derived class it is destroyed before the members of QtFixture.
  std::unique_ptr<Form> form;
};

TEST_F(FormFocusTest, TabMovesTheFocusInTabOrderAndTheMarkFollows) {
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(Mark()->isHidden()) << "no mark before the first navigation key";
  // Covers the wrap both ways: Tab on cmdOK, the last, goes to lblSecond, the first, and Shift+Tab
  // on lblSecond goes back to cmdOK. The text box is no stop on the way.
  const std::vector<std::pair<Qt::KeyboardModifiers, std::string>> steps = {
      {Qt::NoModifier, "lblSecond"}, {Qt::NoModifier, "lblFirst"}, {Qt::NoModifier, "cmdOK"},
      {Qt::NoModifier, "lblSecond"}, {Qt::ShiftModifier, "cmdOK"}, {Qt::ShiftModifier, "lblFirst"},
  };
  for (const auto& [modifiers, expected] : steps) {
    Press(Qt::Key_Tab, modifiers);
    EXPECT_EQ(Focused(), expected);
    EXPECT_TRUE(Mark()->isVisible()) << expected;
    // Both rectangles are relative to a parent widget, so they can be equal only in meaning when
    // the mark shares the controls' parent.
    EXPECT_EQ(Mark()->geometry(), Widget(expected)->geometry()) << expected;
  }
  // In front of every control, the button included.
  EXPECT_EQ(Mark()->parentWidget()->children().back(), Mark());
}

TEST_F(FormFocusTest, EnterAndSpaceRunTheFocusedControlsClickAsALeftClickDoes) {
  Press(Qt::Key_Tab);
  events.lines.clear();
  Press(Qt::Key_Return);
  // On a label the key gives the whole sequence of a left click, with button 1. The push button
  // below gives Click alone.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"MouseDown lblSecond 1", "MouseUp lblSecond 1",
                                                    "Click lblSecond"}));
  events.lines.clear();
  // End goes to the last control in tab order, cmdOK. The events are cleared again after it, so
  // that just the Space counts.
  Press(Qt::Key_End);
  ASSERT_EQ(Focused(), "cmdOK");
  events.lines.clear();
  Press(Qt::Key_Space);
  EXPECT_EQ(events.lines, std::vector<std::string>{"Click cmdOK"});
}

TEST_F(FormFocusTest, ATextBoxClickedIntoKeepsItsLettersAndGivesTabBack) {
  // The cast is unchecked and relies on a text box being shown by a QPlainTextEdit. The click goes
  // to its viewport, the child widget that takes the mouse there.
  auto* text = static_cast<QPlainTextEdit*>(Widget("txt"));
  QTest::mouseClick(text->viewport(), Qt::LeftButton);
  ASSERT_TRUE(text->hasFocus());
  // "b" would move the focus to Beta if the window took it.
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  EXPECT_EQ(text->toPlainText(), "ab");
  // The text box has Qt's focus while the form's own focus stays empty, so the two must not be
  // taken for one another.
  EXPECT_EQ(Focused(), "");
  // With no focused control in the model, Tab starts at the first in tab order. The text is
  // compared again afterwards because the editor could have taken the Tab as a character.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "lblSecond");
  EXPECT_EQ(text->toPlainText(), "ab");
}

TEST_F(FormFocusTest, TheMarkFollowsAMoveAndGoesWithAHiddenControl) {
  Press(Qt::Key_Tab);
  form->Set("lblSecond", Prop::Left, 1200.0);
  EXPECT_EQ(Mark()->geometry(), Widget("lblSecond")->geometry());
  // 1200 twips / 15 = 80 pixels.
  EXPECT_EQ(Mark()->x(), 80);
  form->Set("lblSecond", Prop::Visible, false);
  // Hiding the focused control leaves the form without a focus; it does not pass to the next
  // control.
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(Mark()->isHidden());
  form->Set("lblSecond", Prop::Visible, true);
  EXPECT_TRUE(Mark()->isHidden()) << "the focus does not come back by itself";
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Mark()->isVisible());
}

TEST_F(FormFocusTest, TheMarkLetsThePointerThrough) {
  Press(Qt::Key_Tab);
  QWidget* label = Widget("lblSecond");
  // The click is sent to the native window, so Qt itself looks for the widget under the point.
  // Sent straight to the label it would bypass the mark and prove nothing.
  QTest::mouseClick(View().Window()->windowHandle(), Qt::LeftButton, {},
                    label->mapTo(View().Window(), label->rect().center()));
  EXPECT_EQ(events.lines.back(), "Click lblSecond");
}

TEST_F(FormFocusTest, AssistiveTechnologyReadsTheWindowAndItsFocusableControls) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(View().Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Focus window");

  struct Case {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
  };
  // The name comes from the caption and the description from the tool tip. lblFirst sets no focus
  // role and still reads as a push button, because it has a place in the tab order. lblPlain has
  // none and is mere text.
  for (const Case& c : {Case{"lblFirst", QAccessible::PushButton, "Alpha", "The first"},
                        Case{"lblSecond", QAccessible::Link, "Beta", ""},
                        Case{"cmdOK", QAccessible::PushButton, "OK", ""},
                        Case{"lblPlain", QAccessible::StaticText, "Gamma", ""}}) {
    QAccessibleInterface* control = Access(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    EXPECT_EQ(control->role(), c.role) << c.control;
    EXPECT_EQ(control->text(QAccessible::Name), c.name) << c.control;
    EXPECT_EQ(control->text(QAccessible::Description), c.description) << c.control;
    const bool focusable = c.role != QAccessible::StaticText;
    EXPECT_EQ(control->state().focusable, focusable) << c.control;
    // No key has been pressed yet, so no control may claim the focus.
    EXPECT_FALSE(control->state().focused) << c.control;
  }
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Access("lblSecond")->state().focused);
  // Qt keeps one interface for each object, so the two pointers can be compared.
  EXPECT_EQ(window->focusChild(), Access("lblSecond"));
}

TEST_F(FormFocusTest, AssistiveTechnologyPressesAndFocusesThroughActions) {
  QAccessibleActionInterface* actions = Access("lblFirst")->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // Focusing through the action has to show the mark too, although no navigation key was pressed.
  actions->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(Focused(), "lblFirst");
  EXPECT_TRUE(Mark()->isVisible());
  events.lines.clear();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(events.lines.empty()) << "the press runs from the event loop, as a click arrives";
  // Runs the queued press. Its events are the same three that a click with the left button gives.
  QApplication::processEvents();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"MouseDown lblFirst 1", "MouseUp lblFirst 1",
                                                    "Click lblFirst"}));
}

TEST_F(FormFocusTest, HiddenControlsAreNotInTheTree) {
  // The parent of a control in this tree is the client area, and the last check of the test shows
  // that the window is the parent of that.
  QAccessibleInterface* client = Access("lblFirst")->parent();
  ASSERT_NE(client, nullptr);
  // Besides collecting the names, checks that indexOfChild undoes child(i). Hidden controls leave
  // the count, so the positions close up: once lblSecond is hidden, lblPlain moves from 2 to 1,
  // and both functions must agree on that.
  auto names = [&] {
    std::vector<std::string> found;
    for (int i = 0; i < client->childCount(); ++i) {
      found.push_back(client->child(i)->object()->objectName().toStdString());
      EXPECT_EQ(client->indexOfChild(client->child(i)), i);
    }
    return found;
  };
  // The order is that of the design's list, not the tab order, which would put lblSecond first.
  EXPECT_EQ(names(),
            (std::vector<std::string>{"lblFirst", "lblSecond", "lblPlain", "txt", "cmdOK"}));
  form->Set("lblSecond", Prop::Visible, false);
  EXPECT_EQ(names(), (std::vector<std::string>{"lblFirst", "lblPlain", "txt", "cmdOK"}));
  EXPECT_EQ(client->parent()->object(), View().Window());
}

// The about boxes as a screen reader reads them: their texts, their links and the OK button.
class AboutBoxAccessTest : public QtFixture {};

TEST_F(AboutBoxAccessTest, AboutBoxesExposeTheirTextsLinksAndOkButton) {
  struct Case {
    FormDesign design;
    const char* ok;
    int links;
  };
  // The captions differ in case, "OK" and "Ok", and the comparison below is exact.
  for (const Case& c : {Case{FrmAboutDesign(), "OK", 3}, Case{FrmAboutCDDesign(), "Ok", 1}}) {
    std::unique_ptr<Form> about = MakeForm(c.design);
    ShowAndExpose(*about);
    QAccessibleInterface* client =
        QAccessible::queryAccessibleInterface(QtFormView::Of(*about).ClientArea());
    int links = 0, texts = 0, oks = 0;
    for (int i = 0; i < client->childCount(); ++i) {
      QAccessibleInterface* child = client->child(i);
      const QString name = child->text(QAccessible::Name);
      // A link counts if it has a name to be read out and can take the focus; one that lacks
      // either makes the total fall short.
      if (child->role() == QAccessible::Link && !name.isEmpty() && child->state().focusable) {
        ++links;
      }
      // A label holding just spaces gives a screen reader nothing to read, so it does not count as
      // a text.
      if (child->role() == QAccessible::StaticText && !name.trimmed().isEmpty()) ++texts;
      if (child->role() == QAccessible::PushButton && name == c.ok && child->state().focusable) {
        ++oks;
      }
    }
    EXPECT_EQ(links, c.links) << c.design.name;
    EXPECT_GE(texts, 1) << c.design.name;
    EXPECT_EQ(oks, 1) << c.design.name;
    // Unloads this box before the next one is made.
    about->Unload();
  }
}

}  // namespace
}  // namespace pennon::testing
