// The value syntaxes of menu-file entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// A switch is true only for exactly "True".
bool SwitchIsTrue(std::string_view value);
// A hide switch acts only for exactly "False".
bool HideSwitchActs(std::string_view value);
// An exit flag: the first four characters, in lower case, are "true".
bool ExitFlagIsTrue(std::string_view value);
// A switch with file: "True", one separator character, then the file name (possibly empty).
std::optional<std::string> SwitchWithFile(std::string_view value);
// A comment item begins with "#".
bool IsComment(std::string_view item);

}  // namespace pennon
