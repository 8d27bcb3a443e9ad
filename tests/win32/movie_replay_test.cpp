// The intro movie on the real Windows multimedia device: a double click on its box made while
// the movie plays reaches the window once the play has returned, and plays the movie again
// inside the first playback, whose own close then finds the movie closed already.
#include <gtest/gtest.h>

#include <regex>

#include "media_writer.h"
#include "movie/avi_movie.h"
#include "platform/trace/forwarding.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// The real device, with each command and its result noted ("open ... -> 0").
class RecordingMci : public ForwardingMci {
 public:
  explicit RecordingMci(Mci& device) : ForwardingMci(device) {}
  MciReply SendString(const std::string& command) override {
    MciReply reply = ForwardingMci::SendString(command);
    log.push_back(std::regex_replace(command, std::regex("handle -?[0-9]+"), "handle H") + " -> " +
                  std::to_string(reply.code));
    return reply;
  }

  std::vector<std::string> log;
};

class Win32MovieReplay : public FormTest, public ::testing::Test {};

TEST_F(Win32MovieReplay, ADoubleClickDuringPlaybackPlaysTheMovieAgainInsideTheFirstCall) {
  const std::string file = folder_.Write("movie.avi", media::avi({160, 120, 25, 25, std::nullopt}));
  FormDesign design = TestWindow("Menu");
  ControlDesign box = ControlAt(ControlKind::PictureBox, "AviMovieBox", 300, 300, 2400, 1800);
  design.controls.push_back(box);
  Make(design).ShowModeless();
  const Platform real = platform_.platform();
  RecordingMci mci(real.mci);
  const Platform platform{real.ui, real.runTime, real.shell, real.sound, mci};
  std::string inner;
  events_.onDblClick = [&](const std::string&) {
    mci.log.push_back("double click");
    inner = PlayAviInBox(platform, *form_, "AviMovieBox", file);
  };
  // The double click is made before the play starts: it waits in the queue as one made during
  // the play does.
  const HWND boxWindow = reinterpret_cast<HWND>(form_->Handle("AviMovieBox"));
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
    PostMessageW(boxWindow, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(5, 5));
  }
  const std::string outer = PlayAviInBox(platform, *form_, "AviMovieBox", file);
  EXPECT_EQ(inner, "Success");
  EXPECT_NE(outer, "Success") << "the first playback's close finds the movie closed";
  const std::string open = "open \"" + file + "\" Alias PLAYAVI";
  const std::vector<std::string> playback = {
      "set PLAYAVI audio all on -> 0", "window PLAYAVI handle H -> 0",
      "realize PLAYAVI background -> 0", "where PLAYAVI destination -> 0",
      "play PLAYAVI wait -> 0"};
  std::vector<std::string> expected = {open + " -> 0"};
  expected.insert(expected.end(), playback.begin(), playback.end());
  // The second playback finds the alias in use, closes it and opens the movie again.
  expected.insert(expected.end(),
                  {"double click", open + " -> 289", "close PLAYAVI -> 0", open + " -> 0"});
  expected.insert(expected.end(), playback.begin(), playback.end());
  expected.insert(expected.end(), {"close PLAYAVI -> 0", "close PLAYAVI -> 263"});
  EXPECT_EQ(mci.log, expected);
}

}  // namespace
}  // namespace pennon::test
