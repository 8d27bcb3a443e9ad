// The menu window's design: the window, its labels, the movie box and the two menus as data.
#pragma once

#include <string>

#include "platform/design.h"

namespace pennon {

const FormDesign& AutoMainDesign();

// The label of button n: "cmdBut1" to "cmdBut12", and "exitBut1" for the exit button (13).
std::string ButtonLabel(int button);
// The File menu item of command button n: "Command1" to "Command12".
std::string ButtonMenuItem(int button);

inline constexpr const char* kTitleLabel = "lblTitleHeader";
inline constexpr const char* kVersionLabel = "verLbl1";
inline constexpr const char* kMovieBox = "AviMovieBox";
inline constexpr const char* kFileMenu = "File";
inline constexpr const char* kHelpMenu = "Help";

// The window's height, in twips, that ShowMenus=True sets to make room for the menu bar.
inline constexpr double kHeightWithMenus = 6645;
// How far above the window's bottom edge the version label is placed at each start, in twips:
// the frame and caption, and the menu bar where it shows.
inline constexpr double kVersionLabelRise = 780;
inline constexpr double kVersionLabelRiseWithMenus = 1000;

}  // namespace pennon
