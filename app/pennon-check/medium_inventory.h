// The files on the medium that no menu reaches: left over from an earlier edition, or named with
// a typing mistake that the menus then miss.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "diagnostic.h"

namespace pennon {

// A note for each file below `root` that is not in `reached` (canonical host paths; a folder
// reached reaches what it holds), one for a whole folder when nothing in it is reached. The
// program's own files at the root (pennon, pennon.exe, autorun, autorun.inf and its icon, the
// Linux bundle's lib/, plugins/ and qt.conf) and hidden files are left out.
std::vector<Diagnostic> UnreachedFiles(const std::string& root,
                                       const std::set<std::string>& reached);

}  // namespace pennon
