// BMP pictures: headers, row padding, pixel placement and the gradient fill.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "media_writer.h"
#include "process.h"
#include "riff.h"

namespace pennon::media {
namespace {

using testing::i32_at;
using testing::u16_at;
using testing::u32_at;

// A colour that names its position, so a misplaced pixel shows.
Rgb position_colour(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
          static_cast<std::uint8_t>(x * 7 + y * 13)};
}

Rgb pixel_in_file(const std::string& file, int x, int y) {
  const int width = i32_at(file, 18);
  const int height = i32_at(file, 22);
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t at = u32_at(file, 10) + (height - 1 - y) * stride + 3 * x;
  return {static_cast<std::uint8_t>(file.at(at + 2)), static_cast<std::uint8_t>(file.at(at + 1)),
          static_cast<std::uint8_t>(file.at(at))};
}

struct SizeCase {
  int width, height;
  std::size_t stride;
};

class BmpSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BmpSizeTest, HeadersAndPaddedRows) {
  const auto [width, height, stride] = GetParam();
  const std::string file = bmp(width, height, position_colour);
  ASSERT_EQ(file.size(), 54 + stride * height);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(u32_at(file, 2), file.size());
  EXPECT_EQ(u32_at(file, 10), 54u);  // pixel data offset
  EXPECT_EQ(u32_at(file, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(i32_at(file, 18), width);
  EXPECT_EQ(i32_at(file, 22), height);  // positive: bottom-up
  EXPECT_EQ(u16_at(file, 26), 1);
  EXPECT_EQ(u16_at(file, 28), 24);
  EXPECT_EQ(u32_at(file, 30), 0u);  // uncompressed
  EXPECT_EQ(u32_at(file, 34), stride * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) ASSERT_EQ(pixel_in_file(file, x, y), position_colour(x, y));
    for (std::size_t pad = 3 * width; pad < stride; ++pad)
      ASSERT_EQ(file[54 + (height - 1 - y) * stride + pad], '\0') << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpSizeTest,
                         ::testing::Values(SizeCase{1, 1, 4}, SizeCase{2, 3, 8}, SizeCase{3, 2, 12},
                                           SizeCase{4, 4, 12}, SizeCase{5, 2, 16},
                                           SizeCase{37, 11, 112}),
                         [](const auto& param_info) {
                           return std::to_string(param_info.param.width) + "x" +
                                  std::to_string(param_info.param.height);
                         });

TEST(Bmp, BottomRowComesFirstInTheFile) {
  const std::string file = bmp(2, 2, [](int, int y) { return y == 0 ? Rgb{255, 0, 0} : Rgb{}; });
  EXPECT_EQ(file.substr(54, 8), std::string(8, '\0'));  // bottom row: black, then padding
  EXPECT_EQ(file.substr(62, 8), std::string("\0\0\xff\0\0\xff\0\0", 8));  // top row: red
}

TEST(Bmp, GradientRunsFromTopToBottom) {
  const Rgb top{0x10, 0x20, 0x30};
  const Rgb bottom{0xF0, 0x80, 0x00};
  const auto fill = vertical_gradient(top, bottom, 101);
  EXPECT_EQ(fill(0, 0), top);
  EXPECT_EQ(fill(99, 0), top);
  EXPECT_EQ(fill(5, 100), bottom);
  EXPECT_EQ(fill(5, 50), (Rgb{0x80, 0x50, 0x18}));
  EXPECT_EQ(vertical_gradient(top, bottom, 1)(0, 0), top);
}

TEST(Bmp, StripesBlendTheirColourOnHalfOfEachPeriod) {
  const Rgb black{};
  const auto fill = vertical_gradient(black, black, 10, {8, {200, 100, 0}, 0.5});
  EXPECT_EQ(fill(0, 0), (Rgb{100, 50, 0}));
  EXPECT_EQ(fill(1, 2), (Rgb{100, 50, 0}));  // x + y = 3: still on the stripe
  EXPECT_EQ(fill(4, 0), black);
  EXPECT_EQ(fill(2, 5), black);              // x + y = 7
  EXPECT_EQ(fill(5, 3), (Rgb{100, 50, 0}));  // x + y = 8: the next stripe
}

TEST(Bmp, RejectsAnEmptyPicture) {
  for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 1}})
    EXPECT_THROW(bmp(w, h, position_colour), std::invalid_argument) << w << "x" << h;
}

TEST(RgbFromHex, ReadsSixHexDigits) {
  EXPECT_EQ(rgb_from_hex("FF8000"), (Rgb{255, 128, 0}));
  EXPECT_EQ(rgb_from_hex("#0a0B0c"), (Rgb{10, 11, 12}));
  for (const char* bad : {"", "#", "12345", "1234567", "GG0000", "12 456", "#12345"})
    EXPECT_THROW(rgb_from_hex(bad), std::invalid_argument) << '"' << bad << '"';
}

// A colour argument is six hexadecimal digits RRGGBB as before, or a colour as a menu file writes
// it: a number whose bytes run blue, green, red, in decimal or after &H.
TEST(RgbFromColourArgument, SixHexDigitsOrTheMenuFilesNumbers) {
  struct Case {
    const char* text;
    Rgb colour;
  };
  for (const Case& c :
       {Case{"FF8000", {255, 128, 0}}, Case{"#0a0B0c", {10, 11, 12}},
        Case{"123456", {0x12, 0x34, 0x56}}, Case{"255", {255, 0, 0}}, Case{"65280", {0, 255, 0}},
        Case{"16711680", {0, 0, 255}}, Case{"&HFF0000", {0, 0, 255}}, Case{"&H8000", {0, 128, 0}},
        Case{" 255 ", {255, 0, 0}}, Case{"0", {0, 0, 0}}, Case{"16777215", {255, 255, 255}},
        Case{"0123456", {0x40, 0xE2, 0x01}}, Case{"12345", {0x39, 0x30, 0}}}) {
    EXPECT_EQ(rgb_from_colour_argument(c.text), c.colour) << '"' << c.text << '"';
  }
  // Not a number, a system colour, or beyond white.
  for (const char* bad : {"", "#", "red", "1234G", "#12345", "&H80000005", "-1", "16777216",
                          "99999999999", "12 45"}) {
    EXPECT_THROW(rgb_from_colour_argument(bad), std::invalid_argument) << '"' << bad << '"';
  }
}

// The tool takes the menu file's colours on its command line.
TEST(Bmp, TheToolTakesAColourAsAMenuFileWritesIt) {
  const std::string path = ::testing::TempDir() + "pennon-media-colour-argument.bmp";
  const auto r = testing::run(testing::quoted(PENNON_MEDIA_TOOL) + " bmp " + testing::quoted(path) +
                              " --size 4x4 --from 255 --to '&HFF0000' 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(pixel_in_file(file, 0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_in_file(file, 0, 3), (Rgb{0, 0, 255}));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace pennon::media
