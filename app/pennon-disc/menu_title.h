// The top menu's title, which names the medium when no label is given.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace pennon {

// The value of the last Title= of menu file `name` in `folder`, read as the program reads it;
// nothing when the file has none or cannot be read.
std::optional<std::string> MenuTitle(const std::string& folder, const std::string& name);

// The titles of the language variants of menu file `name` in `folder` (vudur.de.pmf beside
// vudur.pmf, the tag as pennon-check takes it), keyed by the locale the desktop's files name it
// with: the language in lower case and the region in upper case after '_' ("de", "pt_BR").
// Variants without a title are left out.
std::map<std::string, std::string> VariantTitles(const std::string& folder,
                                                 const std::string& name);

}  // namespace pennon
