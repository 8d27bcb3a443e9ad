// pennon-sim: the program against the fake backend, driven by a script on stdin, the trace on
// stdout. For tests, for authors' dry runs and for black-box checks.
#include <iostream>
#include <string>
#include <vector>

#include "base/version.h"
#include "control_list.h"
#include "sim_runner.h"

namespace {

constexpr const char* kUsage =
    "usage: pennon-sim [--folder TEXT] [--drive X:=DIR]... [--cwd DIR] [--screen-width TWIPS]\n"
    "                  [--language LIST] [--system Windows|Linux] [--os-version VERSION]\n"
    "                  [--distribution ID] [--arch NAME] [--program NAME]...\n"
    "                  [--product NAME=VERSION]... [TAIL...] < SCRIPT\n"
    "       pennon-sim --list-controls | --help | --version\n"
    "Runs pennon on the recording backend, driven by the script on standard input, and prints\n"
    "the trace. --list-controls prints the windows, controls and menu items a script can name.\n"
    "Exit status: 0 the script ran to its end or the program ended, 1 a run-time error, 2 bad\n"
    "usage or a script error. See pennon-sim(1).\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (pennon::AnswerHelpOrVersion(args, "pennon-sim", kUsage, std::cout)) return 0;
  if (args.size() == 1 && args[0] == "--list-controls") {
    pennon::ListControls(std::cout);
    return 0;
  }
  pennon::SimOptions options;
  std::string error;
  if (!pennon::ParseSimArguments(args, options, error)) {
    std::cerr << "pennon-sim: " << error << "\n" << kUsage;
    return 2;
  }
  return pennon::RunSim(options, std::cin, std::cout, std::cerr);
}
