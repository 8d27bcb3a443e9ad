/*
 * Reads and overwrites one fixed field of an ISO image in place. Both public functions first walk
 * the volume descriptors, one per sector, to find the Joliet one, then seek to the id inside it.
 * The id is 16 big-endian 16-bit units, so neither the image's size nor any other byte changes.
 */
#include "joliet_volume.h"

#include <array>
#include <fstream>
#include <optional>

namespace pennon {
namespace {

constexpr std::streamoff kSector = 2048;
constexpr std::streamoff kFirstDescriptor = 16;  // the system area comes before
constexpr std::streamoff kVolumeIdOffset = 40;
constexpr std::size_t kVolumeIdUnits = 16;  // 32 bytes of UCS-2, big-endian

// Where the Joliet volume descriptor starts: a supplementary descriptor (type 2) whose escape
// sequence names UCS-2 level 1, 2 or 3. Descriptors follow each other up to the terminator.
std::optional<std::streamoff> FindJolietDescriptor(std::istream& in) {
  // Looks at sectors 16 to 79 at most, so an image without a terminator cannot keep the search
  // going.
  for (std::streamoff sector = kFirstDescriptor; sector < kFirstDescriptor + 64; ++sector) {
    // Just long enough to reach the escape sequence, which fills bytes 88 to 90.
    std::array<char, 91> head{};
    in.seekg(sector * kSector);
    // A file that could not be opened ends here too, as its reads fail.
    if (!in.read(head.data(), head.size())) return std::nullopt;
    if (std::string_view(head.data() + 1, 5) != "CD001") return std::nullopt;
    const auto type = static_cast<unsigned char>(head[0]);
    if (type == 255) return std::nullopt;
    const std::string_view escape(head.data() + 88, 3);
    if (type == 2 && (escape == "%/@" || escape == "%/C" || escape == "%/E")) {
      return sector * kSector;
    }
  }
  return std::nullopt;
}

}  // namespace

bool WriteJolietVolumeId(const std::filesystem::path& image, std::u16string_view id) {
  std::fstream file(image, std::ios::binary | std::ios::in | std::ios::out);
  const std::optional<std::streamoff> at = FindJolietDescriptor(file);
  if (!at) return false;
  std::array<char, kVolumeIdUnits * 2> field{};
  for (std::size_t i = 0; i < kVolumeIdUnits; ++i) {
    // A shorter id is filled up with blanks, which overwrites all of the old one; units past the
    // sixteenth are dropped.
    const char16_t unit = i < id.size() ? id[i] : u' ';
    field[2 * i] = static_cast<char>(unit >> 8);
    field[2 * i + 1] = static_cast<char>(unit & 0xFF);
  }
  // For a descriptor in sector 17 this is byte 17 * 2048 + 40 = 34856. The seek is also what lets
  // a write follow the reads on the same stream.
  file.seekp(*at + kVolumeIdOffset);
  file.write(field.data(), field.size());
  // Flushed here so that a write error shows in the result and not unnoticed in the destructor.
  return static_cast<bool>(file.flush());
}

std::u16string ReadJolietVolumeId(const std::filesystem::path& image) {
  std::ifstream file(image, std::ios::binary);
  const std::optional<std::streamoff> at = FindJolietDescriptor(file);
  if (!at) return {};
  std::array<char, kVolumeIdUnits * 2> field{};
  file.seekg(*at + kVolumeIdOffset);
  if (!file.read(field.data(), field.size())) return {};
  std::u16string id;
  for (std::size_t i = 0; i < kVolumeIdUnits; ++i) {
    // Through unsigned char, or a byte from 0x80 up would be sign-extended and spoil the upper
    // bits.
    id += static_cast<char16_t>((static_cast<unsigned char>(field[2 * i]) << 8) |
                                static_cast<unsigned char>(field[2 * i + 1]));
  }
  while (!id.empty() && id.back() == u' ') id.pop_back();
  return id;
}

}  // namespace pennon
