/*
 * Finds the menu file that best fits the user's languages. ChooseLanguageVariant turns the
 * languages into an ordered tag list, builds one candidate path for each tag and takes the first
 * that exists.
 */
#include "base/language_variants.h"

#include <algorithm>
#include <cctype>

namespace pennon {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values, which a plain char may hold, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string LanguageVariantPath(std::string_view path, std::string_view tag) {
  // With no separator find_last_of gives npos, and adding 1 wraps it to 0.
  const std::size_t nameStart = path.find_last_of("\\/") + 1;  // 0 when there is no folder
  std::size_t dot = path.rfind('.');
  // A dot in a folder name is no extension: "menus.v2/extras" and "de" give "menus.v2/extras.de".
  if (dot == std::string_view::npos || dot < nameStart) dot = path.size();
  std::string variant(path.substr(0, dot));
  variant += '.';
  variant += tag;
  variant += path.substr(dot);
  return variant;
}

std::vector<std::string> VariantTags(const std::vector<std::string>& languages) {
  std::vector<std::string> tags;
  auto add = [&tags](std::string_view tag) {
    if (tag.empty()) return;
    const bool known = std::ranges::any_of(
        tags, [tag](const std::string& other) { return SameIgnoringCase(other, tag); });
    if (!known) tags.emplace_back(tag);
  };
  for (const std::string& language : languages) {
    add(language);
    // The cut is at the first hyphen; without one the whole tag comes again and is dropped as
    // known. "de-AT", "DE-CH" give "de-AT", "de", "DE-CH".
    add(std::string_view(language).substr(0, language.find('-')));
  }
  return tags;
}

std::string ChooseLanguageVariant(RunTime& runTime, const std::string& path,
                                  const std::vector<std::string>& languages) {
  for (const std::string& tag : VariantTags(languages)) {
    std::string variant = LanguageVariantPath(path, tag);
    if (runTime.FileExists(variant)) return variant;
  }
  // The plain path is returned without a check that it exists.
  return path;
}

}  // namespace pennon
