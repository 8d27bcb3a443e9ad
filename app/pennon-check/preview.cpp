// --preview's watch: the window runs in a process of its own, so that each change starts it
// afresh as a disc's start does, and a run-time error or the exit button ends only the window.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "show_window.h"
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace pennon {
namespace {

constexpr std::chrono::milliseconds kPoll{200};

using Contents = std::map<std::string, std::optional<std::string>>;

// The watched files' contents (nothing for a file that is not there): any edit shows, also one
// that keeps the size and the time stamp's second, and one made by writing a new file in place
// of the old.
Contents Read(const std::vector<std::string>& files) {
  Contents contents;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      contents[file] = std::nullopt;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    contents[file] = text.str();
  }
  return contents;
}

// The window goes to the author's display: the toolkit platform as the author's environment
// names it, not the offscreen one that measuring captions in this process chose.
pid_t StartWindow(const PreviewRequest& request, const std::optional<std::string>& platform) {
  const pid_t child = fork();
  if (child == 0) {
    if (platform) {
      setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    } else {
      unsetenv("QT_QPA_PLATFORM");
    }
#ifdef __linux__
    // The window goes when the preview goes, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    execl("/proc/self/exe", "pennon-check", "--root", request.root.c_str(), "--show", "--",
          request.menuFile.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

void StopWindow(pid_t child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

int PreviewMenuWindow(const PreviewRequest& request) {
  if (!ScreenReachable(std::cerr)) return 2;
  std::ostream& out = *request.out;
  const char* platformSetting = std::getenv("QT_QPA_PLATFORM");
  const std::optional<std::string> platform =
      platformSetting ? std::optional<std::string>(platformSetting) : std::nullopt;
  std::vector<std::string> watched = request.check();
  Contents seen = Read(watched);
  pid_t window = StartWindow(request, platform);
  for (;;) {
    std::this_thread::sleep_for(kPoll);
    int status = 0;
    if (window > 0 && waitpid(window, &status, WNOHANG) == window) {
      window = 0;
      // Closed by the author (or by the exit button): the preview is over. After a run-time
      // error the window waits for the next change.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
      out << "pennon-check: the window stopped; it opens again at the next change\n";
      out.flush();
    }
    const Contents now = Read(watched);
    if (now == seen) continue;
    StopWindow(window);
    for (const auto& [file, content] : now) {
      if (content != seen[file]) out << "pennon-check: " << file << " changed: checking again\n";
    }
    watched = request.check();
    seen = Read(watched);
    window = StartWindow(request, platform);
  }
}

}  // namespace pennon
