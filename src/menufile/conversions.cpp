#include "menufile/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime_error.h"

namespace pennon {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  text = SkipLeadingBlanks(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal number at the start of a text: an optional sign, digits, optionally a point and
// digits, and an exponent (E or D, an optional sign, digits) when digits follow its letter.
struct DecimalNumber {
  std::size_t length = 0;  // characters taken; 0 when the text does not begin with a number
  double value = 0;
  bool overflow = false;  // beyond the range of a double
};

DecimalNumber ScanDecimal(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t mantissaStart = i;

  // The decimal exponent of the leading significant digit, to tell a number too large for a
  // double from one too small.
  long significantIntegerDigits = 0;
  long leadingFractionZeros = 0;
  bool nonZero = false;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    if (text[i] != '0') nonZero = true;
    if (nonZero) ++significantIntegerDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
      if (text[i] != '0') nonZero = true;
      if (!nonZero) ++leadingFractionZeros;
    }
  }
  if (digits == 0) return {};
  const std::size_t mantissaEnd = i;

  long exponent = 0;
  if (i < text.size() && IsExponentLetter(text[i])) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      constexpr long kExponentCap = 1'000'000;  // far beyond any double, safe from overflow
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }

  DecimalNumber number;
  number.length = i;
  std::string normal(text.substr(mantissaStart, mantissaEnd - mantissaStart));
  normal += 'e';
  normal += std::to_string(exponent);
  double magnitude = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    const long leadingExponent =
        (significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros) +
        exponent;
    number.overflow = leadingExponent > 0;
    magnitude = number.overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  number.value = negative && magnitude != 0 ? -magnitude : magnitude;
  return number;
}

// A number written "&H" (hexadecimal) or "&O" (octal) at the start of a text. Digits that fit
// in 32 bits are a 32-bit two's-complement pattern, so "&HFFFFFFFF" is -1.
struct RadixNumber {
  std::size_t length = 0;  // characters taken, the prefix included; 0 when there is none
  int base = 0;
  bool fits32 = false;
  double value = 0;  // the pattern's signed value, or the digits' plain value when too long
};

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

RadixNumber ScanRadix(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return {};
  RadixNumber number;
  if (text[1] == 'H' || text[1] == 'h') {
    number.base = 16;
  } else if (text[1] == 'O' || text[1] == 'o') {
    number.base = 8;
  } else {
    return {};
  }
  std::size_t i = 2;
  double value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= number.base) break;
    value = value * number.base + digit;
  }
  if (i == 2) return {};
  number.length = i;
  number.fits32 = value <= std::numeric_limits<std::uint32_t>::max();
  number.value =
      number.fits32 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(value)) : value;
  return number;
}

// The strict grammar shared by both conversions: the whole text, blanks around it aside, is one
// decimal or &H number.
double StrictValue(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  const RadixNumber radix = ScanRadix(trimmed);
  if (radix.length > 0) {
    if (radix.base != 16 || radix.length != trimmed.size()) {
      throw RuntimeError::TypeMismatch(std::string(text));
    }
    if (!radix.fits32) throw RuntimeError::Overflow(std::string(text));
    return radix.value;
  }
  const DecimalNumber decimal = ScanDecimal(trimmed);
  if (decimal.length == 0 || decimal.length != trimmed.size()) {
    throw RuntimeError::TypeMismatch(std::string(text));
  }
  if (decimal.overflow) throw RuntimeError::Overflow(std::string(text));
  return decimal.value;
}

}  // namespace

double Val(std::string_view text) {
  text = SkipLeadingBlanks(text);
  const RadixNumber radix = ScanRadix(text);
  if (radix.length > 0) return radix.value;
  return ScanDecimal(text).value;
}

std::int32_t ToLongStrict(std::string_view text) {
  // The default rounding mode rounds halves to even.
  const double rounded = std::nearbyint(StrictValue(text));
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    throw RuntimeError::Overflow(std::string(text));
  }
  return static_cast<std::int32_t>(rounded);
}

double ToDoubleStrict(std::string_view text) {
  return StrictValue(text);
}

}  // namespace pennon
