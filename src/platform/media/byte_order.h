// Numbers stored in file headers, read a byte at a time so that neither the host's byte order
// nor the alignment of the bytes matters. The caller has checked that the bytes are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pennon {

// The unsigned number in `length` bytes (at most 4) at `at`, least significant byte first.
inline std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The same, most significant byte first.
inline std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

}  // namespace pennon
