/*
 * Runs the program on a throwaway disc, with string streams for the script and both outputs. Write
 * fills the folder that the constructor made, Run hands it over as a drive and collects the status
 * and the text, and the destructor deletes it. The free functions cut that text down to the part a
 * test compares.
 */
#include "sim_disc.h"

#include <fstream>
#include <random>
#include <sstream>

#include "sim_runner.h"

namespace pennon::test {

SimDisc::SimDisc() {
  std::random_device random;
  root_ = std::filesystem::temp_directory_path() /
          ("pennon-disc-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(root_ / "menu");
}

SimDisc::~SimDisc() {
  // The error_code overload keeps a failed delete from throwing out of the destructor, which would
  // end the test program.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void SimDisc::Write(const std::string& path, const std::string& content) {
  std::string relative = path;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  const std::filesystem::path target = root_ / relative;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << content;
}

SimResult SimDisc::Run(const std::string& script, const std::string& tail,
                       const std::string& folder) const {
  // A copy, so that the drive added below does not pile up in options_ over several runs.
  SimOptions options = options_;
  options.folder = folder;
  options.drives.emplace_back('D', root_.string());
  options.cwd = (root_ / "menu").string();
  options.tail = tail;
  std::istringstream in(script);
  std::ostringstream out, err;
  SimResult result;
  result.status = RunSim(options, in, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::string LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::istringstream lines(out);
  std::string line, joined;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) joined += (joined.empty() ? "" : "\n") + line;
  }
  return joined;
}

std::string AfterLoad(const std::string& out) {
  const std::string marker = "Show AutoMain modeless\n";
  const std::size_t first = out.find(marker);
  // Searching on from the end of the first match finds the second show; without a first match,
  // npos leads to the note below.
  const std::size_t second =
      first == std::string::npos ? std::string::npos : out.find(marker, first + marker.size());
  if (second == std::string::npos) return "<the window was never shown after its load>\n" + out;
  return out.substr(second + marker.size());
}

}  // namespace pennon::test
