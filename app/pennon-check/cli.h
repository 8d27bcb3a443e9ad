// pennon-check's command line.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "caption_measure.h"
#include "menu_tree.h"

namespace pennon {

// The window --show opens: pennon started on `menuFile`, then the buttons that reach the menu
// asked for clicked in turn.
struct ShowRequest {
  std::string menuFile;  // as given
  std::string root;      // the medium's root, absolute
  std::vector<int> buttons;
  // The user's languages the menu is reached with; unset: the desktop's.
  std::optional<std::vector<std::string>> languages;
};

// What --preview needs to check the tree again at each change and to show the window again.
struct PreviewRequest {
  std::string menuFile;   // the top menu file, as given
  std::string root;       // the medium's root, absolute
  std::string languages;  // --language's list as given; empty without it
  std::string menu;       // --menu as given: the menu the window opens on first; empty for the top
  // Checks the tree again, prints the diagnostics and their summary, and returns the menu
  // files to watch (host paths), the top menu file first.
  std::function<std::vector<std::string>()> check;
  std::ostream* out = nullptr;  // where the preview says what it does
};

// The parts of pennon-check that need a toolkit; each is empty where the program was built
// without one.
struct CheckEnvironment {
  // Writes the pictures of --render; returns false with a message on `err` when it could not.
  std::function<bool(const TreeReport& tree, const std::string& dir, std::ostream& err)> render;
  // Measures captions with the window's fonts.
  MeasureCaption measure;
  // --show: the menu window on the screen until it is closed; returns the exit status.
  std::function<int(const ShowRequest& request)> show;
  // --preview: the window, shown again whenever a watched file changes; returns the exit status.
  std::function<int(const PreviewRequest& request)> preview;
};

// Runs pennon-check on its arguments (without the program's name). Returns the exit status:
// 0 no error, 1 an error (or a warning with --werror), 2 bad usage. The diagnostics, their
// summary and the dry run go to `out`; what is wrong with the command line goes to `err`.
int RunCheck(const std::vector<std::string>& args, const CheckEnvironment& environment,
             std::ostream& out, std::ostream& err);

}  // namespace pennon
