// The names and folders of a medium that go wrong once it is an image or a stick: names the
// image's Joliet tree (what Windows reads) would cut, names that differ only in letter case, a
// tree deeper than plain ISO 9660 holds, and an autorun.inf below the root. pennon-check reports
// them with the menus' findings; pennon-disc build, which runs the check, refuses a medium with
// the errors among them before it writes an image.
#pragma once

#include <string>
#include <vector>

#include "diagnostic.h"

namespace pennon {

// The longest name, in UTF-16 units, that the image's Joliet tree holds whole.
inline constexpr std::size_t kJolietNameLimit = 103;
// The folders below the root that plain ISO 9660 holds: eight levels, the root one of them.
inline constexpr std::size_t kIsoFolderDepth = 7;

// The findings for the medium whose root is `root`, sorted by path: an error for each name
// longer than Joliet holds, for each name another in its folder differs from only in letter case
// (Windows and FAT sticks keep one of them), and for an autorun.inf in a folder of the root
// (systems read it at the root only: the root given is one level too high); a warning for each
// folder deeper than ISO 9660 holds (readers of plain ISO 9660 see it moved or not at all).
std::vector<Diagnostic> MediumLayoutFindings(const std::string& root);

}  // namespace pennon
