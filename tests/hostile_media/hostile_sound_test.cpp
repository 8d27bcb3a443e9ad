// Broken sound files through the Qt backend's sound, played on the tests' private PulseAudio
// server: each returns without a fault and opens no stream on the server, but for a file cut
// inside its samples, which plays the samples it has. The server numbers its streams in order,
// so a known sound played before and after the broken one tells how many streams it opened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "broken_sounds.h"
#include "event_pump.h"
#include "platform/qt/qt_sound.h"
#include "process_memory.h"
#include "pulse_probe.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 32 * kMiB;
// The marker sound: a sample layout that no broken file uses, so that its stream is known.
constexpr WavSpec kMarker{kTagPcm, 1, 12000, 16};
constexpr const char* kMarkerLayout = "s16le 1ch 12000Hz";

// Plays the marker and waits until its stream is on the server: the stream's number.
std::optional<int> MarkerStream(QtSound& sound, const std::filesystem::path& marker, int after) {
  sound.PlaySoundFile(marker.string(), kSndAsync);
  std::optional<int> id;
  PumpUntil(
      [&] {
        for (const SinkInput& input : SinkInputs()) {
          if (input.sampleSpec == kMarkerLayout && input.id > after) id = input.id;
        }
        return id.has_value();
      },
      10s);
  return id;
}

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("PULSE_SERVER")) {
      GTEST_FAIL() << "needs a sound server: run under scripts/with-pulseaudio";
    }
    WriteFile(marker, ToneWav(kMarker, 3000, 660));
  }
  void TearDown() override { sound.PlaySoundFile("", kSndAsync); }

  // How many streams playing `file` opened on the server.
  int StreamsOpenedBy(const std::filesystem::path& file) {
    const std::optional<int> before = MarkerStream(sound, marker, -1);
    EXPECT_TRUE(before) << "the marker sound did not reach the server";
    EXPECT_NO_THROW(sound.PlaySoundFile(file.string(), kSndAsync));
    const std::optional<int> after = MarkerStream(sound, marker, before.value_or(-1));
    EXPECT_TRUE(after) << "the marker sound did not reach the server after " << file;
    return before && after ? *after - *before - 1 : -1;
  }

  TempDir dir;
  std::filesystem::path marker = dir.path() / "marker.wav";
  QtSound sound{dir.path().string()};
};

TEST_F(SoundFixture, AnUnbrokenFileOpensOneStream) {
  WriteFile(dir.path() / "whole.wav", WholeSound());
  EXPECT_EQ(StreamsOpenedBy(dir.path() / "whole.wav"), 1);
}

class HostileSound : public SoundFixture, public ::testing::WithParamInterface<BrokenSound> {};

TEST_P(HostileSound, ReturnsAndPlaysNothingButTheSamplesThereAre) {
  const std::filesystem::path file = dir.path() / GetParam().file;
  WriteFile(file, GetParam().bytes());
  EXPECT_EQ(StreamsOpenedBy(file), GetParam().heard == Heard::kNothing ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSound, ::testing::ValuesIn(BrokenSounds()),
                         [](const auto& test) { return std::string(test.param.name); });

// A file larger than any sound the program plays is refused before it is read: a sparse file
// of 80 MiB costs no memory.
TEST_F(SoundFixture, AnOversizedFileIsNotRead) {
  const std::filesystem::path file = dir.path() / "oversized.wav";
  WriteFile(file, WholeSound());
  std::filesystem::resize_file(file, 80 * kMiB);
  const std::size_t before = ResidentBytes();
  ResetPeakResident();
  EXPECT_EQ(StreamsOpenedBy(file), 0);
  if (kMeasureMemory) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

}  // namespace
}  // namespace pennon::test
