/*
 * Gathers the languages of a folder's menu variants and decides by them which Qt translations are
 * wanted. Both sides pass their tags through LanguageOfTag, so the set and the file names compare
 * in the same form: lower case, no region.
 */
#include "medium_languages.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "language_variant_check.h"
#include "menufile/utf8_text.h"

namespace pennon {
namespace {

// The language of a tag such as "de" or "pt-BR", lower case; empty when it is none.
std::string LanguageOfTag(const std::string& tag) {
  if (!IsLanguageTag(tag)) return {};
  return AsciiLower(tag.substr(0, tag.find('-')));
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

}  // namespace

std::set<std::string> MediumLanguages(const std::filesystem::path& folder) {
  std::set<std::string> languages;
  std::error_code ec;
  // An error ends the walk without an exception, and the languages found so far are returned; a
  // missing folder gives an empty set.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!EndsWithNoCase(name, ".pmf")) continue;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
    // "vudur.pt-BR.pmf" leaves the tag "pt-BR" and adds "pt"; "vudur.pmf" has no second dot and
    // adds nothing.
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos) continue;
    const std::string language = LanguageOfTag(std::string(stem.substr(dot + 1)));
    if (!language.empty()) languages.insert(language);
  }
  return languages;
}

bool TranslationWanted(std::string_view fileName, const std::set<std::string>& languages) {
  constexpr std::string_view kPrefix = "qtbase_", kSuffix = ".qm";
  // The length is tested before the suffix is cut off, so the subtraction cannot wrap, and at
  // least one character remains for the tag.
  if (fileName.substr(0, kPrefix.size()) != kPrefix || fileName.size() <= kPrefix.size() + 3 ||
      fileName.substr(fileName.size() - kSuffix.size()) != kSuffix) {
    return false;
  }
  const std::string_view tag =
      fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
  // Qt's files join the region with '_' ("qtbase_pt_BR.qm").
  std::string dashed(tag);
  // The tag check and the cut at '-' expect dashes: "pt_BR" becomes "pt-BR" and counts as "pt", so
  // a regional file goes along with any variant of its language.
  std::replace(dashed.begin(), dashed.end(), '_', '-');
  const std::string language = LanguageOfTag(dashed);
  return !language.empty() && languages.count(language) > 0;
}

}  // namespace pennon
