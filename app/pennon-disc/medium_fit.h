// Whether the files planned for a medium fit the medium chosen, told before the image is written.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "capacity.h"

namespace pennon {

// Why the files (by name on the medium, each with the file it is read from) do not fit the
// medium: their data in whole sectors is more than it holds, or one is larger than it holds in
// one file. Empty when they fit; the image's directories come on top, which the size of the
// written image is checked for.
std::string FilesRefused(const std::map<std::string, std::filesystem::path>& files,
                         const MediumCapacity& medium);

}  // namespace pennon
