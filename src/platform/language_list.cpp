#include "platform/language_list.h"

#include <cstdlib>

namespace pennon {

std::string NormalizeLanguageTag(std::string_view tag) {
  const std::size_t end = tag.find_first_of(".@");
  std::string normal(tag.substr(0, end));
  for (char& c : normal) {
    if (c == '_') c = '-';
  }
  if (normal == "C" || normal == "POSIX") return {};
  return normal;
}

std::vector<std::string> ParseLanguageList(std::string_view list) {
  std::vector<std::string> tags;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find_first_of(":, \t", start);
    if (end == std::string_view::npos) end = list.size();
    std::string tag = NormalizeLanguageTag(list.substr(start, end - start));
    if (!tag.empty()) tags.push_back(std::move(tag));
    start = end + 1;
  }
  return tags;
}

std::vector<std::string> PosixLocaleLanguages() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  std::string language = NormalizeLanguageTag(locale);
  if (language.empty()) return {};
  if (const char* list = std::getenv("LANGUAGE")) {
    std::vector<std::string> tags = ParseLanguageList(list);
    if (!tags.empty()) return tags;
  }
  return {std::move(language)};
}

std::optional<std::vector<std::string>> LanguageListFromEnvironment() {
  const char* setting = std::getenv("PENNON_LANGUAGE");
  if (setting == nullptr) return std::nullopt;
  std::vector<std::string> tags = ParseLanguageList(setting);
  if (tags.empty()) return std::nullopt;
  return tags;
}

}  // namespace pennon
