// A decoder of Microsoft Video 1 ("CRAM", "MSVC") pictures in their 16-bit form, the codec of the
// movies that Windows' own player and every disc-making tool write. Decoded here, the movie device
// needs no general codec library for the most common intro movie.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pennon {

class MsVideo1Decoder {
 public:
  // Pictures larger than this are refused rather than allocated.
  static constexpr int kMaxSide = 4096;

  // A decoder of pictures of this size, or none when the size is empty or too large.
  static std::optional<MsVideo1Decoder> Create(int width, int height);

  // Decodes one encoded picture over the previous one (blocks it skips keep their pixels). Data
  // that ends early leaves the rest of the picture as it was.
  void Decode(std::string_view data);

  int width() const { return width_; }
  int height() const { return height_; }
  // The picture, top row first, each pixel as 0xFFRRGGBB.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

 private:
  MsVideo1Decoder(int width, int height);
  void FillBlock(int blockX, int blockY, const std::uint16_t* colours, unsigned flags, bool quads);

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace pennon
