#include "startup/auto_run.h"

#include "base/path_rules.h"
#include "menufile/utf8_text.h"

namespace pennon {

AutoRunState ChooseMenuFile(const std::string& tail, const std::string& programFolder) {
  AutoRunState state;
  if (tail.empty()) {
    state.CurrentMenuFile = JoinAddingBackslash(programFolder, "vudur.pmf");
  } else if (LeftChars(tail, 6) == "/debug") {
    // The seventh character, normally the blank after the switch, is skipped whatever it is;
    // nothing is put in front of the path.
    state.DebugMode = true;
    state.CurrentMenuFile = MidChars(tail, 8);
  } else {
    state.CurrentMenuFile = JoinAddingBackslash(programFolder, tail);
  }
  return state;
}

bool HasMenuFileExtension(const std::string& path) {
  return RightChars(path, 4) == ".pmf";
}

}  // namespace pennon
