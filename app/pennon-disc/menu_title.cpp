#include "menu_title.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "disc_files.h"
#include "language_variant_check.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "menufile/utf8_text.h"
#include "platform/runtime_error.h"

namespace pennon {

std::optional<std::string> MenuTitle(const std::string& folder, const std::string& name) {
  DiscRunTime disc(folder, folder);
  std::optional<std::string> title;
  try {
    ReadMenuFile(disc, name, [&](std::string_view item) {
      const std::optional<KeyMatch> m = MatchKey(item);
      if (m && !m->isButton && m->windowKey == WindowKey::Title) title = m->value;
    });
  } catch (const RuntimeError&) {
    // A file the program could not read to its end names the medium as far as it was read.
  }
  return title;
}

std::map<std::string, std::string> VariantTitles(const std::string& folder,
                                                 const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::string stem = name.substr(0, dot), extension = name.substr(dot);
  std::map<std::string, std::string> titles;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    const std::string prefix = AsciiLower(stem + "."), folded = AsciiLower(file);
    if (file.size() <= prefix.size() + extension.size() || !folded.starts_with(prefix) ||
        !folded.ends_with(AsciiLower(extension))) {
      continue;
    }
    const std::string tag =
        file.substr(prefix.size(), file.size() - prefix.size() - extension.size());
    if (!IsLanguageTag(tag)) continue;
    // A region is the second subtag of two letters; a script or other subtags name no locale of
    // their own, and the language alone stands for them.
    const std::size_t dash = tag.find('-');
    std::string locale = AsciiLower(tag.substr(0, dash));
    const std::string second =
        dash == std::string::npos ? "" : tag.substr(dash + 1, tag.find('-', dash + 1) - dash - 1);
    if (second.size() == 2) {
      locale += '_';
      for (const char c : second)
        locale += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (const std::optional<std::string> title = MenuTitle(folder, file)) titles[locale] = *title;
  }
  return titles;
}

}  // namespace pennon
