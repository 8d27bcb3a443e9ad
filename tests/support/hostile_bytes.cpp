/*
 * Makes and patches the raw bytes that the broken media files are built from. GIF data is written
 * here byte by byte, while BMP and AVI data come from the media writer. The patching helpers
 * overwrite numbers in place and never change a file's length, so offsets worked out beforehand
 * stay valid. The last two functions form a file's path as the program under test names it and put
 * the bytes on disc.
 */
#include "hostile_bytes.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "media_writer.h"

namespace pennon::test {
namespace {

// Packs codes of `width` bits, least significant bit first, as GIF's LZW stream wants them.
class BitWriter {
 public:
  void Put(unsigned code, int width) {
    for (int bit = 0; bit < width; ++bit) {
      // A new byte starts when the last one is full, so a code may straddle two bytes: the
      // three-bit codes 4, 0, 4 give 0x04, then 0x01.
      if (used_ == 0) bytes_.push_back(0);
      if ((code >> bit) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (1 << used_));
      used_ = (used_ + 1) % 8;
    }
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  // The next free bit of the last byte, 0 to 7; 0 means that the next bit needs a new byte.
  int used_ = 0;
};

// The checksum of a PNG chunk (ISO 3309 CRC-32) over its type and data.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    // Without the cast, a byte above 0x7F could be sign-extended and disturb the upper 24 bits.
    crc ^= static_cast<unsigned char>(c);
    // The subtraction gives all ones if the lowest bit is set and zero if not, so the polynomial
    // is applied only when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

// The sizes must not be zero. Integer division keeps the values below 255: at x = 63 of 64, red is
// 251.
media::Rgb Gradient(int x, int y, int width, int height) {
  return {static_cast<std::uint8_t>(255 * x / width), static_cast<std::uint8_t>(255 * y / height),
          128};
}

std::string Gif(int width, int height) {
  constexpr int kMinCodeSize = 2;  // four colours
  constexpr unsigned kClear = 4, kEnd = 5;
  constexpr int kCodeWidth = kMinCodeSize + 1;
  std::string out = "GIF89a";
  auto put16 = [&out](int value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
  };
  put16(width);
  put16(height);
  // Explicit lengths keep the zero bytes. Other code patches this header at fixed offsets, so its
  // layout must not shift.
  out += std::string("\x91\0\0", 3);  // global table of 4 colours; background 0; no aspect
  out += std::string("\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF", 12);  // black, red, green, blue
  out.push_back(',');                                        // image descriptor
  put16(0);
  put16(0);
  put16(width);
  put16(height);
  out.push_back('\0');  // no local table, not interlaced
  out.push_back(static_cast<char>(kMinCodeSize));
  BitWriter codes;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A clear code before each pixel empties the decoder's table, so codes never grow beyond
      // three bits and no compression is needed.
      codes.Put(kClear, kCodeWidth);
      // Tiles of 8 x 8 pixels in diagonal bands: x = 16, y = 8 gives (2 + 1) % 4 = 3, blue.
      codes.Put(static_cast<unsigned>((x / 8 + y / 8) % 4), kCodeWidth);
    }
  }
  codes.Put(kEnd, kCodeWidth);
  const std::string& data = codes.bytes();
  // GIF data comes in blocks led by a one-byte count, hence at most 255 bytes each.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::string block = data.substr(at, 255);
    out.push_back(static_cast<char>(block.size()));
    out += block;
  }
  out.push_back('\0');  // end of the image data
  out.push_back(';');   // trailer
  return out;
}

std::string Bmp(int width, int height) {
  return media::bmp(width, height, [=](int x, int y) { return Gradient(x, y, width, height); });
}

std::string Avi(int width, int height, int frames) {
  media::AviSpec movie;
  movie.width = width;
  movie.height = height;
  movie.frames = frames;
  movie.fps = 25;
  movie.audio = media::AviAudio{};
  return media::avi(movie);
}

// `length` is at most 4, as a shift by 32 bits or more is undefined. at() throws if the field runs
// past the end.
void PutLittleAt(std::string& bytes, std::size_t pos, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes.at(pos + i) = static_cast<char>(value >> (8 * i));
}

// Highest byte first: 60000 in two bytes is EA 60.
void PutBigAt(std::string& bytes, std::size_t pos, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) {
    bytes.at(pos + i) = static_cast<char>(value >> (8 * (length - 1 - i)));
  }
}

std::uint32_t LittleAt(const std::string& bytes, std::size_t pos) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(pos + i));
  return value;
}

std::size_t Offset(const std::string& bytes, std::string_view what) {
  const std::size_t at = bytes.find(what);
  // Throwing here keeps callers from adding to npos, which would wrap round to a small offset.
  if (at == std::string::npos) throw std::logic_error("no " + std::string(what) + " in the file");
  return at;
}

std::string PngWithSize(std::string png, std::uint32_t width, std::uint32_t height) {
  // Signature (8), then the IHDR chunk: length, type, width, height, five more bytes, checksum.
  const std::size_t type = Offset(png, "IHDR");
  PutBigAt(png, type + 4, width, 4);
  PutBigAt(png, type + 8, height, 4);
  // Computed last, over the type and 13 data bytes with the new sizes in them, so that a decoder
  // cannot reject the file for its checksum before it looks at the size.
  PutBigAt(png, type + 17, Crc32(std::string_view(png).substr(type, 17)), 4);
  return png;
}

std::string AuthoredPath(const std::string& folder, const std::string& file) {
  std::string path = "D:\\" + folder + "\\" + file;
  // toupper is undefined for negative values, hence the cast to unsigned char. "pics" and
  // "whole.bmp" give D:\PICS\WHOLE.BMP.
  for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return path;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode, because text mode on Windows would write each 0x0A byte as two.
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pennon::test
