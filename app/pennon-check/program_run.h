// Runs the program's own core on the recording backend over a menu tree, with nothing opened or
// played: the menu as a file of the tree is shown after the clicks that reach it, and what one
// more click does. The dry run and the checks of the loaded window both run it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menu_tree.h"

namespace pennon {

class Program;

struct ProgramRun {
  // What the last step did, in the user's words ("opens …", "asks …", "ends the program").
  std::vector<std::string> log;
  bool asked = false;    // the last step asked a Yes/No question
  bool stopped = false;  // the program ended or stopped with a run-time error on the way
};

// Starts the program on the first file of the tree that `file` belongs to, clicks the buttons
// that reach `file` (switching menu files), then clicks `last` when given, answering Yes/No
// questions with `yes`. `inspect` sees the program as it stands at the end, before it goes.
ProgramRun RunProgram(const TreeReport& tree, std::size_t file, std::optional<int> last, bool yes,
                      const std::function<void(Program&, const ProgramRun&)>& inspect = {});

// The buttons to click from the first file of its tree to reach `file`, and that first file.
std::vector<int> ButtonsTo(const TreeReport& tree, std::size_t file, std::size_t& first);

}  // namespace pennon
