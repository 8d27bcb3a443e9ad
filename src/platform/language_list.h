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

// The desktop's list on a POSIX system, read from the environment as gettext reads it: the
// messages locale is LC_ALL, else LC_MESSAGES, else LANG (an empty value counts as unset, none
// at all is the C locale). The C locale (C, POSIX, C.UTF-8) asks for untranslated texts and
// names no language, whatever LANGUAGE says; any other gives LANGUAGE's list where it names a
// language, else the locale's own language.
std::vector<std::string> PosixLocaleLanguages();

// PENNON_LANGUAGE's list, which replaces the desktop's; nullopt when it is unset or names no
// language.
std::optional<std::vector<std::string>> LanguageListFromEnvironment();

}  // namespace pennon
