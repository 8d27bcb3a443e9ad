// The dry run: what each button of every menu file in the tree does, found by running the
// program's own core on the recording backend, with nothing opened or played.
#pragma once

#include <ostream>

#include "menu_tree.h"

namespace pennon {

void PrintDryRun(const TreeReport& tree, std::ostream& out);

}  // namespace pennon
