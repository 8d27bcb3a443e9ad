// The plain BMP decoder against Qt's own: the same picture, pixel for pixel, for every file it
// takes, and nothing for the files it leaves to Qt.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/qt_bmp.h"

namespace pennon::testing {
namespace {

// The defaults describe a file that the plain decoder takes. A test case changes one or two
// fields, so a refusal points at the field changed.
struct BmpLayout {
  std::int32_t width = 5;  // 15 bytes a row: one byte of padding
  std::int32_t height = 3;
  std::uint16_t bits = 24;
  std::uint32_t header = 40;
  std::uint32_t compression = 0;
  std::uint32_t gap = 0;  // bytes between the headers and the pixels
  std::int32_t dotsPerMeter = 3780;
  std::size_t cut = 0;  // bytes missing at the end
};

// Writes the low `length` bytes of the value, lowest first, as BMP stores its numbers: 54 in four
// bytes becomes 36 00 00 00 in hex. The bytes must already exist, since nothing here grows the
// string.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP file whose every pixel differs from its neighbours, so that a row or a channel out of
// place shows.
std::string MakeBmp(const BmpLayout& layout) {
  // A negative height marks rows stored top down. Its magnitude is the number of rows, while the
  // header keeps the sign.
  const std::size_t rows = layout.height < 0 ? -layout.height : layout.height;
  // Rows are padded to whole groups of 32 bits. Five pixels of 24 bits are 120 bits: (120 + 31) /
  // 32 is 4, times 4 gives 16 bytes, one more than the 15 used.
  const std::size_t stride = (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
  const std::size_t pixels = 14 + layout.header + layout.gap;
  std::string bytes(pixels + stride * rows, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  Put(bytes, 10, static_cast<std::uint32_t>(pixels), 4);
  Put(bytes, 14, layout.header, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(layout.width), 4);
  Put(bytes, 22, static_cast<std::uint32_t>(layout.height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, layout.bits, 2);
  Put(bytes, 30, layout.compression, 4);
  Put(bytes, 38, static_cast<std::uint32_t>(layout.dotsPerMeter), 4);
  Put(bytes, 42, static_cast<std::uint32_t>(layout.dotsPerMeter / 2), 4);
  // Runs after the header is written: with the 12-byte header the pixels start at 26, and this
  // covers the fields put beyond that. Bytes one pixel apart differ by 3 * 37 = 111. The padding
  // is filled as well, so reading it as a pixel would show.
  for (std::size_t i = pixels; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  }
  // Cut last, so the size field still states the full length.
  bytes.resize(bytes.size() - layout.cut);
  return bytes;
}

// The buffer reads from `data` without owning it, which is fine as the picture is decoded before
// either goes away. A file Qt can't read gives a null image.
QImage QtDecoded(const std::string& bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "bmp").read();
}

TEST(PlainBmpTest, DecodesAsQtDoes) {
  const struct {
    const char* what;
    BmpLayout layout;
  } cases[] = {
      {"rows bottom up, padded", {}},
      {"rows top down", {.height = -3}},
      {"rows without padding", {.width = 4, .height = 2}},
      {"one pixel", {.width = 1, .height = 1}},
      {"pixels after a gap", {.gap = 6}},
      {"no resolution", {.dotsPerMeter = 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = MakeBmp(c.layout);
    const std::optional<QImage> ours = DecodePlainBmp(bytes);
    ASSERT_TRUE(ours.has_value());
    const QImage qt = QtDecoded(bytes);
    // Without this stop a null image from Qt would have no pixels, and the loops below would
    // compare nothing.
    ASSERT_FALSE(qt.isNull());
    EXPECT_EQ(ours->format(), qt.format());
    EXPECT_EQ(ours->size(), qt.size());
    EXPECT_EQ(ours->dotsPerMeterX(), qt.dotsPerMeterX());
    // MakeBmp writes half the horizontal resolution here, 1890 against 3780, so swapped axes would
    // show.
    EXPECT_EQ(ours->dotsPerMeterY(), qt.dotsPerMeterY());
    for (int y = 0; y < qt.height(); ++y) {
      for (int x = 0; x < qt.width(); ++x) {
        ASSERT_EQ(ours->pixel(x, y), qt.pixel(x, y)) << "at " << x << "," << y;
      }
    }
  }
}

TEST(PlainBmpTest, LeavesOtherFilesToQt) {
  const struct {
    const char* what;
    BmpLayout layout;
  } cases[] = {
      {"32 bits", {.bits = 32}},          {"8 bits with a palette", {.bits = 8}},
      {"bit fields", {.compression = 3}}, {"the version 5 header", {.header = 124}},
      {"the old header", {.header = 12}}, {"no rows", {.height = 0}},
      {"no columns", {.width = 0}},       {"a row missing its last byte", {.cut = 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(DecodePlainBmp(MakeBmp(c.layout)).has_value());
  }
  std::string pixelsInsideHeader = MakeBmp({});
  // Offset 10 holds where the pixels start. 40 lies before the end of the headers at 14 + 40 = 54.
  Put(pixelsInsideHeader, 10, 40, 4);
  EXPECT_FALSE(DecodePlainBmp(pixelsInsideHeader).has_value());
  // The signature is right but no header follows, so the length has to be checked before any field
  // is read.
  EXPECT_FALSE(DecodePlainBmp("BM").has_value());
  std::string notBmp = MakeBmp({});
  notBmp[0] = 'X';
  EXPECT_FALSE(DecodePlainBmp(notBmp).has_value());
}

}  // namespace
}  // namespace pennon::testing
