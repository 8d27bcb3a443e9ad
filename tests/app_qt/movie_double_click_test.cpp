// The pennon program under X: a real double click (xdotool) on the intro movie's box while the
// movie plays reaches the program once the play has returned, and plays the movie again inside
// the first playback, whose own close then finds the movie closed already (error 263).
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "media_writer.h"
#include "pennon_process_fixture.h"
#include "x_session.h"

namespace pennon::test {
namespace {

class PennonProcessMovieTest : public PennonProcessFixture {};

TEST_F(PennonProcessMovieTest, ADoubleClickOnTheBoxWhileTheMoviePlaysPlaysItAgain) {
  // Eight seconds of colour bars, in a box at 100, 100 pixels of the client area.
  Write("movie.avi", media::avi({160, 120, 200, 25, std::nullopt}));
  Write("vudur.pmf",
        "Title=Movie\r\nPlayIntroMovie=True movie.avi\r\nMovie.left=1500\r\nMovie.top=1500\r\n"
        "ExitButton1.command=Exit\r\n");
  ASSERT_NO_FATAL_FAILURE(Start({}));
  const std::string window = WaitForWindow(pennon_, "^Movie - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  const std::string play = kMoviePlayReturned;
  std::string trace;
  ASSERT_TRUE(WaitForTheMovieToPlay(trace));
  RunTool("xdotool", {"mousemove", "--window", QString::fromStdString(window), "180", "160",
                      "click", "--repeat", "2", "--delay", "80", "1"});

  // The first playback's close comes last and finds the movie closed by the second.
  const std::string outerClose = "Mci \"close PLAYAVI\" -> 263\n";
  EXPECT_TRUE(WaitWhileRunning(
      pennon_,
      [&] {
        trace += Trace();
        return trace.find(outerClose) != std::string::npos;
      },
      30000))
      << trace;
  // The movie commands after the first play returned: the second playback finds the alias in
  // use, closes it and opens the movie again.
  ASSERT_NE(trace.find(play), std::string::npos) << trace;
  std::vector<std::string> after;
  std::istringstream lines(trace.substr(trace.find(play) + play.size()));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Mci ")) continue;
    after.push_back(std::regex_replace(line, std::regex("handle [0-9]+"), "handle H"));
  }
  EXPECT_EQ(after, (std::vector<std::string>{
                       "Mci \"open \\\"movie.avi\\\" Alias PLAYAVI\" -> 289",
                       "Mci \"close PLAYAVI\" -> 0",
                       "Mci \"open \\\"movie.avi\\\" Alias PLAYAVI\" -> 0",
                       "Mci \"set PLAYAVI audio all on\" -> 0",
                       "Mci \"window PLAYAVI handle H\" -> 0",
                       "Mci \"realize PLAYAVI background\" -> 0",
                       "Mci \"where PLAYAVI destination\" -> 0",
                       "Mci \"play PLAYAVI wait\" -> 0",
                       "Mci \"close PLAYAVI\" -> 0",
                       "Mci \"close PLAYAVI\" -> 263",
                   }));
}

}  // namespace
}  // namespace pennon::test
