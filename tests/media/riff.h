// A strict RIFF reader for checking what the media writers produce.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pennon::media::testing {

struct RiffChunk {
  std::string id;             // "RIFF", "LIST", "avih", ...
  std::string type;           // form type of a RIFF or LIST chunk, else empty
  std::string_view data;      // the body; for RIFF/LIST the part after the type
  std::size_t data_offset{};  // where `data` starts in the whole file
  std::vector<RiffChunk> children;

  // The children with this id (for RIFF/LIST children: this form type).
  std::vector<const RiffChunk*> all(std::string_view id_or_type) const;
  // The only child with this id or form type; fails the test when there is not exactly one.
  const RiffChunk& one(std::string_view id_or_type) const;
};

// Parses the whole file; throws std::runtime_error when a size runs past its parent or the
// file has bytes after the top chunk.
RiffChunk parse_riff(std::string_view file);

std::uint16_t u16_at(std::string_view bytes, std::size_t offset);
std::uint32_t u32_at(std::string_view bytes, std::size_t offset);
std::int32_t i32_at(std::string_view bytes, std::size_t offset);

}  // namespace pennon::media::testing
