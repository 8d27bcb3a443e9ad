// Whole files read through the Windows file calls, paths as the core wrote them.
#pragma once

#include <optional>
#include <string>

namespace pennon {

// The content of a regular file; nullopt when it is missing, a folder or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace pennon
