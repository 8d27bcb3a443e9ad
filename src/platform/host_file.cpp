#include "platform/host_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace pennon {

std::optional<std::string> ReadHostFile(const std::string& hostPath) {
  // A folder opens, and its end may lie at the largest offset there is.
  std::error_code error;
  if (!std::filesystem::is_regular_file(hostPath, error)) return std::nullopt;
  std::ifstream in(hostPath, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string content(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(content.data(), size);
  content.resize(static_cast<std::size_t>(in.gcount()));
  return content;
}

}  // namespace pennon
