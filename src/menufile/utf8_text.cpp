#include "menufile/utf8_text.h"

#include <cctype>

namespace pennon {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The number of bytes of the character that starts at `pos`. A lead byte announces its length;
// only continuation bytes that are really there are taken, so a malformed or cut sequence counts
// as one character and nothing is read past the end.
std::size_t CharLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t announced = 1;
  if (lead >= 0xF0 && lead < 0xF8) {
    announced = 4;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    announced = 3;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    announced = 2;
  }
  std::size_t length = 1;
  while (length < announced && pos + length < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[pos + length]))) {
    ++length;
  }
  return length;
}

// The byte offset after the first n characters (the text's size when it has fewer).
std::size_t OffsetOfChar(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) pos += CharLength(text, pos);
  return pos;
}

}  // namespace

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++count;
  return count;
}

std::string LeftChars(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, OffsetOfChar(text, n)));
}

std::string RightChars(std::string_view text, std::size_t n) {
  const std::size_t count = CharCount(text);
  if (n >= count) return std::string(text);
  return std::string(text.substr(OffsetOfChar(text, count - n)));
}

std::string MidChars(std::string_view text, std::size_t start) {
  if (start <= 1) return std::string(text);
  return std::string(text.substr(OffsetOfChar(text, start - 1)));
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace pennon
