#include "key_suggestion.h"

#include <algorithm>
#include <vector>

#include "checker_text.h"
#include "menufile/key_table.h"

namespace pennon {
namespace {

std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (int k = 0; k <= static_cast<int>(kLastWindowKey); ++k) {
    keys.emplace_back(WindowKeyText(static_cast<WindowKey>(k)));
  }
  for (int button = 1; button <= kButtonCount; ++button) {
    for (int f = 0; f <= static_cast<int>(kLastButtonField); ++f) {
      std::string key = ButtonKeyText(button, static_cast<ButtonField>(f));
      if (!key.empty()) keys.push_back(std::move(key));
    }
  }
  return keys;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> SuggestKey(std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view written = item.substr(0, equals + 1);
  static const std::vector<std::string> keys = AllKeys();
  for (const std::string& key : keys) {
    if (AsciiLower(key) == AsciiLower(written)) return key;
  }
  std::optional<std::string> best;
  std::size_t bestDistance = 3;
  for (const std::string& key : keys) {
    const std::size_t distance = EditDistance(written, key);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = key;
    }
  }
  return best;
}

}  // namespace pennon
