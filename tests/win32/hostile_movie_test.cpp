// Broken AVI files through the real multimedia device, played by the movie routine into a picture
// box: each command answers 0 or an error code that the device has a text for, the play returns,
// memory stays bounded and the window answers a click afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "broken_movies.h"
#include "movie/avi_movie.h"
#include "platform/trace/forwarding.h"
#include "platform/win32/win32_usage.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 64 * kMiB;

// The real device, with the code of every command kept.
class CodeKeepingMci : public ForwardingMci {
 public:
  explicit CodeKeepingMci(Mci& device) : ForwardingMci(device) {}
  MciReply SendString(const std::string& command) override {
    MciReply reply = ForwardingMci::SendString(command);
    codes.push_back(reply.code);
    return reply;
  }

  std::vector<int> codes;
};

class Win32Movies : public FormTest {
 protected:
  Win32Movies() {
    FormDesign design = TestWindow("AutoMain");
    design.controls = {ControlAt(ControlKind::PictureBox, "AviMovieBox", 300, 300, 1500, 1000),
                       LabelDesign("cmdBut1", 300, 2000, 2000, 500, "Answer", {})};
    Make(design).ShowModeless();
    Pump();
  }

  // The movie routine's status text; the codes of its commands in `codes`.
  std::string Play(const std::string& file, const std::string& bytes, std::vector<int>& codes) {
    const Platform real = platform_.platform();
    CodeKeepingMci mci(real.mci);
    const Platform platform{real.ui, real.runTime, real.shell, real.sound, mci};
    const std::string status =
        PlayAviInBox(platform, *form_, "AviMovieBox", folder_.Write(file, bytes));
    codes = mci.codes;
    return status;
  }

  bool AnswersAClick() {
    events_.log.clear();
    Post(WM_LBUTTONDOWN, CentreOf("cmdBut1"));
    Post(WM_LBUTTONUP, CentreOf("cmdBut1"));
    return std::count(events_.log.begin(), events_.log.end(), "Click cmdBut1") == 1;
  }
};

class Win32WholeMovie : public Win32Movies, public ::testing::Test {};

TEST_F(Win32WholeMovie, PlaysToTheEnd) {
  std::vector<int> codes;
  EXPECT_EQ(Play("whole.avi", WholeMovie(), codes), "Success");
  EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](int code) { return code == 0; }));
  EXPECT_TRUE(AnswersAClick());
}

class Win32HostileMovie : public Win32Movies, public ::testing::TestWithParam<BrokenMovie> {};

// The codes of the movie routine's seven commands on the system's device, file by file: refused at
// the open as an invalid file (296), by the backend where the device would wait for ever (a
// stream of an unknown type or without a rate, a movie list beyond the file's end) and by the
// device where it reads less than the Qt one (an empty or cut file, a frame count that lies, a
// movie written to a pipe); refused as a decompressor it cannot load (266) for an unknown codec;
// or played to its end.
std::vector<int> OutcomeOf(std::string_view name) {
  const std::vector<int> invalid = {296};
  const std::vector<int> played(7, 0);
  return OutcomeIn(
      {
          {"EmptyFile", invalid},
          {"TextNamedAvi", invalid},
          {"CutInHeader", invalid},
          {"CutInFrames", invalid},
          {"UnknownStreamType", invalid},
          {"UnknownCodec", {266}},
          {"Claims60000Square", played},
          {"IndexPointsPastTheEnd", played},
          {"IndexSizesLie", played},
          {"MovieListSizeLies", invalid},
          {"FrameCountLies", invalid},
          {"SoundClaimsOneSampleASecond", played},
          {"NoFrameRate", invalid},
          {"WrittenToAPipe", invalid},
      },
      name);
}

TEST_P(Win32HostileMovie, EndsWithAnErrorOrPlaysAndTheWindowAnswers) {
  // The unbroken movie first, so that the decoders' own memory is in place before measuring.
  std::vector<int> codes;
  ASSERT_EQ(Play("whole.avi", WholeMovie(), codes), "Success");
  const Usage before = MeasureUsage();
  const std::string status = Play(GetParam().file, GetParam().bytes(), codes);
  const Usage after = MeasureUsage();
  EXPECT_EQ(codes, OutcomeOf(GetParam().name));
  for (int code : codes) {
    EXPECT_TRUE(code == 0 || platform_.platform().mci.ErrorString(code).has_value())
        << "code " << code << " has no text";
  }
  const bool played = std::all_of(codes.begin(), codes.end(), [](int code) { return code == 0; });
  EXPECT_EQ(status == "Success", played) << status;
  EXPECT_TRUE(AnswersAClick());
  EXPECT_LT(after.peakWorkingSet, std::max(before.peakWorkingSet, before.workingSet + kMemoryBound))
      << "peak " << after.peakWorkingSet / kMiB << " MiB, before " << before.workingSet / kMiB
      << " MiB";
}

INSTANTIATE_TEST_SUITE_P(Files, Win32HostileMovie, ::testing::ValuesIn(BrokenMovies()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
