// The intro movie: played through the multimedia command-string device inside a picture box.
// Every step that fails is skipped; the status text is the only report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace pennon {

struct MciRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// The movie's own "path+" rule: the program's folder, a separator unless one is dropped where
// both would stand, then the rest. Any other text, "root+" included, is used as written.
std::string ResolveMoviePath(const std::string& movieFile, RunTime& runTime);

// Four integers separated by blanks; a field whose text does not convert stays 0.
MciRect ParseMciRect(std::string text);

// The device's text for an error code, or "Unknown MCI Error!".
std::string MciErrorText(Mci& mci, int code);

// Opens the file under the alias PLAYAVI, draws it into the picture box `box` of `container`,
// sizes the box to the movie (the container switches to pixels), plays it to its end, handles
// the events that arrived meanwhile and closes it. Returns "Success", "<file> was not found!" or
// the text of the error that stopped it.
std::string PlayAviInBox(const Platform& platform, Form& container, std::string_view box,
                         const std::string& file);

}  // namespace pennon
