#include "image_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace pennon {
namespace fs = std::filesystem;

std::vector<fs::path> BundleEntries(const fs::path& bundle) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(bundle, ec)) {
    const std::string name = entry.path().filename().string();
    if (name != "autorun.inf" && name != "authoring.md") entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<std::string> XorrisoArguments(const ImagePlan& plan) {
  std::vector<std::string> args = {
      // No start-up files of the user's, stop at the first failure, say only what matters.
      "-no_rc",
      "-abort_on",
      "FAILURE",
      "-report_about",
      "SORRY",
      "-disk_pattern",
      "off",
      "-iso_rr_pattern",
      "off",
      "-outdev",
      "stdio:" + plan.output.string(),
      "-rockridge",
      "on",
      "-joliet",
      "on",
      "-compliance",
      "iso_9660_level=3:joliet_long_names:joliet_long_paths",
      "-volid",
      plan.volumeId,
      "-map",
      plan.mediumFolder.string(),
      "/"};
  for (const fs::path& entry : BundleEntries(plan.linuxBundle)) {
    args.insert(args.end(), {"-map", entry.string(), "/" + entry.filename().string()});
  }
  args.insert(args.end(), {"-map", plan.windowsExe.string(), "/pennon.exe", "-map",
                           plan.autorunInf.string(), "/autorun.inf", "-commit", "-end"});
  return args;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> owned;
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace pennon
