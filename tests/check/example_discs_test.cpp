// The example discs under examples/, their generated media made as their media scripts make them:
// each passes pennon-check --werror without a single finding, its summary alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "cli.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

class ExampleDisc : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    disc_ = fs::temp_directory_path() / ("pennon-check-example-" + std::string(GetParam()));
    fs::remove_all(disc_);
    fs::copy(fs::path(PENNON_EXAMPLES) / GetParam(), disc_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(disc_); }

  fs::path disc_;
};

TEST_P(ExampleDisc, PassesWithWerrorAndNoFinding) {
  if (fs::exists(disc_ / "media.sh")) {
    const std::string command = "bash '" + (disc_ / "media.sh").string() + "' '" + disc_.string() +
                                "' '" PENNON_MEDIA_TOOL "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    fs::remove(disc_ / "media.sh");  // it makes the medium's files and stays off it
  }
  const CheckEnvironment environment;
  std::ostringstream out;
  std::ostringstream err;
  const int status =
      RunCheck({"--werror", "--root", disc_.string(), (disc_ / "vudur.pmf").string()}, environment,
               out, err);
  EXPECT_EQ(status, 0) << err.str();
  // The summary alone.
  EXPECT_TRUE(
      std::regex_match(out.str(), std::regex("0 errors, 0 warnings in [0-9]+ menu files?\n")))
      << out.str();
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDisc,
                         ::testing::Values("simple-disc", "multi-menu-disc", "demo-disc"),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace pennon
