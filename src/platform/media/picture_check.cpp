#include "platform/media/picture_check.h"

#include "platform/media/byte_order.h"

namespace pennon {
namespace {

bool SidesAllowed(std::int64_t width, std::int64_t height) {
  return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// An uncompressed BMP must hold all its rows.
bool BmpComplete(std::string_view bytes) {
  if (bytes.size() < 26) return false;
  const std::int64_t pixels = LittleEndianAt(bytes, 10, 4);
  const std::uint32_t header = LittleEndianAt(bytes, 14, 4);
  std::int64_t width = 0, height = 0, bits = 0;
  bool uncompressed = true;
  if (header == 12) {  // the old OS/2 header: 16-bit sizes, never compressed
    width = LittleEndianAt(bytes, 18, 2);
    height = LittleEndianAt(bytes, 20, 2);
    bits = LittleEndianAt(bytes, 24, 2);
  } else if (header >= 40 && bytes.size() >= 34) {
    width = static_cast<std::int32_t>(LittleEndianAt(bytes, 18, 4));
    height = static_cast<std::int32_t>(LittleEndianAt(bytes, 22, 4));  // below zero: rows top down
    bits = LittleEndianAt(bytes, 28, 2);
    const std::uint32_t compression = LittleEndianAt(bytes, 30, 4);
    uncompressed = compression == 0 || compression == 3 || compression == 6;  // or bit fields
  } else {
    return false;
  }
  const std::int64_t rows = height < 0 ? -height : height;
  if (!SidesAllowed(width, rows)) return false;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  const auto size = static_cast<std::int64_t>(bytes.size());
  return pixels < size && (!uncompressed || pixels + stride * rows <= size);
}

// The frame header must come before the first scan, with sides within the limit; the image's
// last scan must be followed by the end-of-image marker. Neither of those markers can occur
// inside coded data, where every FF byte is followed by 00.
bool JpegComplete(std::string_view bytes) {
  std::size_t at = 2;
  bool frameAllowed = false;
  while (at + 4 <= bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) {
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA) break;  // the first scan
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return false;
      frameAllowed = SidesAllowed(BigEndianAt(bytes, at + 7, 2), BigEndianAt(bytes, at + 5, 2));
    }
    at += 2 + BigEndianAt(bytes, at + 2, 2);
  }
  const std::size_t scan = bytes.rfind("\xFF\xDA");
  return frameAllowed && scan != std::string_view::npos &&
         bytes.find("\xFF\xD9", scan) != std::string_view::npos;
}

// The screen and the first image within the limit, the image's data ending within the file,
// coded with at most 8 bits a pixel.
bool GifComplete(std::string_view bytes) {
  constexpr std::size_t kScreen = 13;  // signature, size, flags, background, aspect
  if (bytes.size() < kScreen ||
      !SidesAllowed(LittleEndianAt(bytes, 6, 2), LittleEndianAt(bytes, 8, 2))) {
    return false;
  }
  auto colourTable = [&bytes](std::size_t flagsAt) -> std::size_t {
    const auto flags = static_cast<std::uint8_t>(bytes[flagsAt]);
    return (flags & 0x80) ? std::size_t{3} << ((flags & 0x07) + 1) : 0;
  };
  // Skips a chain of sub-blocks; the position after its terminator, or npos past the end.
  auto skipBlocks = [&bytes](std::size_t at) -> std::size_t {
    while (at < bytes.size()) {
      const auto length = static_cast<std::uint8_t>(bytes[at]);
      if (length == 0) return at + 1;
      at += 1 + length;
    }
    return std::string_view::npos;
  };
  std::size_t at = kScreen + colourTable(10);
  while (at < bytes.size()) {
    const char block = bytes[at];
    if (block == 0x21 && at + 1 < bytes.size()) {  // extension: label, then sub-blocks
      at = skipBlocks(at + 2);
    } else if (block == 0x2C && at + 10 < bytes.size()) {  // image descriptor
      if (!SidesAllowed(LittleEndianAt(bytes, at + 5, 2), LittleEndianAt(bytes, at + 7, 2)))
        return false;
      const std::size_t codeSizeAt = at + 10 + colourTable(at + 9);
      if (codeSizeAt >= bytes.size()) return false;
      const auto codeSize = static_cast<std::uint8_t>(bytes[codeSizeAt]);
      return codeSize >= 1 && codeSize <= 8 && skipBlocks(codeSizeAt + 1) != std::string_view::npos;
    } else {
      return false;
    }
  }
  return false;
}

// The header chunk comes first: its sides within the limit.
bool PngAllowed(std::string_view bytes) {
  constexpr std::size_t kWidth = 16, kHeight = 20;
  return bytes.size() >= kHeight + 4 && bytes.substr(12, 4) == "IHDR" &&
         SidesAllowed(BigEndianAt(bytes, kWidth, 4), BigEndianAt(bytes, kHeight, 4));
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view bytes) {
  if (bytes.starts_with("BM")) return PictureFormat::kBmp;
  if (bytes.starts_with("\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return PictureFormat::kGif;
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return PictureFormat::kPng;
  using namespace std::string_view_literals;
  if (bytes.starts_with("\0\0\1\0"sv) || bytes.starts_with("\0\0\2\0"sv)) {
    return PictureFormat::kIcon;  // or a cursor
  }
  // A placeable metafile, a plain one in memory or on disc, an enhanced one.
  if (bytes.starts_with("\xD7\xCD\xC6\x9A") || bytes.starts_with("\1\0\x09\0"sv) ||
      bytes.starts_with("\2\0\x09\0"sv) || (bytes.size() >= 44 && bytes.substr(40, 4) == " EMF")) {
    return PictureFormat::kMetafile;
  }
  return PictureFormat::kOther;
}

bool PictureComplete(std::string_view bytes) {
  switch (PictureFormatOf(bytes)) {
    case PictureFormat::kBmp:
      return BmpComplete(bytes);
    case PictureFormat::kJpeg:
      return JpegComplete(bytes);
    case PictureFormat::kGif:
      return GifComplete(bytes);
    case PictureFormat::kPng:
      return PngAllowed(bytes);
    default:
      return true;
  }
}

}  // namespace pennon
