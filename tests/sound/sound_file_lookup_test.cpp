#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/path_mapper.h"
#include "platform/qt/qt_sound.h"
#include "wav_builder.h"

namespace pennon {
namespace {

namespace fs = std::filesystem;

struct LookupCase {
  std::string name;
  std::string file;      // as the core passes it; "<prog>" stands for the program folder
  std::string expected;  // relative to the temporary folder; empty: not found
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

class FindSoundFileTest : public testing::TestWithParam<LookupCase> {
 protected:
  // cwd/ is the current directory, prog/ the program's folder, drive D: is mapped to prog/.
  void SetUp() override {
    for (const char* folder : {"cwd/Sub", "cwd/dir.wav", "prog/Sounds"}) {
      fs::create_directories(root() / folder);
    }
    for (const char* file : {"cwd/click.wav", "cwd/Sub/Over.WAV", "prog/click.wav", "prog/only.wav",
                             "prog/Sounds/Loop.Wav", "prog/dir.wav"}) {
      test::WriteFile(root() / file, {});
    }
    mapper_.SetCurrentDirectory((root() / "cwd").string());
    mapper_.MapDrive('D', (root() / "prog").string());
  }

  const fs::path& root() const { return dir_.path(); }

  test::TempDir dir_;
  PathMapper mapper_;
};

TEST_P(FindSoundFileTest, FindsTheFileTheCoreMeans) {
  const LookupCase& c = GetParam();
  std::string file = c.file;
  if (file.starts_with("<prog>")) file.replace(0, 6, (root() / "prog").string());

  const std::string found = FindSoundFile(file, (root() / "prog").string(), mapper_);

  if (c.expected.empty()) {
    EXPECT_EQ(found, "");
  } else {
    ASSERT_NE(found, "");
    EXPECT_TRUE(fs::equivalent(found, root() / c.expected)) << found;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindSoundFileTest,
    testing::Values(
        LookupCase{"CurrentDirectoryComesFirst", "click.wav", "cwd/click.wav"},
        LookupCase{"ThenTheProgramFolder", "only.wav", "prog/only.wav"},
        LookupCase{"LetterCaseIgnored", "ONLY.WAV", "prog/only.wav"},
        LookupCase{"BackslashSubfolderInCurrentDirectory", "sub\\over.wav", "cwd/Sub/Over.WAV"},
        LookupCase{"BackslashSubfolderInProgramFolder", "SOUNDS\\loop.wav", "prog/Sounds/Loop.Wav"},
        LookupCase{"AFolderIsNoSound", "dir.wav", "prog/dir.wav"},
        LookupCase{"MappedDrive", "d:\\Sounds\\LOOP.wav", "prog/Sounds/Loop.Wav"},
        LookupCase{"AbsoluteHostPath", "<prog>/ONLY.wav", "prog/only.wav"},
        LookupCase{"AbsolutePathIsNotRetried", "/nonexistent/only.wav", ""},
        LookupCase{"UnmappedDriveIsNotRetried", "E:\\only.wav", ""},
        LookupCase{"Missing", "missing.wav", ""}, LookupCase{"EmptyName", "", ""}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace pennon
