// Checks of the menu window as the program holds it once a menu file is loaded, with what the
// files before it left: the captions shown (left as designed, blank, too faint against the
// background), where the labels lie, whether the captions fit, and the sounds the buttons play.
#pragma once

#include <cstddef>
#include "caption_measure.h"
#include "disc_files.h"
#include "menu_tree.h"

namespace pennon {

// The client area of a window of this outer size in normal state, as the menu files' authors
// measured it on Windows: 3-pixel borders, a 23-pixel caption and, while the menus are shown, a
// 20-pixel menu bar.
struct ClientArea {
  double width = 0;
  double height = 0;
};
ClientArea ClientAreaOf(double outerWidth, double outerHeight, bool menusShown);

// Adds the findings about the loaded window of `tree.files[file]` to the tree's diagnostics.
// Without `measure` (a build without the toolkit's fonts) captions are not measured.
void CheckLoadedWindow(TreeReport& tree, std::size_t file, DiscRunTime& disc,
                       const MeasureCaption& measure);

}  // namespace pennon
