// The two about boxes on the real Qt backend (offscreen), opened from the menu window's version
// label as a person opens them: a left press for the program's box, a right press and the Help
// pop-up's "About This CD" for the disc's. Enter and Esc close them; their links reach the
// desktop's handler (a stand-in) with the address they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "app_qt_support.h"
#include "menu_window_fixture.h"
#include "qt_test_support.h"
#include "started_programs.h"

namespace pennon::test {
namespace {

using pennon::testing::WhenModal;
using pennon::testing::WhenPopUp;
using BoxAction = std::function<void(QWidget* box)>;

class MenuWindowAboutTest : public MenuWindowFixture {
 protected:
  void StartDisc() {
    ASSERT_NO_FATAL_FAILURE(Start(MenuText(
        {"Title=Harbour", "Maker=Harbour Press", "MakerURL=https://harbour.example/discs"})));
  }

  // A left press on the version label; `act` runs inside the modal box that it opens. Whether
  // a box came.
  bool OpenProgramBox(const BoxAction& act) {
    bool opened = false;
    WhenModal([&](QWidget* box) {
      opened = true;
      EXPECT_EQ(box->windowTitle().toStdString(), "About Pennon");
      ActThenClose(box, act);
    });
    QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, VersionLabel());
    return opened;
  }

  // A right press on the version label, "About This CD" chosen from the Help pop-up with the
  // arrow keys and Enter; `act` runs inside the modal box that it opens. Whether a box came.
  bool OpenDiscBox(const BoxAction& act) {
    bool opened = false;
    WhenPopUp([&](QWidget* popUp) {
      auto* menu = qobject_cast<QMenu*>(popUp);
      ASSERT_NE(menu, nullptr) << "the pop-up is not a menu";
      // The button comes up while the pop-up is open, as under a person's finger.
      QTest::mouseRelease(Window()->windowHandle(), Qt::RightButton, {}, VersionLabel());
      ASSERT_TRUE(menu->isVisible()) << "releasing the button closed the pop-up";
      for (int step = 0; step < 6 && !IsDiscItem(menu->activeAction()); ++step) {
        QTest::keyClick(menu, Qt::Key_Down);
      }
      if (!IsDiscItem(menu->activeAction())) {
        ADD_FAILURE() << "no item \"About This CD\"";
        menu->close();
        return;
      }
      WhenModal([&](QWidget* box) {
        opened = true;
        EXPECT_EQ(box->windowTitle().toStdString(), "About This CD");
        ActThenClose(box, act);
      });
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mousePress(Window()->windowHandle(), Qt::RightButton, {}, VersionLabel());
    return opened;
  }

  static QLabel* BoxLabel(QWidget* box, const char* name) {
    auto* label = box->findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << "no label " << name;
    return label;
  }
  static void ClickLabel(QWidget* box, const QLabel* label) {
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                      label->mapTo(box, label->rect().center()));
  }

  StandInOpener opener_;

 private:
  QPoint VersionLabel() const { return InWindow(Label("verLbl1")).center(); }
  // A check that fails inside `act` must not leave the test waiting in the box's loop.
  static void ActThenClose(QWidget* box, const BoxAction& act) {
    // Keys go to the active window, as they would from a person's keyboard.
    EXPECT_TRUE(QTest::qWaitForWindowActive(box)) << "the box did not become the active window";
    const QPointer<QWidget> alive(box);
    act(box);
    if (alive && alive->isVisible()) alive->close();
  }
  static bool IsDiscItem(const QAction* action) {
    return action != nullptr && action->text() == "About This CD";
  }
};

TEST_F(MenuWindowAboutTest, BothBoxesCloseWithEnterAndWithEsc) {
  ASSERT_NO_FATAL_FAILURE(StartDisc());
  struct Case {
    bool discBox;
    Qt::Key key;
  };
  for (const Case& c : {Case{false, Qt::Key_Return}, Case{false, Qt::Key_Escape},
                        Case{true, Qt::Key_Return}, Case{true, Qt::Key_Escape}}) {
    SCOPED_TRACE(std::string(c.discBox ? "disc box" : "program box") +
                 (c.key == Qt::Key_Return ? " with Enter" : " with Esc"));
    const BoxAction pressKey = [&](QWidget* box) {
      const QPointer<QWidget> alive(box);  // closing unloads the box, which may delete it
      QTest::keyClick(box->windowHandle(), c.key);
      EXPECT_TRUE(!alive || !alive->isVisible()) << "the key did not close the box";
    };
    const bool opened = c.discBox ? OpenDiscBox(pressKey) : OpenProgramBox(pressKey);
    ASSERT_TRUE(opened) << "the box did not open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Window()->isVisible()) << "the menu window stays";
  }
}

TEST_F(MenuWindowAboutTest, ProgramBoxLinkHandsTheMakersAddressToTheDesktop) {
  ASSERT_NO_FATAL_FAILURE(StartDisc());
  EXPECT_TRUE(OpenProgramBox([&](QWidget* box) {
    const QLabel* link = BoxLabel(box, "lblURL");
    ASSERT_NE(link, nullptr);
    ClickLabel(box, link);
    EXPECT_TRUE(box->isVisible()) << "a link click leaves the box open";
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  }));
  EXPECT_EQ(opener_.AwaitCall(), "http://quillmark.example/");
}

TEST_F(MenuWindowAboutTest, DiscBoxShowsTheMakerFromTheMenuFileAndOpensItsAddress) {
  ASSERT_NO_FATAL_FAILURE(StartDisc());
  EXPECT_TRUE(OpenDiscBox([&](QWidget* box) {
    const QLabel* maker = BoxLabel(box, "MakerInfo");
    const QLabel* link = BoxLabel(box, "MakerURLButton");
    ASSERT_TRUE(maker != nullptr && link != nullptr);
    EXPECT_EQ(maker->text().toStdString(), "This CD was made by Harbour Press");
    EXPECT_EQ(link->text().toStdString(), "https://harbour.example/discs");
    ClickLabel(box, link);
    EXPECT_TRUE(box->isVisible()) << "a link click leaves the box open";
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  }));
  EXPECT_EQ(opener_.AwaitCall(), "https://harbour.example/discs");
}

}  // namespace
}  // namespace pennon::test
