// Lists of the user's preferred interface languages, as the desktop or PENNON_LANGUAGE gives
// them: language tags such as "de-AT", most preferred first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennon {

// A tag as the menu files' names carry it: "_" becomes "-", an encoding (".UTF-8") or modifier
// ("@euro") is dropped; empty for "C" and "POSIX", which name no language.
std::string NormalizeLanguageTag(std::string_view tag);

// The tags of a list separated by ":" (as in "de-AT:de"), "," or blanks, normalised, empty ones
// left out.
std::vector<std::string> ParseLanguageList(std::string_view list);

// PENNON_LANGUAGE's list, which replaces the desktop's; nullopt when it is unset or names no
// language.
std::optional<std::vector<std::string>> LanguageListFromEnvironment();

}  // namespace pennon
