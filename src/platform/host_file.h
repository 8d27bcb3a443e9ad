// Reading a whole file of the host at once.
#pragma once

#include <optional>
#include <string>

namespace pennon {

// The file's content in one read of the size it has when opened; nothing when it is not a regular
// file (a folder, a device) or cannot be opened. A file that shrinks meanwhile yields what is left
// of it.
std::optional<std::string> ReadHostFile(const std::string& hostPath);

}  // namespace pennon
