/*
 * Builds a PNG file in memory without a compression library. Pixel rows are gathered into one
 * string, wrapped as an uncompressed zlib stream and placed in a chunk between the header and the
 * end mark. Two checksums are involved: Adler-32 over the raw rows inside the stream, CRC-32 over
 * each chunk.
 */
#include "png_image.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace pennon {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
  // The table is built once, on the first call: each entry is the CRC remainder of one byte value,
  // lowest bit first.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char b : bytes) crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(const std::string& bytes) {
  std::uint32_t a = 1, b = 0;
  for (const char c : bytes) {
    // Reduced at every byte, so neither sum can overflow. The single byte "a" (97) makes both 98,
    // giving 0x00620062.
    a = (a + static_cast<unsigned char>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC also covers the four letters of the type.
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  out += typed;
  AppendBigEndian(out, Crc32(typed));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
std::string StoredZlib(const std::string& raw) {
  constexpr std::size_t kBlock = 65535;
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // Runs at least once, so that even empty input gets the final block a stream must have.
  do {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    // Each block repeats its length inverted: 18 bytes give 12 00 ED FF in hexadecimal.
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(raw, at, length);
    at += length;
  } while (at < raw.size());
  AppendBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

// rgba must hold at least size * size * 4 bytes, which is not checked here.
std::string EncodePng(int size, const std::vector<std::uint8_t>& rgba) {
  const auto side = static_cast<std::uint32_t>(size);
  std::string header;
  AppendBigEndian(header, side);
  AppendBigEndian(header, side);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  // Each row begins with its filter type, 0: the bytes as they are.
  std::string raw;
  const std::size_t row = static_cast<std::size_t>(side) * 4;
  for (std::size_t y = 0; y < side; ++y) {
    raw += '\0';
    // A picture 128 pixels wide gives 128 * 513 = 65664 bytes, stored as blocks of 65535 and 129.
    raw.append(reinterpret_cast<const char*>(rgba.data() + y * row), row);
  }
  std::string out = "\x89PNG\r\n\x1A\n";
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", StoredZlib(raw));
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace pennon
