#include "startup/program.h"

namespace pennon {

Program::Program(const Platform& platform)
    : platform_(platform),
      splash_(platform_, state_, [this] { autoMain_.form().ShowModeless(); }),
      about_(platform_),
      aboutCD_(platform_, state_),
      autoMain_(platform_, state_, {splash_.form(), about_.form(), aboutCD_.form()}) {}

void Program::Main() {
  const AutoRunState chosen =
      ChooseMenuFile(platform_.runTime.CommandLineTail(), platform_.runTime.ProgramFolder());
  state_.CurrentMenuFile = chosen.CurrentMenuFile;
  if (chosen.DebugMode) state_.DebugMode = true;
  if (!HasMenuFileExtension(state_.CurrentMenuFile)) {
    platform_.ui.MsgBox(
        "Sorry, the wrong file has been selected. Please refer to the SDK and try again.", kMbStop,
        "Error");
    platform_.runTime.End();
  }
  autoMain_.form().ShowModeless();
}

}  // namespace pennon
