// The files a medium's start reads, which the image holds first and together, so that a drive
// reads them in one sweep instead of seeking across the disc.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pennon {

// The start's files among `files` (the medium's, by name below the root), in the order the image
// holds them: autorun.inf, pennon.exe, pennon64.exe and vudur.pmf, which Windows reads; the
// launchers, the starter and its list (lib/pennon.prefetch), which Linux reads; then the files
// that list names ("OFFSET LENGTH PATH" lines, PATH below the root), in its order. Each once;
// files not on the medium are left out.
std::vector<std::string> StartFiles(const std::map<std::string, std::filesystem::path>& files,
                                    const std::filesystem::path& bundle);

}  // namespace pennon
