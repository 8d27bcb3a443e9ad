// The names a pennon-sim script can address: every window of the program with its controls,
// menus and menu items, read from the windows' design tables.
#pragma once

#include <ostream>

namespace pennon {

// One line per name, "FORM" or "FORM.NAME", followed by what it is.
void ListControls(std::ostream& out);

}  // namespace pennon
