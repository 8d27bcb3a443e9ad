// The run time's numeric conversions of menu-file values.
#pragma once

#include <cstdint>
#include <string_view>

namespace pennon {

// The lenient conversion: the numeric prefix after leading blanks (a decimal number with an
// optional E or D exponent, or &H hexadecimal or &O octal), 0 when there is none. Never raises;
// a number beyond the range of a double gives an infinity.
double Val(std::string_view text);
// Strict conversion to a 32-bit integer: surrounding blanks, a sign, decimal (a fraction rounds
// half to even) or &H hexadecimal (up to 32 bits, read as a two's-complement pattern). Raises
// error 13 for a text that is not a number and 6 for one beyond 32 bits.
std::int32_t ToLongStrict(std::string_view text);
// Strict conversion to a floating-point number, with the same grammar; raises error 13 for a
// text that is not a number and 6 for one beyond the range of a double.
double ToDoubleStrict(std::string_view text);

}  // namespace pennon
