// pennon-check's command line.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "menu_tree.h"

namespace pennon {

struct CheckEnvironment {
  // The mount point of a folder, with a trailing "/": the drive root of a disc on this machine.
  std::function<std::string(const std::string& folder)> mountPointOf;
  // Writes the pictures of --render; empty where the program was built without a toolkit.
  // Returns false with a message on `err` when it could not.
  std::function<bool(const TreeReport& tree, const std::string& dir, std::ostream& err)> render;
};

// Runs pennon-check on its arguments (without the program's name). Returns the exit status:
// 0 no error, 1 an error (or a warning with --werror), 2 bad usage.
int RunCheck(const std::vector<std::string>& args, const CheckEnvironment& environment,
             std::ostream& out, std::ostream& err);

}  // namespace pennon
