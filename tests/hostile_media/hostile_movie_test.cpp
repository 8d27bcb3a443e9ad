// Broken AVI files through the Qt backend's movie device, sent the commands the movie routine
// sends: each is refused with an error code or plays until it ends, never hangs, crashes or takes
// unbounded memory, and the window answers a click afterwards.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "broken_movies.h"
#include "hostile_bytes.h"
#include "platform/qt/qt_mci.h"
#include "process_memory.h"
#include "qt_test_support.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 64 * kMiB;

// A window with the movie's picture box and a label that records its clicks; the disc on D:.
class MovieFixture : public testing::QtFixture {
 protected:
  void SetUp() override {
    paths.MapDrive('D', disc.path().string());
    FormDesign design;
    design.name = "AutoMain";
    design.width = 6000;
    design.height = 4000;
    design.controls = {ControlAt(ControlKind::PictureBox, "AviMovieBox", 300, 300, 1500, 1000),
                       LabelDesign("cmdBut1", 300, 2000, 2000, 500, "Answer", {})};
    form = MakeForm(design);
    ShowAndExpose(*form);
  }

  // The movie routine's commands in its order, up to the first that fails; every code.
  std::vector<int> Play(const std::string& file, const std::string& bytes) {
    WriteBytes(disc.path() / "movies" / file, bytes);
    const std::string box = std::to_string(form->Handle("AviMovieBox"));
    std::vector<int> codes;
    for (const std::string& command :
         {"open \"" + AuthoredPath("movies", file) + "\" Alias PLAYAVI",
          std::string("set PLAYAVI audio all on"), "window PLAYAVI handle " + box,
          std::string("realize PLAYAVI background"), std::string("where PLAYAVI destination"),
          std::string("play PLAYAVI wait"), std::string("close PLAYAVI")}) {
      codes.push_back(mci.SendString(command).code);
      if (codes.back() != 0) break;
    }
    mci.SendString("close PLAYAVI");
    return codes;
  }

  // A click on the window's label arrives as a click.
  bool AnswersAClick() {
    events.lines.clear();
    const QWidget* label = QtFormView::Of(*form).ControlWidget("cmdBut1");
    QTest::mouseClick(QtFormView::Of(*form).Window()->windowHandle(), Qt::LeftButton, {},
                      label->mapTo(QtFormView::Of(*form).Window(), label->rect().center()));
    return std::count(events.lines.begin(), events.lines.end(), "Click cmdBut1") == 1;
  }

  TempDir disc;
  QtMci mci{paths};
  std::unique_ptr<Form> form;
};

TEST_F(MovieFixture, TheUnbrokenMoviePlaysToTheEnd) {
  EXPECT_EQ(Play("whole.avi", WholeMovie()), std::vector<int>(7, 0));
  EXPECT_TRUE(AnswersAClick());
}

class HostileMovie : public MovieFixture, public ::testing::WithParamInterface<BrokenMovie> {};

// The codes of the movie routine's seven commands on the Qt device, file by file: refused at the
// open as no movie it can play (296: what is no AVI, cut in its header or of an unknown codec);
// played to its end, where the device makes what it can of the lies (the play returns at once
// where nothing can be shown); or a play that fails (276) where the sound's rate makes the movie
// last for ever.
std::vector<int> OutcomeOf(std::string_view name) {
  const std::vector<int> refused = {296};
  const std::vector<int> played(7, 0);
  const std::vector<int> playFails = {0, 0, 0, 0, 0, 276};
  return OutcomeIn(
      {
          {"EmptyFile", refused},
          {"TextNamedAvi", refused},
          {"CutInHeader", refused},
          {"CutInFrames", played},
          {"UnknownStreamType", played},
          {"UnknownCodec", refused},
          {"Claims60000Square", played},
          {"IndexPointsPastTheEnd", played},
          {"IndexSizesLie", played},
          {"MovieListSizeLies", played},
          {"FrameCountLies", played},
          {"SoundClaimsOneSampleASecond", playFails},
          {"NoFrameRate", played},
          {"WrittenToAPipe", played},
      },
      name);
}

TEST_P(HostileMovie, EndsWithAnErrorOrPlaysAndTheWindowAnswers) {
  // The unbroken movie first, so that the decoders' own memory is in place before measuring.
  ASSERT_EQ(Play("whole.avi", WholeMovie()), std::vector<int>(7, 0));
  const std::size_t before = ResidentBytes();
  ResetPeakResident();
  const std::vector<int> codes = Play(GetParam().file, GetParam().bytes());
  EXPECT_EQ(codes, OutcomeOf(GetParam().name));
  EXPECT_TRUE(AnswersAClick());
  if (kMeasureMemory) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileMovie, ::testing::ValuesIn(BrokenMovies()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
