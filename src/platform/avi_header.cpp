#include "platform/avi_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace pennon {
namespace {

// The fields of an AVI file's main header ("avih": eight bytes of chunk header, then 32-bit
// fields); empty when the file is no AVI or its header is cut short.
constexpr std::size_t kMicrosecondsPerFrame = 0, kTotalFrames = 4, kWidth = 8, kHeight = 9;

std::optional<std::array<std::uint32_t, 10>> AviMainHeader(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ") {
    return std::nullopt;
  }
  const std::size_t at = bytes.find("avih");
  std::array<std::uint32_t, 10> fields{};
  if (at == std::string_view::npos || at + 8 + fields.size() * 4 > bytes.size()) {
    return std::nullopt;
  }
  for (std::size_t index = 0; index < fields.size(); ++index) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) {
      v = (v << 8) |
          static_cast<unsigned char>(bytes[at + 8 + index * 4 + static_cast<std::size_t>(b)]);
    }
    fields[index] = v;
  }
  return fields;
}

}  // namespace

std::optional<std::pair<int, int>> AviFrameSize(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header) return std::nullopt;
  const std::uint32_t w = (*header)[kWidth], h = (*header)[kHeight];
  if (w == 0 || h == 0 || w > 32768 || h > 32768) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::chrono::microseconds> AviDuration(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header) return std::nullopt;
  // Two 32-bit fields always fit their product in 64 unsigned bits; a duration beyond the
  // signed range is capped there.
  const std::uint64_t total =
      std::uint64_t{(*header)[kTotalFrames]} * (*header)[kMicrosecondsPerFrame];
  return std::chrono::microseconds(static_cast<std::int64_t>(
      std::min<std::uint64_t>(total, std::numeric_limits<std::int64_t>::max())));
}

}  // namespace pennon
