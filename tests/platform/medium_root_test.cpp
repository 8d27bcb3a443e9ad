#include "platform/medium_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pennon {
namespace {

namespace fs = std::filesystem;

TEST(MediumRoot, TheMountPointIsWhereTheFileSystemChanges) {
  struct Case {
    const char* folder;
    const char* root;
  };
  for (const Case& c : {Case{"/", "/"}, Case{"/proc/self", "/proc/"}, Case{"/proc", "/proc/"},
                        Case{"/proc/self/fd", "/proc/"}, Case{"/no/such/folder", "/"}}) {
    EXPECT_EQ(MountPointOf(c.folder), c.root) << c.folder;
  }
}

// A medium's tree on the test's own file system: the folder with the autorun.inf nearest the
// program's is the root, and without one the mount point stays it, as for a medium.
TEST(MediumRoot, TheNearestFolderWithAnAutorunInfUpToTheMountPoint) {
  const fs::path top =
      fs::canonical(fs::temp_directory_path()) / ("pennon-medium-" + std::to_string(getpid()));
  fs::create_directories(top / "plain" / "menu");
  fs::create_directories(top / "disc" / "menu" / "deeper");
  fs::create_directories(top / "upper" / "menu");
  fs::create_directories(top / "named" / "autorun.inf");  // a folder is no marker
  std::ofstream(top / "disc" / "autorun.inf") << "[autorun]\r\nopen=pennon.exe\r\n";
  std::ofstream(top / "upper" / "AUTORUN.INF") << "[AutoRun]\r\n";
  const std::string mount = MountPointOf(top.string());
  struct Case {
    fs::path folder;
    std::string root;
  };
  for (const Case& c : {Case{top / "disc", (top / "disc").string() + "/"},
                        Case{top / "disc" / "menu", (top / "disc").string() + "/"},
                        Case{top / "disc" / "menu" / "deeper", (top / "disc").string() + "/"},
                        Case{top / "upper" / "menu", (top / "upper").string() + "/"},
                        Case{top / "plain" / "menu", mount}, Case{top / "named", mount}}) {
    EXPECT_EQ(MediumRootOf(c.folder.string()), c.root) << c.folder;
  }
  fs::remove_all(top);
}

}  // namespace
}  // namespace pennon
