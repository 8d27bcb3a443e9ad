#include "checker_text.h"

#include <cctype>

#include "menufile/utf8_text.h"

namespace pennon {

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 48;
  const std::string shown =
      CharCount(text) > kShown ? LeftChars(text, kShown) + "..." : std::string(text);
  return "'" + shown + "'";
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace pennon
