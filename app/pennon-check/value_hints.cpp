/*
 * Turns values written in another program's manner into advice for the author. A colour is read as
 * six hex digits or as one of six names, converted to a single number and put into a ready
 * sentence. A title is measured against the caption limit and split into the part shown and the
 * part lost.
 */
#include "value_hints.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "checker_text.h"
#include "menufile/utf8_text.h"
#include "menufile/value_syntax.h"

namespace pennon {
namespace {

// Exactly six digits pass, so the result is at most 0xFFFFFF; a short form such as "F00" gives
// nothing.
std::optional<unsigned long> SixHexDigits(std::string_view digits) {
  if (digits.size() != 6) return std::nullopt;
  unsigned long value = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<unsigned long>(
                             std::isdigit(static_cast<unsigned char>(c))
                                 ? c - '0'
                                 : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  return value;
}

}  // namespace

std::string ColourHint(std::string_view value) {
  std::optional<unsigned long> bgr;
  std::string_view digits = value;
  if (digits.starts_with("#")) digits.remove_prefix(1);
  if (const std::optional<unsigned long> rgb = SixHexDigits(digits)) {
    // Swaps the outer bytes and leaves green in place: FF8000 becomes 0080FF, which is 33023.
    bgr = ((*rgb & 0xFF) << 16) | (*rgb & 0xFF00) | (*rgb >> 16);
  }
  static const std::array<std::pair<const char*, unsigned long>, 6> kNamed = {{{"black", 0},
                                                                               {"white", 16777215},
                                                                               {"red", 255},
                                                                               {"green", 65280},
                                                                               {"blue", 16711680},
                                                                               {"yellow", 65535}}};
  // No name here is also six hex digits, so this loop cannot override a number found above.
  for (const auto& [name, number] : kNamed) {
    if (AsciiLower(value) == name) bgr = number;
  }
  if (!bgr) return {};
  // Six digits and the closing null need seven bytes.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06lX", *bgr);
  return "; write " + std::to_string(*bgr) + " (or &H" + hex + ") for " + std::string(value) +
         ": a colour is one number whose bytes run blue, green, red, the other way round from "
         "#RRGGBB";
}

std::optional<std::string> TitleCutWarning(std::string_view value) {
  // The limit counts characters, not bytes, and a title of exactly that many passes.
  if (TitleStandsAsWritten(value) || CharCount(value) <= kTitleCaptionChars) return std::nullopt;
  return "the title bar shows the first " + std::to_string(kTitleCaptionChars) +
         " characters of the title, " + Quoted(LeftChars(value, kTitleCaptionChars)) + ", then \"" +
         std::string(kTitleCaptionSuffix) + "\"; " +
         Quoted(MidChars(value, kTitleCaptionChars + 1)) + " is cut off";
}

}  // namespace pennon
