/*
 * Builds picture files in memory for the hostile-media tests: intact ones of four formats, and
 * damaged copies of them. Each entry holds a function that makes its bytes when called, so
 * building a list encodes nothing yet. BMP and GIF data come from the builders in hostile_bytes,
 * PNG and JPEG data from the encoder the caller passes in. Damage is done by cutting the end off
 * or by overwriting header fields, found at fixed offsets or after a marker.
 */
#include "broken_pictures.h"

#include <cstdint>

#include "hostile_bytes.h"

namespace pennon::test {
namespace {

constexpr int kWidth = kPictureWidth, kHeight = kPictureHeight;
// Fits the 16-bit size fields of GIF and JPEG (at most 65535), while 60000 x 60000 is 3.6 billion
// pixels, more than a signed 32-bit count can hold.
constexpr std::uint32_t kHuge = 60000;
// Below the side the backends refuse outright, far beyond what any background could need.
constexpr std::uint32_t kLarge = 16000;

// A length past the end would pad with zero bytes instead of cutting, so it has to stay below the
// file's size.
std::string Cut(std::string bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// The offset is checked: at() throws std::out_of_range if the file is too short to hold it.
std::string Corrupted(std::string bytes, std::size_t at, char value) {
  bytes.at(at) = value;
  return bytes;
}

// BMP: 14-byte file header, then the 40-byte info header.
constexpr std::size_t kBmpWidth = 18, kBmpHeight = 22, kBmpBits = 28;

std::string BmpWithSize(std::int32_t width, std::int32_t height) {
  std::string bmp = Bmp(kWidth, kHeight);
  PutLittleAt(bmp, kBmpWidth, static_cast<std::uint32_t>(width), 4);
  // The cast keeps a negative height in two's complement: -48 is stored as 0xFFFFFFD0, which in a
  // BMP means rows from the top down.
  PutLittleAt(bmp, kBmpHeight, static_cast<std::uint32_t>(height), 4);
  return bmp;
}

// JPEG: the frame header after its marker FF C0 holds length (2), precision (1), height (2),
// width (2) and the number of components (1), all big-endian.
std::string JpegFrameField(std::string jpeg, std::size_t field, std::uint32_t value, int length) {
  // The 2 skips the marker, so `field` counts from the length: height is at 3, width at 5, the
  // number of components at 7.
  PutBigAt(jpeg, Offset(jpeg, "\xFF\xC0") + 2 + field, value, length);
  return jpeg;
}

std::string JpegWithSize(std::string jpeg, std::uint32_t width, std::uint32_t height) {
  return JpegFrameField(JpegFrameField(std::move(jpeg), 3, height, 2), 5, width, 2);
}

// GIF: the screen's size at 6, then the 12-byte colour table at 13 and the image descriptor at 25,
// whose size lies at 30; the LZW code size follows the descriptor at 35.
constexpr std::size_t kGifScreen = 6, kGifImage = 30, kGifCodeSize = 35;

std::string GifWithSize(std::uint32_t width, std::uint32_t height) {
  std::string gif = Gif(kWidth, kHeight);
  // Both sizes change together, so the image still covers its screen and only the pixel data falls
  // short.
  for (std::size_t at : {kGifScreen, kGifImage}) {
    PutLittleAt(gif, at, width, 2);
    PutLittleAt(gif, at + 2, height, 2);
  }
  return gif;
}

// A graphic control extension (no transparency, no delay) before the image.
std::string GifWithExtension() {
  std::string gif = Gif(kWidth, kHeight);
  // Byte 25 is where the image descriptor starts. The length 8 is spelled out because a bare
  // literal would end at its first zero byte.
  gif.insert(kGifImage - 5, std::string("\x21\xF9\x04\0\0\0\0\0", 8));
  return gif;
}

}  // namespace

void PrintTo(const PictureFile& file, std::ostream* out) {
  *out << file.file;
}

std::vector<PictureFile> WholePictures(const PictureEncoder& encode) {
  // Captures a copy of the encoder, because the entries outlive the reference passed to this
  // function.
  auto png = [encode] { return encode("PNG", kWidth, kHeight); };
  auto jpeg = [encode] { return encode("JPG", kWidth, kHeight); };
  return {
      {"Bmp", "whole.bmp", [] { return Bmp(kWidth, kHeight); }},
      {"Png", "whole.png", png},
      {"Jpeg", "whole.jpg", jpeg},
      {"Gif", "whole.gif", [] { return Gif(kWidth, kHeight); }},
      {"BmpTopDown", "top-down.bmp", [] { return BmpWithSize(kWidth, -kHeight); }},
      {"JpegPadded", "padded.jpg", [jpeg] { return jpeg() + std::string(16, '\0'); }},
      {"GifWithExtension", "extension.gif", [] { return GifWithExtension(); }},
  };
}

std::vector<PictureFile> BrokenPictures(const PictureEncoder& encode) {
  auto png = [encode] { return encode("PNG", kWidth, kHeight); };
  auto jpeg = [encode] { return encode("JPG", kWidth, kHeight); };
  // The cuts are placed by the layouts above: 30 lies inside the BMP info header, 54 + 4608 leaves
  // 24 of the 48 pixel rows, and 16 lies inside the GIF colour table.
  return {
      {"EmptyFile", "empty.jpg", [] { return std::string(); }},
      {"TextNamedPng", "text.png",
       [] { return std::string("This is a text file, not a picture.\r\n"); }},

      {"BmpCutInHeader", "cut-header.bmp", [] { return Cut(Bmp(kWidth, kHeight), 30); }},
      {"BmpCutInPixels", "cut-pixels.bmp",
       [] { return Cut(Bmp(kWidth, kHeight), 54 + 3 * kWidth * kHeight / 2); }},
      {"BmpSevenBitsAPixel", "seven-bits.bmp",
       [] { return Corrupted(Bmp(kWidth, kHeight), kBmpBits, 7); }},
      {"BmpPixelsPastTheEnd", "offset.bmp",
       [] {
         std::string bmp = Bmp(kWidth, kHeight);
         PutLittleAt(bmp, 10, 0x7FFFFFF0, 4);  // where the pixels begin
         return bmp;
       }},
      {"BmpClaims60000Square", "huge.bmp", [] { return BmpWithSize(kHuge, kHuge); }},
      {"BmpClaims60000SquareTopDown", "huge-top-down.bmp",
       [] { return BmpWithSize(kHuge, -static_cast<std::int32_t>(kHuge)); }},
      {"BmpClaims16000Square", "large.bmp", [] { return BmpWithSize(kLarge, kLarge); }},

      {"PngCutInHeader", "cut-header.png", [png] { return Cut(png(), 20); }},
      {"PngCutInPixels", "cut-pixels.png", [png] { return Cut(png(), png().size() / 2); }},
      {"PngHeaderChecksumWrong", "checksum.png",
       [png] {
         std::string bytes = png();
         // The checksum comes after the type (4 bytes) and 13 bytes of header data. The exclusive
         // or changes its first byte whatever the encoder wrote there.
         const std::size_t checksum = Offset(bytes, "IHDR") + 17;
         return Corrupted(bytes, checksum, static_cast<char>(bytes.at(checksum) ^ 0x55));
       }},
      {"PngClaims60000Square", "huge.png", [png] { return PngWithSize(png(), kHuge, kHuge); }},
      {"PngClaims16000Square", "large.png", [png] { return PngWithSize(png(), kLarge, kLarge); }},

      {"JpegCutInHeader", "cut-header.jpg", [jpeg] { return Cut(jpeg(), 40); }},
      {"JpegCutInScan", "cut-scan.jpg",
       [jpeg] {
         const std::string bytes = jpeg();
         // FF DA opens the scan, so everything before it stays whole and half of the rest is kept.
         const std::size_t scan = Offset(bytes, "\xFF\xDA");
         return Cut(bytes, scan + (bytes.size() - scan) / 2);
       }},
      {"JpegNoComponents", "no-components.jpg", [jpeg] { return JpegFrameField(jpeg(), 7, 0, 1); }},
      {"JpegClaims60000Square", "huge.jpg", [jpeg] { return JpegWithSize(jpeg(), kHuge, kHuge); }},

      {"GifCutInHeader", "cut-header.gif", [] { return Cut(Gif(kWidth, kHeight), 16); }},
      {"GifCutInPixels", "cut-pixels.gif",
       [] {
         const std::string gif = Gif(kWidth, kHeight);
         // The file has 2353 bytes and its image data starts at 36, so the cut at 1176 falls
         // inside the fifth data block.
         return Cut(gif, gif.size() / 2);
       }},
      {"GifCodeSizeTwelve", "code-size.gif",
       [] { return Corrupted(Gif(kWidth, kHeight), kGifCodeSize, 12); }},
      {"GifClaims60000Square", "huge.gif", [] { return GifWithSize(kHuge, kHuge); }},
  };
}

}  // namespace pennon::test
