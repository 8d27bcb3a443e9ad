// Small text helpers of pennon-check's messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menufile/utf8_text.h"  // AsciiLower, which the checker's texts use throughout

namespace pennon {

// "'text'", cut after 48 characters with "..." added.
std::string Quoted(std::string_view text);

// "button 1", "buttons 1, 3 and the exit button", "the exit button": buttons numbered 1 to 13 in
// rising order, at least one.
std::string ButtonList(const std::vector<int>& buttons);

}  // namespace pennon
