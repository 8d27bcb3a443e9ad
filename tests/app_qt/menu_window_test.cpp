// The menu window as the pennon program builds it, on the real Qt backend in this process
// (offscreen): what a person would see on the widgets and in their pixels, and what the pointer
// and a click do. Sounds are recorded instead of played.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_qt_support.h"
#include "media_writer.h"
#include "menu_window_fixture.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

// How many pixels of `image` satisfy `test`.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& test) {
  // Linear scan over the whole image through QColor, so the answer does not depend on the pixel
  // format that grab() returned.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

// The three colour tests exclude one another: red must reach 160 here but stay at or below 90 for
// Greenish and 80 for Blackish, and green must reach 100 for Greenish. The gaps let text edges
// blended with the background fall into none of them, so a count of 0 can be demanded for a colour
// that was not drawn.
bool Reddish(QColor c) {
  return c.red() >= 160 && c.green() <= 90 && c.blue() <= 90;
}
bool Greenish(QColor c) {
  return c.green() >= 100 && c.red() <= 90 && c.blue() <= 90;
}
bool Blackish(QColor c) {
  return c.red() <= 80 && c.green() <= 80 && c.blue() <= 80;
}

// Adds pixel and pointer access to the menu window fixture. Seen grabs the window and not the
// label, because a label grabbed alone would lack what the window paints behind it. PointerTo
// sends moves to the native window handle, so Qt itself finds the widget under the point and
// delivers enter and leave to it; points are therefore in window coordinates, which InWindow
// supplies for a label.
class MenuWindowTest : public MenuWindowFixture {
 protected:
  // What the window shows inside the label's rectangle, background included.
  QImage Seen(const QLabel* label) const { return Window()->grab(InWindow(label)).toImage(); }

  // The pointer moves to a point of the window, as the window system reports it.
  void PointerTo(QPoint at) const { QTest::mouseMove(Window()->windowHandle(), at); }
  // A point of the window's background that no label covers.
  QPoint Background() const { return {5, Window()->height() - 5}; }
};

TEST_F(MenuWindowTest, LabelsSitWhereTheirTwipsSayAtFifteenToThePixel) {
  // A twip is 1/1440 inch, so 96 dots per inch give 1440 / 96 = 15 twips to the pixel. The
  // rectangles below hold at that density only.
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96);
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Welcome", "CommandButton2.left=1500", "CommandButton2.top=3000",
                      "CommandButton2.length=3000", "CommandButton2.height=600"})));
  EXPECT_EQ(Window()->windowTitle().toStdString(), "Welcome - Quillmark Pennon 3.0");
  struct Case {
    const char* label;
    QRect pixels;
  };
  // The cmdBut2 row comes from the menu text above: 1500 / 15 = 100, 3000 / 15 = 200 for both top
  // and width, 600 / 15 = 40. The other rows check that moving one button leaves the rest in
  // place.
  const Case cases[] = {
      {"lblTitleHeader", {0, 8, 593, 41}}, {"cmdBut1", {24, 64, 249, 33}},
      {"cmdBut2", {100, 200, 200, 40}},    {"cmdBut6", {24, 304, 249, 33}},
      {"cmdBut7", {344, 64, 249, 33}},     {"cmdBut10", {328, 208, 265, 33}},
      {"cmdBut12", {328, 304, 265, 33}},   {"exitBut1", {416, 352, 169, 33}},
  };
  for (const Case& c : cases) {
    const QLabel* label = Label(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(InWindow(label), c.pixels) << c.label;
    EXPECT_TRUE(label->isVisible()) << c.label;
  }
}

TEST_F(MenuWindowTest, LabelsUseTheirFontsAsTheScreenDrawsThem) {
  ASSERT_NO_FATAL_FAILURE(Start(MenuText(
      {"Title=Fonts", "BigBan.text=Banner", "Title.fontface=Times New Roman", "Title.fontsize=24",
       "CommandButton3.fontface=Tahoma", "CommandButton3.fontsize=12"})));
  struct Case {
    const char* label;
    const char* family;
    double points;
    const char* drawnWith;  // what the backend and fontconfig give for the family
    int pixels;             // the size in pixels at 96 dpi
  };
  // Pixels are points * 96 / 72: 20.25 gives 27, 12 gives 16, 24 gives 32 and 8.25 gives 11.
  const Case cases[] = {
      {"cmdBut1", "Arial", 20.25, "Liberation Sans", 27},
      {"exitBut1", "Arial", 20.25, "Liberation Sans", 27},
      {"cmdBut3", "Tahoma", 12, "Liberation Sans", 16},  // set in a face of its width
      {"lblTitleHeader", "Times New Roman", 24, "Liberation Serif", 32},
      {"verLbl1", "Arial", 8.25, "Liberation Sans", 11},
  };
  for (const Case& c : cases) {
    const QLabel* label = Label(c.label);
    ASSERT_NE(label, nullptr);
    // font() keeps the family that was asked for, while QFontInfo below tells which installed face
    // really draws it. Both are checked, since a substituted face must not overwrite the requested
    // name.
    EXPECT_EQ(label->font().family().toStdString(), c.family) << c.label;
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points) << c.label;
    const QFontInfo drawn(label->font());
    EXPECT_EQ(drawn.family().toStdString(), c.drawnWith) << c.label;
    EXPECT_EQ(drawn.pixelSize(), c.pixels) << c.label;
    EXPECT_FALSE(label->font().underline()) << c.label;
  }
}

TEST_F(MenuWindowTest, TextColoursShowInThePixels) {
  // Colour numbers carry red in the lowest byte: 255 is full red, and 65280 = 255 * 256 is full
  // green.
  ASSERT_NO_FATAL_FAILURE(Start(MenuText(
      {"Title=Colours", "BigBan.text=BANNER", "BigBan.color=65280", "CommandButton2.color=255"})));
  const QImage red = Seen(Label("cmdBut2"));
  EXPECT_GT(CountPixels(red, Reddish), 50) << "CommandButton2.color=255 draws red text";
  // No black pixel may remain: the colour replaces the default text colour and is not drawn over
  // it.
  EXPECT_EQ(CountPixels(red, Blackish), 0);
  const QImage plain = Seen(Label("cmdBut1"));
  EXPECT_GT(CountPixels(plain, Blackish), 50) << "a button without a colour draws black text";
  EXPECT_EQ(CountPixels(plain, Reddish), 0);
  EXPECT_GT(CountPixels(Seen(Label("lblTitleHeader")), Greenish), 50);
}

TEST_F(MenuWindowTest, PointerOnAButtonUnderlinesItAndAsksForItsOverSound) {
  ASSERT_NO_FATAL_FAILURE(Start(MenuText({"Title=Hover", "CommandButton3.oversound=ding.wav"})));
  // The pointer starts from the background so that the move onto the button is a real entry, and
  // so that the background's own sound is already in the record before the button's.
  PointerTo(Background());
  // Each entry is the sound's name, a space and a number; with an empty name the entry begins with
  // the space.
  ASSERT_EQ(sounds_.played, std::vector<std::string>{" 8"})
      << "the first move over the background starts the (empty) background sound";
  QLabel* button = Label("cmdBut3");
  PointerTo(InWindow(button).center());
  EXPECT_TRUE(button->font().underline());
  EXPECT_FALSE(Label("cmdBut2")->font().underline());
  EXPECT_EQ(sounds_.played, (std::vector<std::string>{" 8", "ding.wav 1"}));
  // Taken while the pointer is still on the button, to be compared with the same rectangle after
  // the pointer has left.
  const QImage underlined = Seen(button);

  PointerTo(Background());
  EXPECT_FALSE(button->font().underline());
  EXPECT_TRUE(Seen(button) != underlined) << "the underline is drawn and taken away again";
  EXPECT_EQ(sounds_.played.size(), 2u) << "later moves over the background play nothing";
}

TEST_F(MenuWindowTest, HighlightColourFollowsThePointer) {
  // UnderLine=False leaves the colour as the sole sign of the pointer, so the test also shows that
  // highlighting works without the underline.
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Highlight", "HighLight=True", "UnderLine=False",
                      "CommandButton5.color=255", "CommandButton5.highcolor=65280"})));
  QLabel* button = Label("cmdBut5");
  PointerTo(Background());
  PointerTo(InWindow(button).center());
  // Both counts are needed: the high colour must appear and the normal one must vanish. After the
  // pointer leaves, the same pair is checked the other way round.
  EXPECT_GT(CountPixels(Seen(button), Greenish), 50);
  EXPECT_EQ(CountPixels(Seen(button), Reddish), 0);
  EXPECT_FALSE(button->font().underline());
  PointerTo(Background());
  EXPECT_GT(CountPixels(Seen(button), Reddish), 50);
  EXPECT_EQ(CountPixels(Seen(button), Greenish), 0);
}

TEST_F(MenuWindowTest, ToolTipAppearsWhenThePointerRests) {
  ASSERT_NO_FATAL_FAILURE(Start(MenuText({"Title=Tips", "CommandButton1.tooltip=Start here"})));
  const QLabel* button = Label("cmdBut1");
  EXPECT_EQ(button->toolTip().toStdString(), "Start here");
  PointerTo(Background());
  PointerTo(InWindow(button).center());
  // The tip comes from a timer after the pointer has rested, so the event loop has to run
  // meanwhile; qWaitFor does that and returns as soon as the tip shows, after ten seconds at the
  // latest.
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000));
  EXPECT_EQ(QToolTip::text().toStdString(), "Start here");
  // The tip belongs to the whole application, not to this window, and would otherwise still be
  // showing when the next test looks for one.
  QToolTip::hideText();
}

TEST_F(MenuWindowTest, MenusShownAboveTheButtonsWithAHiddenButtonLeftOut) {
  ASSERT_NO_FATAL_FAILURE(
      Start(MenuText({"Title=Menus", "ShowMenus=True", "CommandButton4.visible=False",
                      "CommandButton5.caption=Install"})));
  EXPECT_FALSE(Label("cmdBut4")->isVisible());
  EXPECT_TRUE(Label("cmdBut5")->isVisible());
  const auto* bar = Window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  std::vector<std::string> titles;
  // Hidden actions stay in the bar's list, so they are filtered out to compare what a person sees.
  // The ampersands in the texts mark the keyboard mnemonics.
  for (const QAction* action : bar->actions()) {
    if (action->isVisible()) titles.push_back(action->text().toStdString());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Help"}));
  // 6645 twips outside: 443 pixels less the frame hold the menu bar and the client area.
  EXPECT_EQ(Window()->height(), 414);
  // The bar pushes the labels down by its own height, whatever the style makes it; 64 is the
  // button's top without a bar.
  EXPECT_EQ(InWindow(Label("cmdBut1")).topLeft(), QPoint(24, 64 + bar->height()));

  const QMenu* file = bar->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  std::vector<std::string> items;
  for (const QAction* action : file->actions()) {
    if (action->isVisible() && !action->isSeparator())
      items.push_back(action->text().toStdString());
  }
  // Command4 is missing because its button is hidden, and Install stands in the fifth button's
  // place because the menu takes the button's caption.
  EXPECT_EQ(items, (std::vector<std::string>{"Command1", "Command2", "Command3", "Install",
                                             "Command6", "Command7", "Command8", "Command9",
                                             "Command10", "Command11", "Command12", "E&xit"}));
}

TEST_F(MenuWindowTest, BackgroundPictureShowsThroughTheLabels) {
  // 200 x 100 pixels: the top half blue, the bottom half green, so that rows upside down show.
  const media::Rgb top{0, 0, 255}, bottom{0, 160, 0};
  // The file has to be on the disc before Start. The menu text names it with a backslash, so the
  // test also covers finding such a path in a folder of this file system.
  WriteFile(DiscFolder() / "pics" / "back.bmp",
            media::bmp(200, 100, [&](int, int y) { return y < 50 ? top : bottom; }));
  ASSERT_NO_FATAL_FAILURE(Start(
      MenuText({"Title=Picture", "Main.HavePicture=True", "Main.BackPicture=pics\\back.bmp"})));
  const QImage seen = Window()->grab().toImage();
  struct Case {
    QPoint at;
    const char* what;
    QColor colour;
  };
  // The picture covers columns 0 to 199 and rows 0 to 99, with the colour changing at row 50. The
  // banner spans rows 8 to 48 and cmdBut1 rows 64 to 96, so (100, 30) and (190, 95) lie inside
  // labels and show the picture only if those are transparent.
  const Case cases[] = {
      {{5, 4}, "the picture's top left, above every label", QColor(0, 0, 255)},
      {{100, 30}, "the picture through the empty banner", QColor(0, 0, 255)},
      {{5, 75}, "the picture's lower half", QColor(0, 160, 0)},
      {{190, 95}, "the picture through cmdBut1, below its text", QColor(0, 160, 0)},
      {{199, 99}, "the picture's last pixel", QColor(0, 160, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(seen.pixelColor(c.at), c.colour) << c.what;
  // Column 250 is past the picture's last column, 199. A tiled picture would repeat its pixel (50,
  // 75) here, which is green.
  const QColor beyond = seen.pixelColor(250, 75);
  EXPECT_NE(beyond, QColor(0, 0, 255)) << "the picture is drawn at its own size, not stretched";
  EXPECT_NE(beyond, QColor(0, 160, 0)) << "the picture is drawn at its own size, not stretched";
}

TEST_F(MenuWindowTest, FullScreenMaximisesTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Start(MenuText({"Title=Full", "FullScreen=True"})));
  // The state flag is set at once, but the geometry may follow later through events, hence the
  // wait below.
  EXPECT_TRUE(Window()->windowState().testFlag(Qt::WindowMaximized));
  const QRect screen = Window()->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->frameGeometry() == screen; }, 5000))
      << "the maximised window, frame included, covers the screen";
}

TEST_F(MenuWindowTest, AlertCommandShowsItsTextInABoxTitledPennon) {
  ASSERT_NO_FATAL_FAILURE(Start(MenuText({"Title=Alert", "CommandButton3.command=alert:Hi"})));
  std::string text, title;
  // Must be set up before the click: the box runs its own event loop inside the click's handling,
  // so the mouseClick below returns only after this callback has pressed OK.
  pennon::testing::WhenModal([&](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr) << "the modal window is not a message box";
    text = box->text().toStdString();
    title = box->windowTitle().toStdString();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {},
                    InWindow(Label("cmdBut3")).center());
  EXPECT_EQ(text, "Hi");
  EXPECT_EQ(title, "Pennon");
  // Stops the test before back() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(sounds_.played.empty());
  EXPECT_EQ(sounds_.played.back(), "click.wav 1");
  EXPECT_NE(form_->Window(), nullptr) << "the menu stays open after the box";
}

}  // namespace
}  // namespace pennon::test
