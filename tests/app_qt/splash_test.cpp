// The splash screen on the real Qt backend (offscreen), as the start-up shows it before the menu
// window: a borderless panel, centred, sized and laid out from the menu file, with its picture
// drawn at its own size; closed by its timer or by a click, but not by one on the web address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "app_qt_support.h"
#include "media_writer.h"
#include "menu_window_fixture.h"
#include "platform/qt/qt_form_view.h"
#include "qt_test_support.h"

namespace pennon::test {
namespace {

using pennon::testing::WhenModal;

// 120 x 60 pixels: the top half blue, the bottom half green, so that rows upside down show.
const QColor kPictureTop(0, 0, 255);
const QColor kPictureBottom(0, 160, 0);

bool Dark(QColor c) {
  return c.red() <= 80 && c.green() <= 80 && c.blue() <= 80;
}

class MenuWindowSplashTest : public MenuWindowFixture {
 protected:
  void SetUp() override {
    MenuWindowFixture::SetUp();
    const media::Rgb top{0, 0, 255}, bottom{0, 160, 0};
    WriteFile(DiscFolder() / "pic.bmp",
              media::bmp(120, 60, [&](int, int y) { return y < 30 ? top : bottom; }));
  }

  // A splash of 6600 x 6300 twips (440 x 420 pixels), its text box moved to 300, 1500 (20, 100).
  static std::string Menu() {
    return MenuText({"Title=Harbour", "ShowSplash=True", "SplashText=Welcome aboard",
                     "SplashPic=pic.bmp", "Splash.Height=6300", "Splash.Width=6600",
                     "SplashText.Top=1500", "SplashText.Left=300"});
  }

  static QLabel* SplashLabel(QWidget* splash, const char* name) {
    auto* label = splash->findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << "no label " << name;
    return label;
  }
  static QRect InSplash(QWidget* splash, const QLabel* label) {
    return QRect(label->mapTo(splash, QPoint(0, 0)), label->size());
  }
  static void ClickSplashAt(QWidget* splash, QPoint at) {
    QTest::mouseClick(splash->windowHandle(), Qt::LeftButton, {}, at);
  }
  // Runs `check` inside the splash's modal loop once it is shown; a check that fails must not
  // leave the test waiting in that loop. Whether a splash was shown.
  bool WhenSplashShown(const std::function<void(QWidget*)>& check) {
    bool shown = false;
    WhenModal([&](QWidget* splash) {
      shown = true;
      const QPointer<QWidget> alive(splash);  // the timer's closing deletes the window
      check(splash);
      if (alive && alive->isVisible()) alive->close();
    });
    Start(Menu());
    return shown;
  }
  bool MenuWindowShown() {
    const QWidget* window = QtFormView::Of(program_->autoMain().form()).Window();
    return window != nullptr && window->isVisible();
  }
};

TEST_F(MenuWindowSplashTest, BorderlessCentredLaidOutFromTheFileThenClosedByItsTimer) {
  const bool shown = WhenSplashShown([&](QWidget* splash) {
    // From here to the tick the splash is on the screen. Its timer started at its load, a
    // moment before: the time measured here falls short of the 4 s by that moment only.
    QElapsedTimer onScreen;
    onScreen.start();
    QTimer* timer = splash->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 4000);

    EXPECT_EQ(splash->windowTitle().toStdString(), "Splash");
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->size(), QSize(440, 420));
    EXPECT_EQ(splash->frameGeometry(), splash->geometry()) << "no frame around the panel";
    // Centred: half the room that the panel leaves on the screen lies on each side.
    const QRect screen = splash->screen()->availableGeometry();
    const QRect panel = splash->frameGeometry();
    EXPECT_EQ(panel.x() - screen.x(), (screen.width() - panel.width()) / 2);
    EXPECT_EQ(panel.y() - screen.y(), (screen.height() - panel.height()) / 2);
    EXPECT_FALSE(MenuWindowShown()) << "the menu window waits behind the splash";

    const QImage seenPixels = splash->grab().toImage();
    struct Case {
      QPoint at;
      const char* what;
      QColor colour;
    };
    const Case cases[] = {
        {{0, 0}, "the picture's first pixel at the panel's top left", kPictureTop},
        {{119, 29}, "the last pixel of the picture's top half", kPictureTop},
        {{0, 30}, "the first pixel of its bottom half", kPictureBottom},
        {{119, 59}, "the picture's last pixel", kPictureBottom},
    };
    for (const Case& c : cases) EXPECT_EQ(seenPixels.pixelColor(c.at), c.colour) << c.what;
    for (const QPoint beyond : {QPoint(125, 15), QPoint(60, 65)}) {
      const QColor colour = seenPixels.pixelColor(beyond);
      EXPECT_TRUE(colour != kPictureTop && colour != kPictureBottom)
          << "the picture is drawn at its own size, not stretched: " << beyond.x() << ","
          << beyond.y();
    }

    const QLabel* text = SplashLabel(splash, "SplashTextDisplay");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), "Welcome aboard");
    // 6015 x 1935 twips, as designed: the file moved the box and left its size alone.
    EXPECT_EQ(InSplash(splash, text), QRect(20, 100, 401, 129));
    int ink = 0;
    const QImage box = splash->grab(InSplash(splash, text)).toImage();
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) ink += Dark(box.pixelColor(x, y)) ? 1 : 0;
    }
    EXPECT_GT(ink, 200) << "the text is drawn in its box";

    // The splash's own timer closes it at its tick. A loaded machine may hold the tick back,
    // but not beyond the bound, which leaves the test's time limit room to report it.
    const QPointer<QWidget> panelWidget(splash);
    QSignalSpy ticks(timer, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(timer->remainingTime() + 20000)) << "the splash's timer did not tick";
    EXPECT_GE(onScreen.elapsed(), 3000) << "the splash was on the screen too short a time";
    EXPECT_TRUE(panelWidget.isNull() || !panelWidget->isVisible())
        << "the timer's tick did not close the splash";
    EXPECT_TRUE(MenuWindowShown()) << "the timer shows the menu window after the splash";
  });
  EXPECT_TRUE(shown) << "no splash was shown";
}

TEST_F(MenuWindowSplashTest, ClickClosesItAtOnceExceptOnTheWebAddress) {
  const bool shown = WhenSplashShown([&](QWidget* splash) {
    // Only the clicks may close it here.
    QTimer* timer = splash->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    timer->stop();

    const QLabel* address = SplashLabel(splash, "lblUrl");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text().toStdString(), "http://quillmark.example/");
    ClickSplashAt(splash, InSplash(splash, address).center());
    EXPECT_TRUE(splash->isVisible()) << "a click on the web address does nothing";

    const QPointer<QWidget> alive(splash);  // closing unloads the splash, which may delete it
    ClickSplashAt(splash, {4, 50});         // on the picture, clear of every label
    EXPECT_TRUE(!alive || !alive->isVisible()) << "a click on the panel closes it";
  });
  EXPECT_TRUE(shown) << "no splash was shown";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace pennon::test
