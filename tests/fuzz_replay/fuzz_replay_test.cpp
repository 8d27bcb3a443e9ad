// Every fuzz target on every file of its corpus (the seeds and the inputs of past findings), as
// an ordinary test: a target aborts on a finding, which fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz_targets.h"

namespace pennon::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const std::string& target) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_CORPUS) / target)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class FuzzReplay : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplay, EveryCorpusFileRunsWithoutFinding) {
  const std::vector<fs::path> files = CorpusFiles(GetParam().name);
  ASSERT_FALSE(files.empty()) << "no corpus for " << GetParam().name;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    GetParam().entry(ReadBytes(file));
  }
}

std::string TargetName(const testing::TestParamInfo<FuzzTarget>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(FuzzTargets()), TargetName);

TEST(FuzzReplay, EveryCorpusFolderBelongsToATarget) {
  for (const auto& entry : fs::directory_iterator(FUZZ_CORPUS)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::any_of(FuzzTargets().begin(), FuzzTargets().end(), [&](const FuzzTarget& t) {
      return name == t.name;
    })) << name;
  }
}

}  // namespace
}  // namespace pennon::fuzz
