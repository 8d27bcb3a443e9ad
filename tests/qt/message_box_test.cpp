// Message boxes: the style chooses buttons and icon, the answer is the button pressed.
#include <QAbstractButton>
#include <QMessageBox>

#include "qt_test_support.h"

namespace pennon::testing {
namespace {

class MessageBoxTest : public QtFixture {};

TEST_F(MessageBoxTest, StyleGivesButtonsIconAndAnswer) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;  // NoButton: closed without an answer
    int answer;
  };
  const Case cases[] = {
      {kMbOk, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
      {kMbStop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
      {kMbExclamation, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
      {kMbInformation, QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton, kAnswerOk},
      {kMbYesNoQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes, kAnswerYes},
      {kMbYesNoQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
       kAnswerNo},
      {kMbYesNoQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::NoButton, kAnswerNo},
  };
  for (const Case& c : cases) {
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons;
    WhenModal([&](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      buttons = box->standardButtons();
      if (c.press == QMessageBox::NoButton) {
        box->close();
      } else {
        box->button(c.press)->click();
      }
    });
    EXPECT_EQ(ui.MsgBox("Sure?", c.style, "Exit"), c.answer) << c.style << " " << c.press;
    EXPECT_EQ(icon, c.icon) << c.style;
    EXPECT_EQ(buttons, c.buttons) << c.style;
  }
}

TEST_F(MessageBoxTest, TextIsPlainAndAnEmptyTitleNamesTheProgram) {
  struct Case {
    const char* title;
    const char* shown;
  };
  for (const Case& c : {Case{"", "Pennon"}, Case{"Pennon Exit", "Pennon Exit"}}) {
    QString title, text;
    Qt::TextFormat format{};
    WhenModal([&](QWidget* window) {
      auto* box = static_cast<QMessageBox*>(window);
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      box->button(QMessageBox::Ok)->click();
    });
    ui.MsgBox("<i>Welcome</i> & more", kMbOk, c.title);
    EXPECT_EQ(title, c.shown);
    EXPECT_EQ(text, "<i>Welcome</i> & more");
    EXPECT_EQ(format, Qt::PlainText);
  }
}

}  // namespace
}  // namespace pennon::testing
