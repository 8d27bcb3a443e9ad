// The top menu's title, which names the medium when no label is given.
#pragma once

#include <optional>
#include <string>

namespace pennon {

// The value of the last Title= of menu file `name` in `folder`, read as the program reads it;
// nothing when the file has none or cannot be read.
std::optional<std::string> MenuTitle(const std::string& folder, const std::string& name);

}  // namespace pennon
