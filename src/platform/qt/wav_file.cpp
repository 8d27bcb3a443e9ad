#include "platform/qt/wav_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace pennon {

std::optional<WavSound> LoadWavFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxWavFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return DecodeWav(bytes);
}

}  // namespace pennon
