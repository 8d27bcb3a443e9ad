// A disc in a temporary folder, mapped as drive D:, and runs of the program on it through the
// fake backend: what most behaviour tests are made of.
#pragma once

#include <filesystem>
#include <string>

#include "sim_runner.h"

namespace pennon::test {

struct SimResult {
  int status = -1;
  std::string out;  // the trace and the `get` lines
  std::string err;
};

class SimDisc {
 public:
  SimDisc();
  ~SimDisc();
  SimDisc(const SimDisc&) = delete;
  SimDisc& operator=(const SimDisc&) = delete;

  // Writes a file below the drive's root ("menu\\vudur.pmf" or "menu/vudur.pmf").
  void Write(const std::string& path, const std::string& content);
  const std::filesystem::path& root() const { return root_; }
  // The options of the runs besides the disc's folders, the tail and the script: the system
  // and the machine they assume.
  SimOptions& options() { return options_; }

  // Runs the program from folder D:\menu (or `folder`) with a command-line tail and a script.
  SimResult Run(const std::string& script, const std::string& tail = "",
                const std::string& folder = "D:\\menu") const;

 private:
  std::filesystem::path root_;
  SimOptions options_;
};

// The lines of a run's output that begin with `prefix`, joined with newlines.
std::string LinesStartingWith(const std::string& out, const std::string& prefix);

// What follows the window's show after its load (the second "Show AutoMain modeless") to the end
// of a run; the whole output behind a note when the window was never shown again.
std::string AfterLoad(const std::string& out);

}  // namespace pennon::test
