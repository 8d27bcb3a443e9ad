// Suggests the key an unrecognised entry probably meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// For an item such as "title=My Menu" or "CommandButon1.caption=Go": the known key that its text
// up to "=" equals ignoring letter case, or else the nearest one at most two edits away.
std::optional<std::string> SuggestKey(std::string_view item);

}  // namespace pennon
