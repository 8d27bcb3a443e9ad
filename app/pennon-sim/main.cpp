// pennon-sim: the program against the fake backend, driven by a script on stdin, the trace on
// stdout. For tests, for authors' dry runs and for black-box checks.
#include <iostream>
#include <string>
#include <vector>

#include "sim_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  pennon::SimOptions options;
  std::string error;
  if (!pennon::ParseSimArguments(args, options, error)) {
    std::cerr << "pennon-sim: " << error << "\n"
              << "usage: pennon-sim [--folder TEXT] [--drive X:=DIR]... [--cwd DIR]"
                 " [--screen-width TWIPS] [--language LIST] [TAIL...] < script\n";
    return 2;
  }
  return pennon::RunSim(options, std::cin, std::cout, std::cerr);
}
