/*
 * Computes MD5 digests of text in memory and of files read piece by piece. Bytes collect in a
 * 64-byte block, and each full block is mixed into four 32-bit state words. Finishing pads the
 * data through the same path and prints the state, so a hasher serves for one digest only.
 */
#include "md5.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace pennon {
namespace {

// The per-round shift amounts and the constants floor(abs(sin(i + 1)) * 2^32) of RFC 1321.
constexpr std::array<std::uint32_t, 64> kShift = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must lie between 1 and 31, as a shift by 32 is undefined; the shift table holds 4 to 23.
std::uint32_t RotateLeft(std::uint32_t x, std::uint32_t n) {
  return (x << n) | (x >> (32 - n));
}

class Md5 {
 public:
  // May be called with pieces of any size: a block left partly filled waits for the next call.
  void Add(std::string_view data) {
    length_ += data.size();
    for (const char c : data) {
      block_[filled_++] = static_cast<unsigned char>(c);
      if (filled_ == block_.size()) Compress();
    }
  }

  std::string Hex() {
    // Taken before the padding, because Add counts the padding bytes as well.
    const std::uint64_t bits = length_ * 8;
    // One 0x80 byte, then zeros up to byte 56, leave 8 bytes for the length. "abc" takes 52 zeros.
    // With 60 bytes in the block, 3 zeros complete it and 56 more go into the next.
    Add(std::string_view("\x80", 1));
    while (filled_ != 56) Add(std::string_view("\0", 1));
    std::string tail;
    // The length in bits, lowest byte first; the eighth byte fills the block and sets off the last
    // Compress.
    for (int i = 0; i < 8; ++i) tail += static_cast<char>((bits >> (8 * i)) & 0xFF);
    Add(tail);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : state_) {
      for (int i = 0; i < 4; ++i) {
        // Each word is printed from its lowest byte: 0x67452301 gives "01234567".
        const unsigned byte = (word >> (8 * i)) & 0xFF;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
      }
    }
    return hex;
  }

 private:
  void Compress() {
    std::array<std::uint32_t, 16> m{};
    for (std::size_t i = 0; i < 16; ++i) {
      // Words are little-endian whatever the machine. The top byte is widened first, since
      // shifting it by 24 as an int could reach the sign bit.
      m[i] = block_[4 * i] | (block_[4 * i + 1] << 8) | (block_[4 * i + 2] << 16) |
             (static_cast<std::uint32_t>(block_[4 * i + 3]) << 24);
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (std::uint32_t i = 0; i < 64; ++i) {
      // f mixes the three other words and g picks the message word. Each group of 16 steps reads
      // all 16 words in its own order: step 16 takes word 1, step 32 word 5, step 48 word 0.
      std::uint32_t f = 0, g = 0;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      const std::uint32_t next = d;
      d = c;
      c = b;
      // b still holds its old value here, and a is replaced only afterwards; the sums wrap modulo
      // 2^32 as MD5 requires.
      b += RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
      a = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    filled_ = 0;
  }

  std::array<std::uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::array<unsigned char, 64> block_{};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace

std::string Md5Hex(std::string_view data) {
  Md5 md5;
  md5.Add(data);
  return md5.Hex();
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Md5 md5;
  std::array<char, 65536> buffer{};
  // The last, short read sets the fail state but still delivers bytes, so gcount keeps the loop
  // going: 70000 bytes come as 65536 and 4464.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    md5.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  // Tells a read error from the ordinary end of the file, so that no digest of a part is returned.
  if (in.bad()) return std::nullopt;
  return md5.Hex();
}

}  // namespace pennon
