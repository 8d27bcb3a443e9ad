#include "platform/media/msvideo1.h"

namespace pennon {
namespace {

// RGB 5-5-5 to 0xFFRRGGBB, each 5-bit channel widened to 8 bits.
std::uint32_t FromRgb555(std::uint16_t colour) {
  const auto widen = [](unsigned c) { return (c << 3) | (c >> 2); };
  return 0xFF000000u | widen((colour >> 10) & 0x1F) << 16 | widen((colour >> 5) & 0x1F) << 8 |
         widen(colour & 0x1F);
}

std::uint16_t Little16(std::string_view data, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                    static_cast<unsigned char>(data[at + 1]) << 8);
}

}  // namespace

std::optional<MsVideo1Decoder> MsVideo1Decoder::Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return MsVideo1Decoder(width, height);
}

MsVideo1Decoder::MsVideo1Decoder(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u) {}

// The picture is coded in blocks of 4 x 4 pixels, left to right in rows of blocks from the
// bottom up, each block's pixels from its bottom row up. Two bytes start a block: a skip of
// blocks (0x84xx to 0x87xx), one colour (top bit set), or 16 flags choosing between two colours
// that follow; when the first of those has its top bit set, each quarter of the block has its
// own pair, eight colours in all. Two zero bytes after the last block end the picture.
void MsVideo1Decoder::Decode(std::string_view data) {
  const int blocksWide = width_ / 4;
  const int blocksHigh = height_ / 4;
  std::size_t at = 0;
  int skip = 0;
  for (int blockY = blocksHigh - 1; blockY >= 0; --blockY) {
    for (int blockX = 0; blockX < blocksWide; ++blockX) {
      if (skip > 0) {
        --skip;
        continue;
      }
      if (at + 2 > data.size()) return;
      const auto a = static_cast<unsigned char>(data[at]);
      const auto b = static_cast<unsigned char>(data[at + 1]);
      at += 2;
      if ((b & 0xFC) == 0x84) {
        skip = ((b - 0x84) << 8) + a - 1;
      } else if (b < 0x80) {
        std::uint16_t colours[8];
        if (at + 4 > data.size()) return;
        colours[0] = Little16(data, at);
        colours[1] = Little16(data, at + 2);
        at += 4;
        const bool quads = (colours[0] & 0x8000) != 0;
        if (quads) {
          if (at + 12 > data.size()) return;
          for (int i = 2; i < 8; ++i, at += 2) colours[i] = Little16(data, at);
        }
        FillBlock(blockX, blockY, colours, static_cast<unsigned>(b << 8 | a), quads);
      } else {
        const auto colour = static_cast<std::uint16_t>(b << 8 | a);
        const std::uint16_t colours[2] = {colour, colour};
        FillBlock(blockX, blockY, colours, 0, false);
      }
    }
  }
}

// Flags are read from the lowest bit, pixel by pixel from the block's bottom row up; a clear
// flag picks the second colour of the pixel's pair. With quads, the pair is the quarter's own:
// colours 0-1 bottom left, 2-3 bottom right, 4-5 top left, 6-7 top right.
void MsVideo1Decoder::FillBlock(int blockX, int blockY, const std::uint16_t* colours,
                                unsigned flags, bool quads) {
  for (int row = 0; row < 4; ++row) {
    std::uint32_t* line =
        pixels_.data() + static_cast<std::size_t>(blockY * 4 + 3 - row) * width_ + blockX * 4;
    for (int column = 0; column < 4; ++column, flags >>= 1) {
      int index = static_cast<int>((flags & 1) ^ 1);
      if (quads) index += ((row & 2) << 1) + (column & 2);
      line[column] = FromRgb555(colours[index]);
    }
  }
}

}  // namespace pennon
