// The pennon program under X with the pointer moved by the X server (xdotool) in small steps, as
// a hand moves it: from one button straight onto a button that touches it is one visit, with the
// first button's hover sound only; the background between two buttons starts a new visit.
#include <gtest/gtest.h>

#include <string>

#include "pennon_process_fixture.h"
#include "x_session.h"

namespace pennon::test {
namespace {

class PennonProcessPointerTest : public PennonProcessFixture {
 protected:
  // Moves the pointer down the column x of `window`, from row `from` to row `to`, a few pixels
  // at a time.
  static void Slide(const std::string& window, int x, int from, int to) {
    for (int y = from; y <= to; y += 3) {
      RunTool("xdotool", {"mousemove", "--window", QString::fromStdString(window),
                          QString::number(x), QString::number(y)});
    }
  }

  // The trace so far, kept across reads.
  const std::string& TraceSoFar() {
    trace_ += Trace();
    return trace_;
  }

  // Waits until the trace holds `line` `count` times (at most `timeoutMs`); whether it does.
  bool AwaitLines(const std::string& line, int count, int timeoutMs = 10000) {
    return WaitWhileRunning(
        pennon_, [&] { return Count(TraceSoFar(), line) >= count; }, timeoutMs);
  }

  static int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
      ++n;
    }
    return n;
  }

  std::string trace_;
};

TEST_F(PennonProcessPointerTest, OneVisitAcrossTouchingButtonsAndANewOneAfterTheBackground) {
  // The second button moved up to touch the first: 960 + 495 = 1455 twips, 97 pixels down.
  Write("vudur.pmf",
        "Title=Touching\r\nCommandButton1.oversound=one.wav\r\nCommandButton2.oversound=two.wav\r\n"
        "CommandButton2.top=1455\r\nCommandButton3.oversound=three.wav\r\n"
        "ExitButton1.command=Exit\r\n");
  ASSERT_NO_FATAL_FAILURE(Start({}));
  const std::string window = WaitForWindow(pennon_, "^Touching - Quillmark Pennon 3\\.0$");
  ASSERT_FALSE(window.empty()) << "the menu window did not appear\n" << Trace();
  const std::string one = "PlaySound \"one.wav\" 1\n", two = "PlaySound \"two.wav\" 1\n";
  const std::string three = "PlaySound \"three.wav\" 1\n";

  // Down the background left of the buttons, then from the background between the banner (down
  // to row 49) and the first button (from row 64) across both buttons.
  Slide(window, 10, 52, 60);
  Slide(window, 60, 52, 125);
  ASSERT_TRUE(AwaitLines(one, 1)) << "no hover sound for the first button\n" << trace_;
  // On down, across the background (rows 131 to 159) onto the third button (from row 160): its
  // sound comes only after every move before it was handled, so what is missing then is missing.
  Slide(window, 60, 125, 170);
  ASSERT_TRUE(AwaitLines(three, 1)) << "no hover sound for the third button\n" << trace_;
  EXPECT_EQ(Count(trace_, two), 0) << "the slide onto the second button was a new visit\n"
                                   << trace_;
  // Back to the background and onto the second button: a new visit.
  Slide(window, 10, 110, 115);
  Slide(window, 60, 110, 115);
  ASSERT_TRUE(AwaitLines(two, 1)) << "no hover sound after the background\n" << trace_;
  EXPECT_EQ(Count(TraceSoFar(), one), 1) << trace_;
  EXPECT_EQ(Count(trace_, two), 1) << "the slide across both buttons was a second visit\n"
                                   << trace_;
  EXPECT_LT(trace_.find(one), trace_.find(two)) << trace_;
}

}  // namespace
}  // namespace pennon::test
