// The movie device's command table: which command answers which code, in a running sequence.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "movie_support.h"
#include "platform/mci_command.h"

namespace pennon {
namespace {

struct Step {
  std::string command;
  int code;
};

class MciCommands : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string movie = dir.Write("Movies/Intro.avi", test::BarsAvi(64, 48, 5));
  PathMapper paths;
  QtMci mci{paths};

  void RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      EXPECT_EQ(test::Send(mci, step.command), step.code) << step.command;
    }
  }
};

TEST_F(MciCommands, OpenAndCloseByAliasInAnyCase) {
  const std::string missing = (dir.path() / "none.avi").string();
  RunSteps({
      {test::OpenCommand(movie, "Movie"), 0},
      {test::OpenCommand(movie, "MOVIE"), kMciDuplicateAlias},
      {"OPEN \"" + missing + "\" ALIAS movie", kMciDuplicateAlias},
      {"close mOVIE", 0},
      {"close movie", kMciInvalidDeviceName},
      {test::OpenCommand(missing, "movie"), kMciFileNotFound},
      {"open \"\" alias movie", kMciFileNotFound},
      {test::OpenCommand(dir.path().string(), "movie"), kMciFileNotFound},
      {"open \"" + movie + "\"", kMciMissingParameter},
      {"open \"" + movie + "\" alias", kMciMissingParameter},
      {"open \"" + movie + "\" type avivideo alias movie", kMciUnrecognizedKeyword},
      {"open \"" + movie + " alias movie", kMciUnrecognizedCommand},
      {"close", kMciMissingParameter},
      {"  play  ", kMciMissingParameter},
      {"", kMciUnrecognizedCommand},
      {"rewind", kMciUnrecognizedCommand},
      {"play movie wait", kMciInvalidDeviceName},
      {test::OpenCommand(movie, "movie"), 0},
      {test::OpenCommand(movie, "other"), 0},
      {"close movie", 0},
      {"close other", 0},
  });
}

TEST_F(MciCommands, WordsAfterTheAlias) {
  test::BoxWindow window(64, 48);
  const std::string handle = std::to_string(window.handle());
  RunSteps({
      {test::OpenCommand(movie, "m"), 0},
      {"frobnicate m", kMciUnrecognizedCommand},
      {"set M audio all on", 0},
      {"SET m AUDIO ALL OFF", 0},
      {"set m audio", kMciMissingParameter},
      {"set m video all on", kMciUnrecognizedKeyword},
      {"window m handle " + handle, 0},
      {"window m handle", kMciMissingParameter},
      {"window m handle 1", kMciNoWindow},
      {"window m handle 12x", kMciNoWindow},
      {"window m state " + handle, kMciUnrecognizedKeyword},
      {"realize m background", 0},
      {"realize m sideways", kMciUnrecognizedKeyword},
      {"where m destination", 0},
      {"where m", kMciMissingParameter},
      {"where m window", kMciUnrecognizedKeyword},
      {"play m backwards", kMciUnrecognizedKeyword},
      {"close m now", kMciUnrecognizedKeyword},
      {"close m", 0},
  });
}

TEST_F(MciCommands, FileNamesAreMappedLikeEveryOtherPath) {
  // A disc made on Windows: backslashes and another letter case than the files on the host.
  const std::string written = dir.path().string() + "\\MOVIES\\intro.AVI";
  EXPECT_EQ(test::Send(mci, test::OpenCommand(written, "m")), 0);
  EXPECT_EQ(test::Send(mci, "close m"), 0);
}

TEST_F(MciCommands, ErrorTextsForEveryCodeTheDeviceReturns) {
  // Each code the device returns has a text of its own, whole within the movie routine's buffer.
  std::set<std::string> texts;
  for (int code : {kMciUnrecognizedKeyword, kMciUnrecognizedCommand, kMciInvalidDeviceName,
                   kMciFileNotFound, kMciDeviceNotReady, kMciMissingParameter, kMciDuplicateAlias,
                   kMciInvalidFile, kMciNoWindow}) {
    const std::optional<std::string> text = mci.ErrorString(code);
    ASSERT_TRUE(text.has_value()) << code;
    EXPECT_FALSE(text->empty()) << code;
    // The buffer holds 254 characters with the end mark.
    EXPECT_LT(text->size(), 254u) << code;
    EXPECT_TRUE(texts.insert(*text).second) << code << " shares its text: " << *text;
  }
  EXPECT_FALSE(mci.ErrorString(0).has_value());
  EXPECT_FALSE(mci.ErrorString(12345).has_value());
}

}  // namespace
}  // namespace pennon
