// Runs the real program against the fake backend from a script: the heart of pennon-sim, also
// used by the tests.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine_facts.h"
#include "platform/operating_system.h"

namespace pennon {

struct SimOptions {
  std::string folder;                                // the program's folder as reported
  std::vector<std::pair<char, std::string>> drives;  // X: lives in host folder
  std::string cwd;                                   // host folder for relative paths
  double screenWidth = 19200;                        // twips
  std::string tail;                                  // the command-line tail
  // The user's languages (--language); unset: PENNON_LANGUAGE's, else none.
  std::optional<std::vector<std::string>> languages;
  // The system whose commands the buttons run (--system): this machine's unless told.
  OperatingSystem system = kBuiltForSystem;
  // What the buttons' conditions find on the machine: its version (--os-version), distribution
  // (--distribution) and processor (--arch), the programs on its search path (--program) and
  // its installed products (--product NAME=VERSION). Its files are those of the drives.
  MachineFacts machine;
  std::vector<std::string> programs;
  std::vector<std::pair<std::string, std::string>> products;
};

// Prints the trace and the script's `get` lines to `out`, script errors to `err`. Returns the
// exit status: 0 after `End` or the end of the script ("Idle"), 1 after a run-time error, 2 for
// a script error.
int RunSim(const SimOptions& options, std::istream& script, std::ostream& out, std::ostream& err);

// Parses pennon-sim's command line; false with a message in `error` on bad usage.
bool ParseSimArguments(const std::vector<std::string>& args, SimOptions& options,
                       std::string& error);

}  // namespace pennon
