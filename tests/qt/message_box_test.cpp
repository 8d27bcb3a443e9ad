// Message boxes: the style chooses buttons and icon, the answer is the button pressed.
#include <QAbstractButton>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "message_box_cases.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

class MessageBoxTest : public QtFixture {};

QMessageBox::Icon QtIcon(test::BoxIcon icon) {
  switch (icon) {
    case test::BoxIcon::kNone:
      return QMessageBox::NoIcon;
    case test::BoxIcon::kStop:
      return QMessageBox::Critical;
    case test::BoxIcon::kExclamation:
      return QMessageBox::Warning;
    case test::BoxIcon::kInformation:
      return QMessageBox::Information;
    case test::BoxIcon::kQuestion:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(test::BoxButtons buttons) {
  return buttons == test::BoxButtons::kYesNo ? QMessageBox::Yes | QMessageBox::No
                                             : QMessageBox::StandardButtons(QMessageBox::Ok);
}

// The button a press clicks; NoButton for closing the box without one.
QMessageBox::StandardButton QtPress(test::BoxPress press) {
  switch (press) {
    case test::BoxPress::kOk:
      return QMessageBox::Ok;
    case test::BoxPress::kYes:
      return QMessageBox::Yes;
    case test::BoxPress::kNo:
      return QMessageBox::No;
    case test::BoxPress::kClose:
      return QMessageBox::NoButton;
  }
  return QMessageBox::NoButton;
}

TEST_F(MessageBoxTest, StyleGivesButtonsIconAndAnswer) {
  for (const test::MessageBoxCase& c : test::kMessageBoxCases) {
    const QMessageBox::StandardButton press = QtPress(c.press);
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons;
    WhenModal([&](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      buttons = box->standardButtons();
      if (press == QMessageBox::NoButton) {
        box->close();
      } else {
        box->button(press)->click();
      }
    });
    EXPECT_EQ(ui.MsgBox("Sure?", c.style, "Exit"), c.answer) << c.style << " " << press;
    EXPECT_EQ(icon, QtIcon(c.icon)) << c.style;
    EXPECT_EQ(buttons, QtButtons(c.buttons)) << c.style;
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

// A Yes/No box as the user of `languages` sees it from `boxes`: its buttons', title's and text's
// texts.
class ButtonLanguageTest : public MessageBoxTest {
 protected:
  struct Shown {
    QString yes, no, title, text;
  };
  void SetUp() override {
    const char* value = std::getenv("PENNON_LANGUAGE");
    saved_ = value ? std::optional<std::string>(value) : std::nullopt;
  }
  void TearDown() override {
    if (saved_) {
      setenv("PENNON_LANGUAGE", saved_->c_str(), 1);
    } else {
      unsetenv("PENNON_LANGUAGE");
    }
    MessageBoxTest::TearDown();
  }
  static Shown Show(QtUi& boxes, const char* languages) {
    setenv("PENNON_LANGUAGE", languages, 1);
    Shown shown;
    WhenModal([&](QWidget* window) {
      auto* box = static_cast<QMessageBox*>(window);
      shown = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text(),
               box->windowTitle(), box->text()};
      box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(boxes.MsgBox("Are you sure you wish to exit?", 36, "Pennon Exit"), kAnswerNo);
    return shown;
  }

 private:
  std::optional<std::string> saved_;
};

// Qt's own buttons speak the user's language, as Windows' do: its translation of them for the
// first language it has one for, none for English or no language; the box's own texts stay.
TEST_F(ButtonLanguageTest, ButtonsSpeakTheUsersLanguage) {
  struct Case {
    const char* languages;
    const char* yes;
    const char* no;
  };
  for (const Case& c : {Case{"de-AT", "&Ja", "&Nein"}, Case{"xx:fr-CA", "&Oui", "&Non"},
                        Case{"en-GB:de", "&Yes", "&No"}, Case{"", "&Yes", "&No"}}) {
    const Shown shown = Show(ui, c.languages);
    EXPECT_EQ(shown.yes, c.yes) << c.languages;
    EXPECT_EQ(shown.no, c.no) << c.languages;
    EXPECT_EQ(shown.title, "Pennon Exit") << c.languages;
    EXPECT_EQ(shown.text, "Are you sure you wish to exit?") << c.languages;
  }
}

// Given a folder of translations (a bundle's, where Qt did not read its qt.conf), only that
// folder's are used: German from it, and no French, which only Qt's own folder holds.
TEST_F(ButtonLanguageTest, TranslationsFromTheFolderGiven) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm",
                          folder.filePath("qtbase_de.qm")));
  QtUi boxes(runTime, paths, folder.path());
  EXPECT_EQ(Show(boxes, "de-AT").yes, "&Ja");
  EXPECT_EQ(Show(boxes, "fr-CA").yes, "&Yes");
}

}  // namespace
}  // namespace pennon::testing
