// The pennon program under X: keys pressed through the X server (xdotool) while the intro movie
// plays are held back as the pointer is, and take effect in their order once the movie has
// ended: Tab, Tab, Tab move the focus over the two buttons onto the exit button (each with its
// over sound) and Return ends the program.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "media_writer.h"
#include "pennon_process_fixture.h"
#include "x_session.h"

namespace pennon::test {
namespace {

class PennonProcessMovieKeysTest : public PennonProcessFixture {};

TEST_F(PennonProcessMovieKeysTest, KeysPressedWhileTheMoviePlaysTakeEffectAfterItInOrder) {
  // Eight seconds of colour bars; two buttons shown, each with an over sound of its own.
  Write("movie.avi", media::avi({160, 120, 200, 25, std::nullopt}));
  std::string menu =
      "Title=Keys\r\nPlayIntroMovie=True movie.avi\r\nCommandButton1.oversound=one.wav\r\n"
      "CommandButton2.oversound=two.wav\r\nExitButton1.oversound=three.wav\r\n"
      "ExitButton1.command=Exit\r\n";
  for (int n = 3; n <= 12; ++n) menu += "CommandButton" + std::to_string(n) + ".visible=False\r\n";
  Write("vudur.pmf", menu);
  // The pointer away from the window, so that only the keys make the over sounds.
  RunTool("xdotool", {"mousemove", "0", "0"});
  ASSERT_NO_FATAL_FAILURE(Start({}));
  const std::string window = WaitForWindow(pennon_, "^Keys - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  const std::string play = kMoviePlayReturned;
  std::string trace;
  ASSERT_TRUE(WaitForTheMovieToPlay(trace));
  const QString id = QString::fromStdString(window);
  RunTool("xdotool", {"windowfocus", "--sync", id});
  RunTool("xdotool", {"key", "--delay", "80", "Tab", "Tab", "Tab", "Return"});

  EXPECT_EQ(ExitStatus(), 0) << "Return on the exit button did not end the program";
  trace += Trace();
  const std::size_t played = trace.find(play);
  ASSERT_NE(played, std::string::npos) << trace;
  EXPECT_EQ(trace.find("PlaySound \"one.wav\""), trace.rfind("PlaySound \"one.wav\""))
      << "a key arrived twice\n"
      << trace;
  // Nothing of the keys before the movie's play returned; after it, in the keys' order.
  std::size_t at = played;
  for (const std::string line : {"PlaySound \"one.wav\" 1\n", "PlaySound \"two.wav\" 1\n",
                                 "PlaySound \"three.wav\" 1\n", "End\n"}) {
    const std::size_t found = trace.find(line);
    ASSERT_NE(found, std::string::npos) << line << trace;
    EXPECT_GT(found, at) << line << trace;
    at = found;
  }
}

}  // namespace
}  // namespace pennon::test
