// What the form paints: windowless labels over the background picture, shapes, pictures.
#include <gtest/gtest.h>

#include <cstdint>

#include "win32_support.h"

namespace pennon::test {
namespace {

// A COLORREF keeps red in its low byte, so kRed equals the 0x000000FF and kBlue the 0x00FF0000
// that the designs below use. The tests count pixels of exactly these values.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

FormDesign WhiteForm() {
  FormDesign form = TestWindow("Paint");
  form.backColour = 0x00FFFFFF;
  ControlDesign label = LabelDesign("lbl", 600, 600, 3000, 900, "MMMM MMMM", {"Arial", 20});
  label.foreColour = 0x000000FF;
  form.controls.push_back(label);
  return form;
}

// A 24-bit bottom-up BMP of one colour.
std::string SolidBmp(int width, int height, COLORREF colour) {
  // BMP rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes and a stride of
  // 12, a width of 200 gives 600 and needs no padding.
  const int stride = (width * 3 + 3) & ~3;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height);
  std::string bmp;
  // Appends the low bytes of the value, least significant first, as the BMP headers store their
  // numbers.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bmp += "BM";
  put(54 + imageSize, 4);
  put(0, 4);
  // The pixels start after the 14-byte file header and the 40-byte info header. For 200 by 120
  // they take 72000 bytes, and the file 72054.
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(imageSize, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A 24-bit pixel is stored blue, green, red.
      bmp += static_cast<char>(GetBValue(colour));
      bmp += static_cast<char>(GetGValue(colour));
      bmp += static_cast<char>(GetRValue(colour));
    }
    bmp.append(static_cast<size_t>(stride - width * 3), '\0');
  }
  return bmp;
}

class Win32FormDrawing : public FormTest, public ::testing::Test {};

TEST_F(Win32FormDrawing, LabelTextStaysInsideItsBoxAndGoesWithVisibility) {
  Make(WhiteForm()).ShowModeless();
  SIZE size;
  std::vector<COLORREF> pixels = ClientPixels(size);
  const RECT box = win32_->ControlRect("lbl");
  const int inside = CountColour(pixels, size, kRed, box);
  // Makes sure text was drawn at all; otherwise the comparison below would also hold with 0 on
  // both sides.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(CountColour(pixels, size, kRed), inside);  // clipped to the box
  form_->SetBool("lbl", Prop::Visible, false);
  pixels = ClientPixels(size);
  EXPECT_EQ(CountColour(pixels, size, kRed), 0);
}

TEST_F(Win32FormDrawing, UnderlineAndColourChangesArePainted) {
  Make(WhiteForm()).ShowModeless();
  SIZE size;
  const int plain = CountColour(ClientPixels(size), size, kRed);
  form_->SetUnderline("lbl", true);
  const int underlined = CountColour(ClientPixels(size), size, kRed);
  EXPECT_GT(underlined, plain);
  form_->SetForeColor("lbl", 0x00FF0000);
  const std::vector<COLORREF> blue = ClientPixels(size);
  EXPECT_EQ(CountColour(blue, size, kRed), 0);
  // A new colour must repaint the same glyphs and the same underline, so the pixel count carries
  // over exactly.
  EXPECT_EQ(CountColour(blue, size, kBlue), underlined);
}

TEST_F(Win32FormDrawing, WordsWrapInsideANarrowLabel) {
  Make(WhiteForm()).ShowModeless();
  SIZE size;
  auto rowsWithText = [&] {
    const std::vector<COLORREF> pixels = ClientPixels(size);
    int rows = 0;
    for (int y = 0; y < size.cy; ++y) {
      // The comparison adds 1 for a pixel row holding any red and 0 for one without.
      rows += CountColour(pixels, size, kRed, RECT{0, y, size.cx, y + 1}) > 0;
    }
    return rows;
  };
  const int wide = rowsWithText();
  form_->SetNumber("lbl", Prop::Width, 1500);  // "MMMM" fits, "MMMM MMMM" does not
  // A second line of the same letters roughly doubles the rows: from 20, more than 30 are asked
  // for, which leaves room for differences between fonts.
  EXPECT_GT(rowsWithText(), wide * 3 / 2);
}

TEST_F(Win32FormDrawing, LabelsAreTransparentOverTheBackgroundPicture) {
  Make(WhiteForm()).ShowModeless();
  const std::string bmp = folder_.Write("back.bmp", SolidBmp(200, 120, kBlue));
  // The empty control name addresses the form itself, here and in the property calls.
  form_->LoadPicture("", bmp);
  EXPECT_EQ(PropText(form_->Get("", Prop::Picture)), bmp);
  SIZE size;
  const std::vector<COLORREF> pixels = ClientPixels(size);
  // The label's box lies partly over the picture and shows it: no white there.
  EXPECT_EQ(CountColour(pixels, size, kWhite, RECT{0, 0, 200, 120}), 0);
  EXPECT_GT(CountColour(pixels, size, kRed, RECT{0, 0, 200, 120}), 0);
  // The pixels lie row by row, so this is x = 250, y = 130, right of and below the 200 by 120
  // picture. A stretched or tiled picture would cover it.
  EXPECT_EQ(pixels[static_cast<size_t>(130 * size.cx + 250)], kWhite);  // at its own size only
}

TEST_F(Win32FormDrawing, PictureErrorsAreFileNotFoundAndInvalidPicture) {
  Make(WhiteForm()).ShowModeless();
  // A path that is missing or names a folder gives 53; a file that exists but holds no picture,
  // even an empty one, gives 481.
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {folder_.path() + "\\missing.bmp", 53},
      {folder_.path(), 53},
      {folder_.Write("text.bmp", "not a picture at all"), 481},
      {folder_.Write("empty.jpg", ""), 481},
  };
  for (const auto& c : cases) {
    try {
      form_->LoadPicture("", c.path);
      // Reached only when the load did not throw.
      ADD_FAILURE() << c.path << ": no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), c.error) << c.path;
    }
  }
  // None of the failed loads may leave its path behind in the property.
  EXPECT_EQ(PropText(form_->Get("", Prop::Picture)), "");
}

TEST_F(Win32FormDrawing, ShapesPaintTheirBorderAndFill) {
  FormDesign design = WhiteForm();
  ControlDesign shape = ControlAt(ControlKind::Shape, "shp", 3000, 2000, 600, 450);
  shape.borderColour = 0x00FF0000;
  shape.borderWidth = 2;
  shape.fillColour = 0x000000FF;
  design.controls.push_back(shape);
  Make(design).ShowModeless();
  SIZE size;
  const std::vector<COLORREF> pixels = ClientPixels(size);
  const RECT box = win32_->ControlRect("shp");
  const int w = box.right - box.left, h = box.bottom - box.top;
  // The border lies wholly inside the box. Two sides of each length, 2 pixels thick, count each 2
  // by 2 corner twice, hence the 16 taken off. For a box of 40 by 30 that is 280 - 16 = 264 border
  // pixels, and 36 * 26 = 936 of fill, together the full 1200.
  EXPECT_EQ(CountColour(pixels, size, kBlue, box), 2 * 2 * (w + h) - 16);
  EXPECT_EQ(CountColour(pixels, size, kRed, box), (w - 4) * (h - 4));
}

TEST_F(Win32FormDrawing, ScaleModeThreeReadsControlsInPixels) {
  Make(WhiteForm()).ShowModeless();
  const double twips = form_->GetNumber("lbl", Prop::Width);
  form_->SetNumber("", Prop::ScaleMode, kScalePixels);
  const RECT box = win32_->ControlRect("lbl");
  EXPECT_NEAR(form_->GetNumber("lbl", Prop::Width), box.right - box.left, 0.5);
  EXPECT_EQ(form_->GetNumber("", Prop::Width), 6000);  // the window's own size stays in twips
  // Writes the width back in whole pixels, so the return to twips can differ from the start by
  // rounding; 15 twips are one pixel at 96 DPI.
  form_->SetNumber("lbl", Prop::Width, box.right - box.left);
  form_->SetNumber("", Prop::ScaleMode, kScaleTwips);
  EXPECT_NEAR(form_->GetNumber("lbl", Prop::Width), twips, 15);
}

}  // namespace
}  // namespace pennon::test
