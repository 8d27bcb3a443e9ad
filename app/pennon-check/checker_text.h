// Small text helpers of pennon-check's messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pennon {

// "'text'", cut after 48 characters with "..." added.
std::string Quoted(std::string_view text);

// "button 1", "buttons 1, 3 and the exit button", "the exit button": buttons numbered 1 to 13 in
// rising order, at least one.
std::string ButtonList(const std::vector<int>& buttons);

// The text with ASCII letters in lower case.
std::string AsciiLower(std::string_view text);

}  // namespace pennon
