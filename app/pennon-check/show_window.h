// --show and --preview: the menu window on the screen for the author, with nothing opened or
// played, and --preview's watch over the menu files.
#pragma once

#include <ostream>
#include <string>

#include "cli.h"

namespace pennon {

// Whether a window can reach a screen; a line on `err` when not.
bool ScreenReachable(std::ostream& err);

// Shows the menu window of the request's menu file with the medium's root at its root, after
// clicking its buttons, until it is closed or the program ends (status 0), or stops with a
// run-time error (a line on stderr, status 1). The modal windows (splash, message boxes) of the
// start and of those clicks are closed at once; after them, boxes and windows wait for the
// author, and a SETFILE= button switches menus as on the disc.
int ShowMenuWindow(const ShowRequest& request);

// Checks the tree, shows the window in a process of its own (this program with --show), and
// whenever a watched file changes checks again and shows the window anew, on the menu whose file
// changed. Ends with status 0 when the author closes the window, 2 without a display.
int PreviewMenuWindow(const PreviewRequest& request);

}  // namespace pennon
