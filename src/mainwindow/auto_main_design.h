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

}  // namespace pennon
