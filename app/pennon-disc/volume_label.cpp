#include "volume_label.h"

#include <cstddef>
#include <vector>

#include "program_files.h"

namespace pennon {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code points of UTF-8 text; a byte that begins no valid sequence is U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1F
                    : length == 3 ? lead & 0x0F
                                  : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(valid ? code : kReplacement);
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

bool IsAsciiAlnum(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::u16string FromAscii(std::string_view text) {
  return {text.begin(), text.end()};
}

void AppendUtf16Le(std::string& out, char16_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string IsoVolumeId(std::string_view label) {
  constexpr std::size_t kMax = 32;
  std::string id;
  bool gap = false;
  for (const char32_t c : CodePoints(label)) {
    if (!IsAsciiAlnum(c)) {
      gap = true;
      continue;
    }
    if (gap && !id.empty()) id += '_';
    gap = false;
    id += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (id.size() > kMax) id.resize(kMax);
  while (!id.empty() && id.back() == '_') id.pop_back();
  return id.empty() ? "PENNON" : id;
}

std::u16string JolietVolumeId(std::string_view label) {
  constexpr std::size_t kMax = 16;
  constexpr std::u16string_view kForbidden = u"*/:;?\\";
  std::u16string id;
  for (const char32_t c : CodePoints(label)) {
    const bool usable = c >= 0x20 && c != 0x7F && c < 0x10000 && !(c >= 0xD800 && c < 0xE000) &&
                        kForbidden.find(static_cast<char16_t>(c)) == std::u16string_view::npos;
    if (id.empty() && c == ' ') continue;
    id += usable ? static_cast<char16_t>(c) : u'_';
  }
  if (id.size() > kMax) id.resize(kMax);
  while (!id.empty() && id.back() == u' ') id.pop_back();
  if (!id.empty()) return id;
  const std::string fallback = IsoVolumeId(label);
  return std::u16string(fallback.begin(), fallback.end()).substr(0, kMax);
}

std::string AutorunInf(std::string_view label, bool withAmd64) {
  std::u16string line;
  bool ascii = true;
  for (const char32_t c : CodePoints(label)) {
    const char32_t shown = c < 0x20 || c == 0x7F ? U' ' : c;
    ascii = ascii && shown < 0x80;
    if (shown < 0x10000) {
      line += static_cast<char16_t>(shown);
    } else {
      line += static_cast<char16_t>(0xD800 + ((shown - 0x10000) >> 10));
      line += static_cast<char16_t>(0xDC00 + ((shown - 0x10000) & 0x3FF));
    }
  }
  std::u16string text;
  const auto section = [&](std::u16string_view name, std::string_view program) {
    const std::u16string exe = FromAscii(program);
    text += u"[" + std::u16string(name) + u"]\r\nopen=" + exe + u"\r\nicon=" + exe + u"\r\nlabel=" +
            line + u"\r\naction=" + line + u"\r\n";
  };
  section(u"AutoRun", kWindowsProgram);
  if (withAmd64) section(u"AutoRun.Amd64", kWindows64Program);
  std::string out;
  if (ascii) {
    for (const char16_t unit : text) out += static_cast<char>(unit);
    return out;
  }
  AppendUtf16Le(out, 0xFEFF);
  for (const char16_t unit : text) AppendUtf16Le(out, unit);
  return out;
}

}  // namespace pennon
