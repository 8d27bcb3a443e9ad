#include "riff.h"

#include <stdexcept>

namespace pennon::media::testing {
namespace {

bool is_list(std::string_view id) {
  return id == "RIFF" || id == "LIST";
}

RiffChunk parse_chunk(std::string_view file, std::size_t& pos, std::size_t end) {
  if (end - pos < 8) throw std::runtime_error("chunk header runs past its parent");
  RiffChunk c;
  c.id = std::string(file.substr(pos, 4));
  const std::size_t size = u32_at(file, pos + 4);
  const std::size_t body = pos + 8;
  if (size > end - body) throw std::runtime_error("chunk '" + c.id + "' runs past its parent");
  if (is_list(c.id)) {
    if (size < 4) throw std::runtime_error("list without a form type");
    c.type = std::string(file.substr(body, 4));
    for (std::size_t child = body + 4; child < body + size;)
      c.children.push_back(parse_chunk(file, child, body + size));
    c.data_offset = body + 4;
    c.data = file.substr(body + 4, size - 4);
  } else {
    c.data_offset = body;
    c.data = file.substr(body, size);
  }
  pos = body + size + size % 2;
  if (pos > end) throw std::runtime_error("pad byte of '" + c.id + "' runs past its parent");
  return c;
}

}  // namespace

std::vector<const RiffChunk*> RiffChunk::all(std::string_view id_or_type) const {
  std::vector<const RiffChunk*> out;
  for (const RiffChunk& c : children)
    if ((is_list(c.id) ? c.type : c.id) == id_or_type) out.push_back(&c);
  return out;
}

const RiffChunk& RiffChunk::one(std::string_view id_or_type) const {
  const auto found = all(id_or_type);
  if (found.size() != 1)
    throw std::runtime_error("expected one '" + std::string(id_or_type) + "' in '" + id +
                             "', found " + std::to_string(found.size()));
  return *found.front();
}

RiffChunk parse_riff(std::string_view file) {
  std::size_t pos = 0;
  RiffChunk top = parse_chunk(file, pos, file.size());
  if (top.id != "RIFF") throw std::runtime_error("file does not start with RIFF");
  if (pos != file.size()) throw std::runtime_error("bytes after the RIFF chunk");
  return top;
}

std::uint16_t u16_at(std::string_view bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) throw std::out_of_range("u16 past the end");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

std::uint32_t u32_at(std::string_view bytes, std::size_t offset) {
  return u16_at(bytes, offset) | static_cast<std::uint32_t>(u16_at(bytes, offset + 2)) << 16;
}

std::int32_t i32_at(std::string_view bytes, std::size_t offset) {
  return static_cast<std::int32_t>(u32_at(bytes, offset));
}

}  // namespace pennon::media::testing
