// .xdg-volume-info: the name and icon Linux desktops show for a mounted medium.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pennon {

// The file's text: [Volume Info], Name= the medium's name, Name[LOCALE]= each name of
// `translated` (keyed by locale, "de", "pt_BR"), and the icon file at the root both as Icon= and
// as IconFile=, the key GIO resolves against the medium's root. Line breaks and controls in a
// name are blanks; a backslash and a leading blank are escaped as the desktop's key files read
// them.
std::string XdgVolumeInfo(std::string_view name,
                          const std::map<std::string, std::string>& translated,
                          std::string_view iconFile);

}  // namespace pennon
