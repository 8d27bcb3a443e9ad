// The menu window's load, the splash's pass and the disc about box's pass on arbitrary menu file
// bytes, each a whole run of the program on the fake backend. A run-time error (status 1) is a
// normal outcome; any other exception escapes and is a finding.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "sim_runner.h"

namespace pennon::fuzz {
namespace {

namespace fs = std::filesystem;

// Where the disc lives: in memory where the machine has a memory file system, because every run
// rewrites the menu file, and a disk file system writes each one back (on ext4 the rewrite of a
// truncated file even waits for it at close), which halved the runs a second.
fs::path DiscParent() {
  std::error_code ec;
  fs::path memory = "/dev/shm";
  if (fs::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) return memory;
  return fs::temp_directory_path();
}

// One disc for the whole process, mapped as drive D:, the menu file in D:\menu.
class FuzzDisc {
 public:
  FuzzDisc() : root_(DiscParent() / ("pennon-fuzz-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "menu");
  }
  ~FuzzDisc() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  FuzzDisc(const FuzzDisc&) = delete;
  FuzzDisc& operator=(const FuzzDisc&) = delete;

  // Runs the program on a menu file made of `bytes`; returns its exit status.
  int Run(std::string_view bytes, const std::string& script) const {
    std::ofstream(root_ / "menu" / "vudur.pmf", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    SimOptions options;
    options.folder = "D:\\menu";
    options.drives.emplace_back('D', root_.string());
    options.cwd = (root_ / "menu").string();
    std::istringstream in(script);
    std::ostringstream out, err;
    return RunSim(options, in, out, err);
  }

 private:
  fs::path root_;
};

int RunOnDisc(std::string_view bytes, const std::string& script) {
  static const FuzzDisc disc;
  return disc.Run(bytes, script);
}

}  // namespace

void FuzzMenuLoad(std::string_view data) {
  // Without a script no script error can happen: the run ends idle, by End or by the error box.
  const int status = RunOnDisc(data, "");
  PENNON_FUZZ_CHECK(status == 0 || status == 1);
}

void FuzzSplash(std::string_view data) {
  // The first line opens the splash whatever follows; the script then lets its timer expire.
  const int status = RunOnDisc("ShowSplash=True\r\n" + std::string(data), "timer Splash.time\n");
  // A script error: a later "ShowSplash=" line closed the splash, so it has no timer to expire.
  PENNON_FUZZ_CHECK(status == 0 || status == 1 || status == 2);
}

void FuzzAboutCD(std::string_view data) {
  // The Help menu's "About this CD" opens the disc about box, which reads the file again.
  const int status = RunOnDisc(data, "choose AboutCD\ndown AutoMain.verLbl1 2\n");
  // A script error: the version label is out of reach (a splash still open, say).
  PENNON_FUZZ_CHECK(status == 0 || status == 1 || status == 2);
}

}  // namespace pennon::fuzz
