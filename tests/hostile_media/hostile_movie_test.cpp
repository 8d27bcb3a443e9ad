// Broken AVI files through the Qt backend's movie device, sent the commands the movie routine
// sends: each is refused with an error code or plays until it ends, never hangs, crashes or takes
// unbounded memory, and the window answers a click afterwards.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostile_bytes.h"
#include "platform/mci_command.h"
#include "platform/qt/qt_mci.h"
#include "process_memory.h"
#include "qt_test_support.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 64 * kMiB;
constexpr int kWidth = 64, kHeight = 48, kFrames = 10;

std::string Movie() {
  return Avi(kWidth, kHeight, kFrames);
}

// Field offsets from the start of a chunk's id: the main header "avih", the first (video) stream
// header "strh" and its format "strf" (a BITMAPINFOHEADER).
constexpr std::size_t kAvihMicroseconds = 8, kAvihFrames = 24, kAvihWidth = 40, kAvihHeight = 44;
constexpr std::size_t kStrhType = 8, kStrhHandler = 12, kStrhScale = 28, kStrhRate = 32,
                      kStrhLength = 40, kStrhRight = 60, kStrhBottom = 62;
constexpr std::size_t kStrfWidth = 12, kStrfHeight = 16, kStrfCompression = 24;
// The sound stream's format (a WAVEFORMATEX).
constexpr std::size_t kStrfSampleRate = 12, kStrfByteRate = 16;
constexpr std::size_t kIndexEntry = 16, kIndexOffset = 8, kIndexSize = 12;

struct Field {
  const char* chunk;
  std::size_t at;
  std::uint32_t value;
  int length = 4;
};

std::string WithFields(std::string avi, const std::vector<Field>& fields) {
  for (const Field& f : fields) PutLittleAt(avi, Offset(avi, f.chunk) + f.at, f.value, f.length);
  return avi;
}

std::string WithFourcc(std::string avi, const char* chunk, std::size_t at, const char* fourcc) {
  avi.replace(Offset(avi, chunk) + at, 4, fourcc);
  return avi;
}

// Every entry of the index (the file's last chunk) changed by `change`.
std::string WithIndex(std::string avi,
                      const std::function<void(std::string&, std::size_t)>& change) {
  const std::size_t index = avi.rfind("idx1");
  const std::size_t end = index + 8 + LittleAt(avi, index + 4);
  for (std::size_t entry = index + 8; entry + kIndexEntry <= end; entry += kIndexEntry) {
    change(avi, entry);
  }
  return avi;
}

struct BrokenMovie {
  const char* name;
  const char* file;
  std::function<std::string()> bytes;
};

void PrintTo(const BrokenMovie& file, std::ostream* out) {
  *out << file.file;
}

const BrokenMovie kBrokenMovies[] = {
    {"EmptyFile", "empty.avi", [] { return std::string(); }},
    {"TextNamedAvi", "text.avi",
     [] { return std::string("RIFF-shaped text that is no movie at all.\n"); }},
    {"CutInHeader", "cut-header.avi", [] { return Movie().substr(0, 100); }},
    {"CutInFrames", "cut-frames.avi", [] { return Movie().substr(0, Movie().size() / 2); }},
    {"UnknownStreamType", "stream-type.avi",
     [] { return WithFourcc(Movie(), "strh", kStrhType, "zzzz"); }},
    {"UnknownCodec", "codec.avi",
     [] {
       return WithFourcc(WithFourcc(Movie(), "strh", kStrhHandler, "ZZZZ"), "strf",
                         kStrfCompression, "ZZZZ");
     }},
    {"Claims60000Square", "huge.avi",
     [] {
       return WithFields(Movie(), {{"avih", kAvihWidth, 60000},
                                   {"avih", kAvihHeight, 60000},
                                   {"strh", kStrhRight, 60000, 2},
                                   {"strh", kStrhBottom, 60000, 2},
                                   {"strf", kStrfWidth, 60000},
                                   {"strf", kStrfHeight, 60000}});
     }},
    {"IndexPointsPastTheEnd", "index-offsets.avi",
     [] {
       return WithIndex(Movie(), [](std::string& avi, std::size_t entry) {
         PutLittleAt(avi, entry + kIndexOffset, LittleAt(avi, entry + kIndexOffset) + 0x10000000u,
                     4);
       });
     }},
    {"IndexSizesLie", "index-sizes.avi",
     [] {
       return WithIndex(Movie(), [](std::string& avi, std::size_t entry) {
         PutLittleAt(avi, entry + kIndexSize, 0x7FFFFFF0u, 4);
       });
     }},
    {"MovieListSizeLies", "movi-size.avi",
     [] {
       std::string avi = Movie();
       PutLittleAt(avi, Offset(avi, "movi") - 4, 0xFFFFFFF0u, 4);
       return avi;
     }},
    {"FrameCountLies", "frame-count.avi",
     [] {
       return WithFields(Movie(),
                         {{"avih", kAvihFrames, 0xFFFFFFFFu}, {"strh", kStrhLength, 0xFFFFFFFFu}});
     }},
    {"SoundClaimsOneSampleASecond", "sound-rate.avi",
     [] {
       // The sound stream's header and format follow the video's.
       std::string avi = Movie();
       const std::size_t header = avi.find("strh", Offset(avi, "strh") + 4);
       const std::size_t format = avi.find("strf", Offset(avi, "strf") + 4);
       PutLittleAt(avi, header + kStrhScale, 1, 4);
       PutLittleAt(avi, header + kStrhRate, 1, 4);
       PutLittleAt(avi, format + kStrfSampleRate, 1, 4);
       PutLittleAt(avi, format + kStrfByteRate, 2, 4);
       return avi;
     }},
    {"NoFrameRate", "frame-rate.avi",
     [] {
       return WithFields(
           Movie(),
           {{"avih", kAvihMicroseconds, 0}, {"strh", kStrhScale, 0}, {"strh", kStrhRate, 0}});
     }},
};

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
  EXPECT_EQ(Play("whole.avi", Movie()), std::vector<int>(7, 0));
  EXPECT_TRUE(AnswersAClick());
}

class HostileMovie : public MovieFixture, public ::testing::WithParamInterface<BrokenMovie> {};

TEST_P(HostileMovie, EndsWithAnErrorOrPlaysAndTheWindowAnswers) {
  // The unbroken movie first, so that the decoders' own memory is in place before measuring.
  ASSERT_EQ(Play("whole.avi", Movie()), std::vector<int>(7, 0));
  const std::size_t before = ResidentBytes();
  const bool peakMeasured = ResetPeakResident();
  const std::vector<int> codes = Play(GetParam().file, GetParam().bytes());
  std::string shown;
  for (int code : codes) shown += std::to_string(code) + " ";
  // What the movie routine may see: every command answering 0, the play returning at the movie's
  // end (at once where the index points nowhere), or the commands answering 0 up to one that
  // answers an error code the device has a text for (the open, mostly).
  ASSERT_FALSE(codes.empty());
  const bool played = codes == std::vector<int>(7, 0);
  const bool refused = codes.back() != 0 && MciErrorMessage(codes.back()).has_value();
  EXPECT_TRUE(played || refused) << shown;
  EXPECT_TRUE(AnswersAClick());
  if (kMeasureMemory && peakMeasured) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileMovie, ::testing::ValuesIn(kBrokenMovies),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pennon::test
