// Writing code points as UTF-8, for the decoders of the text encodings menu files are saved in,
// and reading the first code point of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends one code point; a surrogate or a value beyond U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

// The code point that UTF-8 text starts with and the number of bytes it takes; U+FFFD and one
// byte where the text does not start with a whole UTF-8 sequence. The text must not be empty.
char32_t FirstCodePoint(std::string_view text, std::size_t& length);

// UTF-16 code units as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

}  // namespace pennon
