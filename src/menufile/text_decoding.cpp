#include "menufile/text_decoding.h"

#include <cstdlib>
#include <string_view>

#include "platform/text/code_page.h"
#include "platform/text/utf8_encode.h"

namespace pennon {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (InRange(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
      length = 3;
      if (lead == 0xE0) secondLow = 0xA0;
      if (lead == 0xED) secondHigh = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
      length = 4;
      if (lead == 0xF0) secondLow = 0x90;
      if (lead == 0xF4) secondHigh = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i < length) return false;
    if (!InRange(static_cast<unsigned char>(bytes[i + 1]), secondLow, secondHigh)) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!InRange(static_cast<unsigned char>(bytes[i + k]), 0x80, 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

// The code units after the byte-order mark; an odd byte at the end becomes U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  }
  std::string text = Utf8FromUtf16(units);
  if (bytes.size() % 2 != 0) AppendUtf8(text, kReplacementCharacter);
  return text;
}

}  // namespace

DecodedText DecodeMenuText(std::string bytes, int codePage) {
  const std::string_view view(bytes);
  const bool bigEndian = view.starts_with(kUtf16BeByteOrderMark);
  if (bigEndian || view.starts_with(kUtf16LeByteOrderMark)) {
    return {DecodeUtf16(view.substr(2), bigEndian),
            {bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian, true}};
  }
  if (IsValidUtf8(view)) {
    const bool mark = view.starts_with(kUtf8ByteOrderMark);
    if (mark) bytes.erase(0, kUtf8ByteOrderMark.size());
    return {std::move(bytes), {TextEncoding::Utf8, mark}};
  }
  if (std::optional<std::string> text = DecodeCodePage(view, codePage)) {
    return {std::move(*text), {TextEncoding::CodePage, false, codePage}};
  }
  return {*DecodeSingleByteCodePage(view, 1252), {TextEncoding::CodePage, false, 1252}};
}

int MenuCodePage() {
  if (const char* setting = std::getenv("PENNON_CODEPAGE")) {
    char* end = nullptr;
    const long page = std::strtol(setting, &end, 10);
    if (end != setting && *end == '\0' && page > 0 && page < 65536 &&
        IsMenuCodePage(static_cast<int>(page))) {
      return static_cast<int>(page);
    }
  }
  return HostAnsiCodePage();
}

std::string EncodingName(const ReadEncoding& how) {
  switch (how.encoding) {
    case TextEncoding::Utf8:
      return how.byteOrderMark ? "UTF-8 with byte-order mark" : "UTF-8";
    case TextEncoding::Utf16LittleEndian:
      return "UTF-16 LE";
    case TextEncoding::Utf16BigEndian:
      return "UTF-16 BE";
    case TextEncoding::CodePage:
      break;
  }
  const int page = how.codePage;
  return page >= 1250 && page <= 1258 ? "Windows-" + std::to_string(page)
                                      : "code page " + std::to_string(page);
}

}  // namespace pennon
