// Runs a shell command line and collects what it writes to stdout.
#pragma once

#include <string>

namespace pennon::media::testing {

struct ProcessResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string output;
};

ProcessResult run(const std::string& command_line);
// `text` in single quotes for the shell.
std::string quoted(const std::string& text);

}  // namespace pennon::media::testing
