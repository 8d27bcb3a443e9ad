#include "platform/media/avi_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/media/byte_order.h"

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

// A movie written where the writer could not seek back (to a pipe) keeps all ones as the sizes of
// the file and of its movie list: the movie runs to the file's end, and the lengths in its
// headers are placeholders.
constexpr std::uint32_t kSizeUnknown = 0xFFFFFFFF;

bool WrittenToAPipe(std::string_view bytes) {
  return LittleEndianAt(bytes, 4, 4) == kSizeUnknown;
}

constexpr std::uint64_t kMaxMicroseconds = std::numeric_limits<std::int64_t>::max();

// The offsets in a stream header ("strh") after its eight bytes of chunk header.
constexpr std::size_t kStreamType = 0, kStreamScale = 20, kStreamRate = 24, kStreamLength = 32;

// The length of the longest stream whose header lies in the header list (before the movie
// list), in microseconds: its length in units of scale / rate seconds.
std::uint64_t LongestStream(std::string_view bytes) {
  const std::string_view headers = bytes.substr(0, bytes.find("movi"));
  std::uint64_t longest = 0;
  for (std::size_t at = headers.find("strh"); at != std::string_view::npos;
       at = headers.find("strh", at + 4)) {
    const std::size_t fields = at + 8;
    if (fields + kStreamLength + 4 > headers.size()) break;
    const std::uint64_t rate = LittleEndianAt(headers, fields + kStreamRate, 4);
    if (rate == 0) continue;
    // Length and scale hold 32 bits each, so their product fits; whole seconds beyond the
    // signed range of microseconds are capped there.
    const std::uint64_t units = std::uint64_t{LittleEndianAt(headers, fields + kStreamLength, 4)} *
                                LittleEndianAt(headers, fields + kStreamScale, 4);
    const std::uint64_t seconds = units / rate;
    const std::uint64_t micros = seconds > kMaxMicroseconds / 1000000
                                     ? kMaxMicroseconds
                                     : seconds * 1000000 + units % rate * 1000000 / rate;
    longest = std::max(longest, micros);
  }
  return longest;
}

bool StreamPlayable(std::string_view header) {
  if (header.size() < kStreamRate + 4) return false;
  const std::string_view type = header.substr(kStreamType, 4);
  return (type == "vids" || type == "auds" || type == "txts" || type == "mids") &&
         LittleEndianAt(header, kStreamScale, 4) != 0 &&
         LittleEndianAt(header, kStreamRate, 4) != 0;
}

// Walks the chunks from `at` to `end` of the head, into every list but the movie list: false
// at a stream header that cannot be played or a movie list beyond the file's end.
bool ChunksPlayable(std::string_view head, std::size_t at, std::size_t end,
                    std::uint64_t fileSize) {
  while (at + 8 <= end) {
    const std::string_view id = head.substr(at, 4);
    const std::uint64_t size = LittleEndianAt(head, at + 4, 4);
    const std::uint64_t next = at + 8 + size + (size & 1);
    if (id == "LIST" && at + 12 <= end) {
      if (head.substr(at + 8, 4) == "movi")
        return size == kSizeUnknown || at + 8 + size <= fileSize;
      if (!ChunksPlayable(head, at + 12,
                          static_cast<std::size_t>(std::min<std::uint64_t>(next, end)), fileSize)) {
        return false;
      }
    } else if (id == "strh" &&
               !StreamPlayable(head.substr(at + 8, std::min<std::uint64_t>(size, end - at - 8)))) {
      return false;
    }
    if (next > end) break;
    at = static_cast<std::size_t>(next);
  }
  return true;
}

}  // namespace

bool AviStreamsPlayable(std::string_view head, std::uint64_t fileSize) {
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "AVI ") return true;
  return ChunksPlayable(head, 12, head.size(), fileSize);
}

std::optional<std::pair<int, int>> AviFrameSize(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header) return std::nullopt;
  const std::uint32_t w = (*header)[kWidth], h = (*header)[kHeight];
  if (w == 0 || h == 0 || w > 32768 || h > 32768) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::chrono::microseconds> AviDuration(std::string_view bytes) {
  const auto header = AviMainHeader(bytes);
  if (!header || WrittenToAPipe(bytes)) return std::nullopt;
  // Two 32-bit fields always fit their product in 64 unsigned bits; a duration beyond the
  // signed range is capped there. A file without pictures (only sound) has no frame time in its
  // main header: its streams' own headers tell its length.
  std::uint64_t total = std::uint64_t{(*header)[kTotalFrames]} * (*header)[kMicrosecondsPerFrame];
  if (total == 0) total = LongestStream(bytes);
  return std::chrono::microseconds(
      static_cast<std::int64_t>(std::min<std::uint64_t>(total, kMaxMicroseconds)));
}

}  // namespace pennon
