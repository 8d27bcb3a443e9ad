// Hints for values that authors write the way other programs want them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// For a colour that is no number: how to write it, or empty when there is no better guess.
// "#FF0000" (red in the order red-green-blue) gives "; write 255: ..." with the order explained.
std::string ColourHint(std::string_view value);

// The title bar shows the first 30 characters of a Title= not beginning with the maker's name:
// what the author loses, or nothing when the title fits.
std::optional<std::string> TitleCutWarning(std::string_view value);

}  // namespace pennon
