// --render: pictures of the windows as pennon draws them, made by the Qt backend offscreen.
#pragma once

#include <ostream>
#include <string>

#include "menu_tree.h"

namespace pennon {

// The pictures' file names in the folder given to --render.
inline constexpr const char* kMenuPicture = "menu.png";
inline constexpr const char* kSplashPicture = "splash.png";
inline constexpr const char* kAboutDiscPicture = "about-cd.png";

// Runs the program on the first file of the tree, on the Qt backend offscreen with nothing opened
// or played, and writes into `dir` the menu window after its load, the splash when the file shows
// one, and the disc about box. Creates the application object: once per process, before any
// other. Returns false with a message on `err` when a picture could not be made; where pennon
// would stop or end, the process ends with status 1.
bool RenderPictures(const TreeReport& tree, const std::string& dir, std::ostream& err);

}  // namespace pennon
