// Windows-style paths mapped to host paths: drives, backslashes and letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/path_mapper.h"

namespace pennon {
namespace {

namespace fs = std::filesystem;

TEST(PathMapper, MapsDrivesBackslashesAndLetterCase) {
  const fs::path root = fs::temp_directory_path() / "pennon-path-mapper-test";
  fs::remove_all(root);
  fs::create_directories(root / "Menu" / "Docs");
  std::ofstream(root / "Menu" / "Docs" / "ReadMe.TXT") << "x";
  PathMapper paths;
  paths.MapDrive('d', root.string());
  paths.SetCurrentDirectory((root / "Menu").string());
  const std::string readme = (root / "Menu" / "Docs" / "ReadMe.TXT").string();
  struct Case {
    const char* path;
    std::string host;
  } cases[] = {
      {"D:\\Menu\\Docs\\ReadMe.TXT", readme},
      {"d:\\menu\\docs\\readme.txt", readme},
      {"D:/MENU/DOCS/README.TXT", readme},
      {"docs\\readme.txt", readme},
      {"D:\\menu\\missing\\x.txt", (root / "Menu" / "missing" / "x.txt").string()},
      {"D:\\", root.string()},
  };
  for (const Case& c : cases) EXPECT_EQ(paths.ToHost(c.path), c.host) << c.path;
  fs::remove_all(root);
}

}  // namespace
}  // namespace pennon
