// MD5 of a file's content, as md5sum and xorriso's recorded checksums give it: the checksum list
// a medium carries is written and read with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// The MD5 digest of `data` in lower-case hexadecimal (32 characters).
std::string Md5Hex(std::string_view data);

// The MD5 digest of the file's content in lower-case hexadecimal; nothing when it cannot be read
// to its end.
std::optional<std::string> Md5OfFile(const std::filesystem::path& path);

}  // namespace pennon
