// The languages a medium's menus are written in, and the translations of Qt's own button texts
// that the medium therefore carries.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace pennon {

// The languages of the medium's menu variants (NAME.TAG.pmf anywhere below `folder`, TAG a
// language of two or three letters with an optional region: "de", "pt-BR"), lower case, without
// the region.
std::set<std::string> MediumLanguages(const std::filesystem::path& folder);

// Whether a file of the bundle's translations/ (qtbase_LANG.qm, qtbase_LANG_REGION.qm) is of one
// of the languages.
bool TranslationWanted(std::string_view fileName, const std::set<std::string>& languages);

}  // namespace pennon
