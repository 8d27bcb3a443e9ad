// Whole files read through the Windows file calls, paths as the core wrote them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pennon {

// The content of a regular file; nullopt when it is missing, a folder, cannot be read or holds
// more than `limit` bytes (then it is not read).
std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t limit = 0x7FFFFFFE);

struct FileStart {
  std::string bytes;  // the first bytes, fewer where the file is shorter
  std::uint64_t size = 0;
};

// The first `length` bytes of a regular file and its size; nullopt when it cannot be read.
std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t length);

}  // namespace pennon
