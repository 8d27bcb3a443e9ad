// The MS Video-1 decoder: each kind of block, where its pixels land, skips over the previous
// picture, and data that ends early.
#include "platform/media/msvideo1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pennon {
namespace {

constexpr std::uint16_t kRed = 0x7C00, kGreen = 0x03E0, kBlue = 0x001F, kWhite = 0x7FFF;
constexpr std::uint32_t kRedPixel = 0xFFFF0000u, kGreenPixel = 0xFF00FF00u,
                        kBluePixel = 0xFF0000FFu, kWhitePixel = 0xFFFFFFFFu,
                        kBlackPixel = 0xFF000000u;

std::string Word(std::uint16_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A block of one colour: the colour with its top bit set.
std::string OneColour(std::uint16_t colour) {
  return Word(colour | 0x8000);
}

// A block of two colours: a set flag picks `set`, bit 0 the bottom row's left pixel.
std::string TwoColours(std::uint16_t flags, std::uint16_t set, std::uint16_t clear) {
  return Word(flags) + Word(set) + Word(clear);
}

std::string Skip(int blocks) {
  return Word(static_cast<std::uint16_t>(0x8400 + blocks));
}

std::uint32_t At(const MsVideo1Decoder& decoder, int x, int y) {
  return decoder.pixels()[static_cast<std::size_t>(y) * decoder.width() + x];
}

TEST(MsVideo1, SizesOutsideTheLimitsAreRefused) {
  for (const auto& [width, height] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-4, 4},
                                      std::pair{MsVideo1Decoder::kMaxSide + 1, 4}}) {
    EXPECT_FALSE(MsVideo1Decoder::Create(width, height).has_value()) << width << "x" << height;
  }
  EXPECT_TRUE(MsVideo1Decoder::Create(MsVideo1Decoder::kMaxSide, 4).has_value());
}

// Blocks run left to right from the bottom row of blocks up.
TEST(MsVideo1, OneColourBlocksFillFromTheBottomLeft) {
  auto decoder = MsVideo1Decoder::Create(8, 8);
  ASSERT_TRUE(decoder);
  decoder->Decode(OneColour(kRed) + OneColour(kGreen) + OneColour(kBlue) + OneColour(kWhite));
  EXPECT_EQ(At(*decoder, 0, 7), kRedPixel);
  EXPECT_EQ(At(*decoder, 3, 4), kRedPixel);
  EXPECT_EQ(At(*decoder, 4, 7), kGreenPixel);
  EXPECT_EQ(At(*decoder, 0, 0), kBluePixel);
  EXPECT_EQ(At(*decoder, 7, 3), kWhitePixel);
}

// Flags from the lowest bit: the bottom row left to right, then the rows above it.
TEST(MsVideo1, TwoColourBlocksFollowTheirFlags) {
  auto decoder = MsVideo1Decoder::Create(4, 4);
  ASSERT_TRUE(decoder);
  const std::uint16_t flags = 0x0001 | 0x0002 << 4 | 0x8000 >> 1;  // pixels (0,3) (1,2) (2,0)
  decoder->Decode(TwoColours(flags & 0x7FFF, kRed, kBlue));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool set = (x == 0 && y == 3) || (x == 1 && y == 2) || (x == 2 && y == 0);
      EXPECT_EQ(At(*decoder, x, y), set ? kRedPixel : kBluePixel) << x << "," << y;
    }
  }
}

// A first colour with its top bit set gives each quarter of the block a pair of its own.
TEST(MsVideo1, EightColourBlocksColourEachQuarter) {
  auto decoder = MsVideo1Decoder::Create(4, 4);
  ASSERT_TRUE(decoder);
  // All flags set: every pixel takes the first colour of its quarter's pair.
  decoder->Decode(Word(0x7FFF) + Word(kRed | 0x8000) + Word(0) + Word(kGreen) + Word(0) +
                  Word(kBlue) + Word(0) + Word(kWhite) + Word(0));
  EXPECT_EQ(At(*decoder, 0, 3), kRedPixel);    // bottom left
  EXPECT_EQ(At(*decoder, 3, 2), kGreenPixel);  // bottom right
  EXPECT_EQ(At(*decoder, 1, 1), kBluePixel);   // top left
  EXPECT_EQ(At(*decoder, 2, 0), kWhitePixel);  // top right
  // Flag 15 (top row's right pixel) is clear: the second colour of its pair.
  EXPECT_EQ(At(*decoder, 3, 0), kBlackPixel);
}

TEST(MsVideo1, SkippedBlocksKeepThePreviousPicture) {
  auto decoder = MsVideo1Decoder::Create(12, 4);
  ASSERT_TRUE(decoder);
  decoder->Decode(OneColour(kRed) + OneColour(kRed) + OneColour(kRed));
  decoder->Decode(Skip(2) + OneColour(kBlue));
  EXPECT_EQ(At(*decoder, 0, 0), kRedPixel);
  EXPECT_EQ(At(*decoder, 7, 3), kRedPixel);
  EXPECT_EQ(At(*decoder, 8, 0), kBluePixel);
}

// Data cut anywhere, even inside a block's colours, changes only the blocks it holds whole.
TEST(MsVideo1, DataThatEndsEarlyLeavesTheRestAsItWas) {
  const std::string whole = OneColour(kGreen) + TwoColours(0x00FF, kRed, kBlue);
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    auto decoder = MsVideo1Decoder::Create(8, 4);
    ASSERT_TRUE(decoder);
    decoder->Decode(whole.substr(0, cut));
    EXPECT_EQ(At(*decoder, 0, 0), cut >= 2 ? kGreenPixel : kBlackPixel) << cut;
    EXPECT_EQ(At(*decoder, 4, 3), kBlackPixel) << cut;
  }
}

}  // namespace
}  // namespace pennon
