// The menu file in the user's language: one rule for the file chosen at start-up and for the
// targets of "SETFILE=" commands. A variant carries its language tag before the extension:
// "vudur.de-AT.pmf", "vudur.de.pmf" beside "vudur.pmf".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pennon {

// The path with ".tag" put before the extension of its last component (at the end when it has
// none): "extras.pmf" and "de" give "extras.de.pmf".
std::string LanguageVariantPath(std::string_view path, std::string_view tag);

// The tags to look for, in order: each language as given ("de-AT"), then without its region or
// script ("de"), then the next language; each tag once, whatever its letter case.
std::vector<std::string> VariantTags(const std::vector<std::string>& languages);

// The first variant of `path` that exists for the languages, else `path` itself. The run time
// finds names ignoring letter case, as the disc's file system does.
std::string ChooseLanguageVariant(RunTime& runTime, const std::string& path,
                                  const std::vector<std::string>& languages);

}  // namespace pennon
