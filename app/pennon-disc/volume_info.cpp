/*
 * Builds the whole text in memory: the default name, then one line per locale in the map's order,
 * each name passed through KeyFileValue, and the icon's name as given.
 */
#include "volume_info.h"

namespace pennon {
namespace {

std::string KeyFileValue(std::string_view text) {
  std::string value;
  for (const char c : text) {
    // Unsigned, so that the bytes of UTF-8 letters are not negative and taken for controls.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      value += ' ';
    } else if (c == '\\') {
      value += "\\\\";
    } else {
      value += c;
    }
  }
  // Done last, so that a leading tab, a blank by now, is escaped too and this backslash is not
  // doubled.
  if (!value.empty() && value.front() == ' ') value.replace(0, 1, "\\s");
  return value;
}

}  // namespace

std::string XdgVolumeInfo(std::string_view name,
                          const std::map<std::string, std::string>& translated,
                          std::string_view iconFile) {
  std::string text = "[Volume Info]\nName=" + KeyFileValue(name) + "\n";
  for (const auto& [locale, localName] : translated) {
    text += "Name[" + locale + "]=" + KeyFileValue(localName) + "\n";
  }
  const std::string icon(iconFile);
  return text + "Icon=" + icon + "\nIconFile=" + icon + "\n";
}

}  // namespace pennon
