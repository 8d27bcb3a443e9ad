// Little-endian fields and RIFF chunks, appended to a byte string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pennon::media::detail {

inline void put_u16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

inline void put_u32(std::string& out, std::uint32_t v) {
  put_u16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put_u16(out, static_cast<std::uint16_t>(v >> 16));
}

inline void put_fourcc(std::string& out, std::string_view fourcc) {
  out.append(fourcc, 0, 4);
}

// A chunk: id, size, body and a pad byte when the body's size is odd.
inline void put_chunk(std::string& out, std::string_view id, std::string_view body) {
  put_fourcc(out, id);
  put_u32(out, static_cast<std::uint32_t>(body.size()));
  out.append(body);
  if (body.size() % 2 != 0) out.push_back('\0');
}

// A "RIFF" or "LIST" chunk of the given form type.
inline std::string riff_list(std::string_view id, std::string_view type, std::string_view body) {
  std::string out;
  put_fourcc(out, id);
  put_u32(out, static_cast<std::uint32_t>(body.size() + 4));
  put_fourcc(out, type);
  out.append(body);
  return out;
}

}  // namespace pennon::media::detail
