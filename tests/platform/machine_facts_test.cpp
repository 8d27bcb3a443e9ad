#include "platform/machine_facts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace pennon {
namespace {

TEST(MachineFacts, OsReleaseAndMachineNames) {
  const MachineFacts debian = FactsFromOsRelease(
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
      "VERSION_ID=\"12\"\nVERSION_CODENAME=bookworm\nID=debian\nID_LIKE=\n");
  EXPECT_EQ(debian.distribution, "debian");
  EXPECT_EQ(debian.version, "12");
  const MachineFacts quoted = FactsFromOsRelease("ID='Fedora'\nVERSION_ID=40");
  EXPECT_EQ(quoted.distribution, "fedora");
  EXPECT_EQ(quoted.version, "40");
  EXPECT_EQ(FactsFromOsRelease("").distribution, "");

  const std::map<std::string, std::string> arches = {
      {"x86_64", "x64"}, {"aarch64", "arm64"}, {"i686", "x86"}, {"riscv64", "riscv64"}};
  for (const auto& [machine, arch] : arches) EXPECT_EQ(ArchFromMachineName(machine), arch);
}

TEST(MachineFacts, HomeAndVariablesAreExpanded) {
  const auto variable = [](const std::string& name) -> std::optional<std::string> {
    if (name == "HOME") return "/home/ann";
    if (name == "XDG_DATA_HOME") return "/data";
    return std::nullopt;
  };
  const std::map<std::string, std::string> cases = {
      {"~/.config/tool", "/home/ann/.config/tool"},
      {"~", "/home/ann"},
      {"$HOME/bin", "/home/ann/bin"},
      {"${XDG_DATA_HOME}/tool", "/data/tool"},
      {"$UNSET/x", "$UNSET/x"},
      {"${HOME/x", "${HOME/x"},
      {"/opt/~tool/$", "/opt/~tool/$"},
      {"~ann/x", "~ann/x"},
  };
  for (const auto& [path, expanded] : cases) {
    EXPECT_EQ(ExpandHomeAndVariables(path, variable), expanded) << path;
  }
}

#ifndef _WIN32
TEST(MachineFacts, ProgramsOnTheSearchPathAreExecutableFiles) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pennon-search-path-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "bin" / "folder");
  std::ofstream(dir / "bin" / "tool") << "#!/bin/sh\n";
  std::ofstream(dir / "bin" / "notes") << "text\n";
  std::filesystem::permissions(dir / "bin" / "tool", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const std::string path = "/nonexistent::" + (dir / "bin").string();
  EXPECT_TRUE(OnSearchPath("tool", path));
  EXPECT_FALSE(OnSearchPath("notes", path));
  EXPECT_FALSE(OnSearchPath("folder", path));
  EXPECT_FALSE(OnSearchPath("missing", path));
  EXPECT_FALSE(OnSearchPath("bin/tool", dir.string()));
  EXPECT_FALSE(OnSearchPath("", path));
  std::filesystem::remove_all(dir);
}
#endif

}  // namespace
}  // namespace pennon
