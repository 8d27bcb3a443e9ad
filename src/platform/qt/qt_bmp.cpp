#include "platform/qt/qt_bmp.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/media/byte_order.h"
#include "platform/media/picture_check.h"

namespace pennon {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;

void Unmap(void* info) {
  auto* block = static_cast<std::pair<void*, std::size_t>*>(info);
  ::munmap(block->first, block->second);
  delete block;
}

// A 32-bit image whose memory is made present in one step: a window's backdrop is most of a
// megabyte, and fresh memory touched page by page costs a fault per page, which under a
// virtual machine took most of the milliseconds the picture cost before the first paint.
QImage PresentImage(std::int32_t width, std::int32_t height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (memory == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
  return QImage(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(width) * 4,
                QImage::Format_RGB32, Unmap, new std::pair<void*, std::size_t>(memory, bytes));
}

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
  QImage image = PresentImage(width, static_cast<std::int32_t>(rows));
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
