#include "platform/qt/qt_bmp.h"

#include <cstdint>
#include <cstdlib>

#include "platform/byte_order.h"
#include "platform/picture_check.h"

namespace pennon {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;

}  // namespace

std::optional<QImage> DecodePlainBmp(std::string_view bytes) {
  if (bytes.size() < kFileHeader + kInfoHeader || !bytes.starts_with("BM")) return std::nullopt;
  const std::uint32_t pixels = LittleEndianAt(bytes, 10, 4);
  const auto width = static_cast<std::int32_t>(LittleEndianAt(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(LittleEndianAt(bytes, 22, 4));
  if (LittleEndianAt(bytes, 14, 4) != kInfoHeader || LittleEndianAt(bytes, 26, 2) != 1 ||
      LittleEndianAt(bytes, 28, 2) != 24 || LittleEndianAt(bytes, 30, 4) != 0 || width <= 0 ||
      height == 0 || height == INT32_MIN || pixels < kFileHeader + kInfoHeader) {
    return std::nullopt;
  }
  const std::size_t rows = static_cast<std::size_t>(std::abs(height));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (pixels > bytes.size() || (bytes.size() - pixels) / stride < rows) return std::nullopt;
  // Larger pictures are Qt's decoder's to refuse.
  if (static_cast<std::uint64_t>(width) * rows * 4 > std::uint64_t{kMaxPictureMiB} << 20) {
    return std::nullopt;
  }
  QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data()) + pixels;
  for (std::size_t y = 0; y < rows; ++y) {
    // Rows are stored bottom up unless the height is below zero.
    const std::uint8_t* in = data + (height > 0 ? rows - 1 - y : y) * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (std::int32_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  image.setDotsPerMeterX(static_cast<std::int32_t>(LittleEndianAt(bytes, 38, 4)));
  image.setDotsPerMeterY(static_cast<std::int32_t>(LittleEndianAt(bytes, 42, 4)));
  return image;
}

}  // namespace pennon
