#include "image_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <system_error>

#include "medium_languages.h"

extern char** environ;

namespace pennon {
namespace fs = std::filesystem;
namespace {

constexpr int kStartWeight = 1'000'000;

}  // namespace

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

std::vector<RootFile> MappedEntries(const ImagePlan& plan) {
  std::vector<RootFile> mapped = {{plan.mediumFolder, "/"}};
  for (const fs::path& entry : BundleEntries(plan.linuxBundle)) {
    const std::string name = "/" + entry.filename().string();
    if (name != "/translations") {
      mapped.push_back({entry, name});
      continue;
    }
    for (const fs::path& file : BundleEntries(entry)) {
      if (TranslationWanted(file.filename().string(), plan.languages)) {
        mapped.push_back({file, name + "/" + file.filename().string()});
      }
    }
  }
  for (const RootFile& file : plan.rootFiles) mapped.push_back({file.source, "/" + file.name});
  return mapped;
}

std::vector<std::string> XorrisoArguments(const ImagePlan& plan) {
  std::vector<std::string> args;
  const auto add = [&](std::initializer_list<std::string> more) { args.insert(args.end(), more); };
  // No start-up files of the user's; stop at the first failure; show warnings (a name cut to
  // fit Joliet).
  add({"-no_rc", "-abort_on", "FAILURE", "-report_about", "WARNING"});
  // Paths are taken as they are, never as patterns.
  add({"-disk_pattern", "off", "-iso_rr_pattern", "off"});
  // The MD5 of each file and of the whole session are recorded in the image, for pennon-disc
  // verify; xorriso takes this only before the output is chosen.
  add({"-md5", "on"});
  add({"-outdev", "stdio:" + plan.output.string()});
  // Before Joliet is on, which would warn that the id is too long for it: Joliet's own is
  // written afterwards.
  add({"-volid", plan.volumeId});
  // Level 3 takes files of 4 GiB and more; Joliet names up to 103 characters, paths past 240.
  add({"-rockridge", "on", "-joliet", "on", "-compliance",
       "iso_9660_level=3:joliet_long_names:joliet_long_paths"});
  for (const RootFile& entry : MappedEntries(plan)) {
    add({"-map", entry.source.string(), entry.name});
  }
  // A higher weight puts a file's data lower in the image; every other file has 0. (xorriso's
  // boot catalog, which a medium of ours has none of, weighs a billion.)
  int weight = kStartWeight;
  for (const std::string& name : plan.startFiles) {
    add({"-find", "/" + name, "-exec", "sort_weight", std::to_string(weight--), "--"});
  }
  add({"-commit", "-end"});
  return args;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args,
               std::string* output) {
  std::vector<std::string> owned;
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(owned.size() + 1);
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Both ends of the pipe close in the child on exec; the write end is its output and error.
  int pipeEnds[2] = {-1, -1};
  if (output && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  }
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
      if (got > 0) output->append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
  }
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace pennon
