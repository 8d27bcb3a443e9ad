// Writes a medium's image: xorriso's part, then the Joliet label, under the name asked for only
// once complete.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "image_command.h"

namespace pennon {

// Writes `image` from the plan (whose output is ignored) with the image writer `xorriso`, then
// gives it the Joliet volume id `jolietId`. The image is made beside `image` under a name of
// its own and renamed when complete, so that a failed run leaves an earlier image as it was
// and no partial one under the name asked for. False with a message on `err` when it failed.
bool WriteImage(ImagePlan plan, const std::filesystem::path& image, std::u16string_view jolietId,
                const std::string& xorriso, std::ostream& err);

}  // namespace pennon
