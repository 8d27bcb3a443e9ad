// Character-wise text operations on UTF-8: every count is of Unicode code points, from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pennon {

std::size_t CharCount(std::string_view text);
// The first n characters.
std::string LeftChars(std::string_view text, std::size_t n);
// The last n characters.
std::string RightChars(std::string_view text, std::size_t n);
// From character `start` (counted from 1) to the end; empty when start is past the end.
std::string MidChars(std::string_view text, std::size_t start);

// The text with ASCII letters in lower case.
std::string AsciiLower(std::string_view text);

}  // namespace pennon
