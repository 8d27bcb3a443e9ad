#include "startup/program.h"

#include "base/language_variants.h"

namespace pennon {

Program::Program(const Platform& platform)
    : platform_(platform),
      splash_(platform_, state_, [this] { autoMain_.form().ShowModeless(); }),
      about_(platform_),
      aboutCD_(platform_, state_),
      autoMain_(platform_, state_, {splash_.form(), about_.form(), aboutCD_.form()}) {}

void Program::Main() {
  const std::string tail = platform_.runTime.CommandLineTail();
  const AutoRunState chosen = ChooseMenuFile(tail, platform_.runTime.ProgramFolder());
  state_.Languages = platform_.runTime.UserLanguages();
  // A name on the command line is used as given; the default file prefers the user's language.
  state_.CurrentMenuFile =
      tail.empty()
          ? ChooseLanguageVariant(platform_.runTime, chosen.CurrentMenuFile, state_.Languages)
          : chosen.CurrentMenuFile;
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
