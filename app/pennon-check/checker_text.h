// Small text helpers of pennon-check's messages.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

// "'text'", cut after 48 characters with "..." added.
std::string Quoted(std::string_view text);

// The text with ASCII letters in lower case.
std::string AsciiLower(std::string_view text);

}  // namespace pennon
