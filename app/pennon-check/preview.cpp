// --preview's watch: the window runs in a process of its own, so that each change starts it
// afresh as a disc's start does, and a run-time error or the exit button ends only the window.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
// names it, not the offscreen one that measuring captions in this process chose. It opens on
// `menu`, a menu file of the tree, or on the top menu when `menu` is empty.
pid_t StartWindow(const PreviewRequest& request, const std::optional<std::string>& platform,
                  const std::string& menu) {
  std::vector<std::string> args = {"pennon-check", "--root", request.root};
  if (!request.languages.empty()) args.insert(args.end(), {"--language", request.languages});
  if (!menu.empty()) args.insert(args.end(), {"--menu", menu});
  args.insert(args.end(), {"--show", "--", request.menuFile});
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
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
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  return child;
}

void StopWindow(pid_t child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

// The menu the window opens on after a change: the menu that changed, so that the author sees
// the edit (the first below the top in the tree's order where several did); the top menu (empty)
// where it changed alone, or where the menu that changed is no longer in the tree.
std::string WindowMenu(const std::vector<std::string>& changed,
                       const std::vector<std::string>& watched) {
  for (std::size_t i = 1; i < watched.size(); ++i) {
    if (std::find(changed.begin(), changed.end(), watched[i]) != changed.end()) return watched[i];
  }
  return {};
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
  std::string menu = request.menu;
  pid_t window = StartWindow(request, platform, menu);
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
    std::vector<std::string> changed;
    for (const std::string& file : watched) {
      if (now.at(file) == seen[file]) continue;
      out << "pennon-check: " << file << " changed: checking again\n";
      changed.push_back(file);
    }
    watched = request.check();
    seen = Read(watched);
    menu = WindowMenu(changed, watched);
    window = StartWindow(request, platform, menu);
  }
}

}  // namespace pennon
