// What the tests of written images share: an image of a medium built with stand-in programs, and
// an image read back into a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "check_support.h"

namespace pennon {

// Runs pennon-disc build --force with stand-ins for both pennon.exe and the Linux bundle (made
// in `work`) on the medium `work`/medium, writing `work`/out.iso, with the options given.
Result BuildMediumImage(const Disc& work, const std::vector<std::string>& options = {});

// Extracts every file of `image` into `tree`; whether xorriso succeeded.
bool ExtractImage(const std::filesystem::path& image, const std::filesystem::path& tree);

// The whole content of a file.
std::string ReadAll(const std::filesystem::path& path);

}  // namespace pennon
