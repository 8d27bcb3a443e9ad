// --render: pictures of the windows of every menu of the tree as pennon draws them, made by the
// Qt backend offscreen.
#pragma once

#include <ostream>
#include <string>

#include "menu_tree.h"

namespace pennon {

// For each menu file the tree reaches, runs the program from the tree's first file and clicks
// the buttons that reach it, on the Qt backend offscreen with nothing opened or played, and
// writes into `dir` the menu window after the file's load (NAME.png), the splash when that load
// shows one (NAME-splash.png) and the disc about box (NAME-about-cd.png), NAME being the file's
// name without its extension. Returns false with a message on `err` when a picture could not be
// made; where pennon would stop or end, the process ends with status 1.
bool RenderPictures(const TreeReport& tree, const std::string& dir, std::ostream& err);

}  // namespace pennon
