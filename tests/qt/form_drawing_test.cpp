// Controls that draw the about boxes' decoration: rectangles, lines and the built-in pictures.
#include "platform/qt/qt_pictures.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

constexpr Colour kWhite = 0x00FFFFFF;

// For a line the last two numbers are the end point, not a size: 150, 1500, 1500, 1500 runs from x
// 10 to x 100 at y 100.
ControlDesign Drawn(ControlKind kind, const char* name, double left, double top, double width,
                    double height) {
  ControlDesign design;
  design.kind = kind;
  design.name = name;
  design.left = left;
  design.top = top;
  design.width = width;
  design.height = height;
  return design;
}

class FormDrawingTest : public QtFixture {};

TEST_F(FormDrawingTest, ShapesLinesAndPicturesShowWhereTheDesignPutsThem) {
  // 15 twips make a pixel: 150 / 15 = 10 is the left edge and 600 / 15 = 40 the width, hence
  // pixels 10 to 49.
  ControlDesign outline = Drawn(ControlKind::Shape, "outline", 150, 150, 600, 600);  // 10..49
  outline.borderWidth = 4;
  // Colours hold blue in the high byte and red in the low one: 0x00008080 is red 0x80, green 0x80
  // and blue 0, as the cases below expect.
  outline.borderColour = 0x00008080;
  ControlDesign filled = Drawn(ControlKind::Shape, "filled", 1200, 150, 300, 300);  // 80..99
  filled.borderWidth = 0;
  filled.fillColour = 0x0080FFFF;
  ControlDesign line = Drawn(ControlKind::Line, "rule", 150, 1500, 1500, 1500);  // y 100, x 10..100
  line.borderWidth = 2;
  line.borderColour = 0x00C0C0C0;
  ControlDesign icon = Drawn(ControlKind::Image, "icon", 1800, 1800, 480, 480);  // 120..151
  icon.image = "program-icon";
  FormDesign design;
  design.name = "frmAbout";
  // The size is that of the client area, 3000 / 15 = 200 pixels each way, and the window has no
  // menu bar. Points in the grabbed picture are therefore the design's twips divided by 15.
  design.clientSize = true;
  design.width = 3000;
  design.height = 3000;
  design.backColour = kWhite;
  design.controls = {outline, filled, line, icon};
  auto form = MakeForm(design);
  ShowAndExpose(*form);
  const QImage shot = QtFormView::Of(*form).Window()->grab().toImage();
  struct Case {
    const char* what;
    QPoint at;
    QColor colour;
  };
  // The points sit a little inside each edge. A line of width 2 at y 100 fills rows 100 and 101,
  // so y 103 must be background again.
  const Case cases[] = {
      {"outline's left border", {11, 30}, QColor(0x80, 0x80, 0x00)},
      {"outline's right border inside its box", {48, 30}, QColor(0x80, 0x80, 0x00)},
      {"outline's inside", {30, 30}, Qt::white},
      {"filled rectangle", {90, 15}, QColor(0xFF, 0xFF, 0x80)},
      {"line", {50, 100}, QColor(0xC0, 0xC0, 0xC0)},
      {"line's second pixel row", {50, 101}, QColor(0xC0, 0xC0, 0xC0)},
      {"beside the line", {50, 103}, Qt::white},
  };
  for (const Case& c : cases) EXPECT_EQ(QColor(shot.pixel(c.at)), c.colour) << c.what;
  // Counts the pixels that are not white in the icon's 32 x 32 square. Asking for more than 100 of
  // the 1024 shows that a picture was drawn without fixing how it looks.
  int drawn = 0;
  for (int y = 120; y < 152; ++y) {
    for (int x = 120; x < 152; ++x) drawn += shot.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(drawn, 100) << "the program's icon";
}

TEST_F(FormDrawingTest, BuiltInPicturesDifferFromEachOther) {
  const QImage program = BuiltInPicture("program-icon");
  EXPECT_EQ(program.size(), QSize(32, 32));
  EXPECT_NE(program, BuiltInPicture("disc-icon"));
  EXPECT_NE(program, BuiltInPicture("movie"));
  // An unknown picture name is a fault of the program, so it throws instead of giving an empty
  // picture.
  EXPECT_THROW(BuiltInPicture("other"), std::logic_error);
}

}  // namespace
}  // namespace pennon::testing
