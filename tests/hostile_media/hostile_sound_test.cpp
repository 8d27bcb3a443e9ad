// Broken sound files through the Qt backend's sound, played on the tests' private PulseAudio
// server: each returns without a fault and opens no stream on the server, but for a file cut
// inside its samples, which plays the samples it has. The server numbers its streams in order,
// so a known sound played before and after the broken one tells how many streams it opened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "event_pump.h"
#include "hostile_bytes.h"
#include "platform/qt/qt_sound.h"
#include "process_memory.h"
#include "pulse_probe.h"
#include "wav_builder.h"

namespace pennon::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 32 * kMiB;
constexpr WavSpec kStereo{kTagPcm, 2, 44100, 16};
// The marker sound: a sample layout that no broken file uses, so that its stream is known.
constexpr WavSpec kMarker{kTagPcm, 1, 12000, 16};
constexpr const char* kMarkerLayout = "s16le 1ch 12000Hz";

Bytes Tone() {
  return ToneWav(kStereo, 500, 440);
}

Bytes Cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

Bytes WithFormat(WavSpec wave) {
  return Wav(wave, ToneSamples(kStereo, 200, 440));
}

// The header of a plain file: "RIFF", size, "WAVE" (12 bytes), the format chunk (24 bytes), the
// data chunk's header (8 bytes).
constexpr std::size_t kFormatSize = 16, kDataSize = 40;

// The chunk size at `at` claims nearly 4 GiB.
Bytes SizeLies(std::size_t at) {
  Bytes wav = Tone();
  const std::uint32_t lie = 0xFFFFFFF0u;
  for (int i = 0; i < 4; ++i) wav.at(at + i) = static_cast<std::uint8_t>(lie >> (8 * i));
  return wav;
}

enum class Heard { kNothing, kWhatIsThere };

struct BrokenSound {
  const char* name;
  const char* file;
  std::function<Bytes()> bytes;
  Heard heard;
};

void PrintTo(const BrokenSound& file, std::ostream* out) {
  *out << file.file;
}

const BrokenSound kBrokenSounds[] = {
    {"EmptyFile", "empty.wav", [] { return Bytes(); }, Heard::kNothing},
    {"TextNamedWav", "text.wav",
     [] {
       const std::string text = "RIFF is how it starts, but this is a letter, not a sound.\n";
       return Bytes(text.begin(), text.end());
     },
     Heard::kNothing},
    {"RiffHeaderOnly", "riff.wav", [] { return Cut(Tone(), 12); }, Heard::kNothing},
    {"CutInFormat", "cut-format.wav", [] { return Cut(Tone(), 24); }, Heard::kNothing},
    {"CutBeforeSamples", "cut-data.wav", [] { return Cut(Tone(), 36); }, Heard::kNothing},
    {"CutInSamples", "cut-samples.wav", [] { return Cut(Tone(), Tone().size() / 2); },
     Heard::kWhatIsThere},
    {"HalfAFrame", "half-frame.wav", [] { return Cut(Tone(), 44 + 3); }, Heard::kNothing},
    {"DataSizeLies", "data-size.wav", [] { return SizeLies(kDataSize); }, Heard::kWhatIsThere},
    {"FormatSizeLies", "format-size.wav", [] { return SizeLies(kFormatSize); }, Heard::kNothing},
    {"HugeChunkBeforeFormat", "huge-chunk.wav",
     [] {
       return Riff({Chunk("LIST", Bytes(32, 0), 0xFFFFFFF0u), Chunk("fmt ", FmtBody(kStereo)),
                    Chunk("data", ToneSamples(kStereo, 200, 440))});
     },
     Heard::kNothing},
    {"NoChannels", "no-channels.wav",
     [] {
       return WithFormat({kTagPcm, 0, 44100, 16});
     },
     Heard::kNothing},
    {"RateOfFourBillion", "rate.wav",
     [] {
       return WithFormat({kTagPcm, 2, -1, 16});
     },
     Heard::kNothing},
    {"SevenBitSamples", "seven-bits.wav",
     [] {
       return WithFormat({kTagPcm, 2, 44100, 7});
     },
     Heard::kNothing},
    {"CompressedFormat", "mp3.wav",
     [] {
       return WithFormat({0x55, 2, 44100, 16});
     },
     Heard::kNothing},
    {"BigEndianRifx", "rifx.wav",
     [] {
       Bytes wav = Tone();
       wav[3] = 'X';
       return wav;
     },
     Heard::kNothing},
    {"MovieNamedWav", "movie.wav",
     [] {
       const std::string avi = Avi(16, 16, 2);
       return Bytes(avi.begin(), avi.end());
     },
     Heard::kNothing},
};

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
  WriteFile(dir.path() / "whole.wav", Tone());
  EXPECT_EQ(StreamsOpenedBy(dir.path() / "whole.wav"), 1);
}

class HostileSound : public SoundFixture, public ::testing::WithParamInterface<BrokenSound> {};

TEST_P(HostileSound, ReturnsAndPlaysNothingButTheSamplesThereAre) {
  const std::filesystem::path file = dir.path() / GetParam().file;
  WriteFile(file, GetParam().bytes());
  EXPECT_EQ(StreamsOpenedBy(file), GetParam().heard == Heard::kNothing ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSound, ::testing::ValuesIn(kBrokenSounds),
                         [](const auto& test) { return std::string(test.param.name); });

// A file larger than any sound the program plays is refused before it is read: a sparse file
// of 80 MiB costs no memory.
TEST_F(SoundFixture, AnOversizedFileIsNotRead) {
  const std::filesystem::path file = dir.path() / "oversized.wav";
  WriteFile(file, Tone());
  std::filesystem::resize_file(file, 80 * kMiB);
  const std::size_t before = ResidentBytes();
  const bool peakMeasured = ResetPeakResident();
  EXPECT_EQ(StreamsOpenedBy(file), 0);
  if (kMeasureMemory && peakMeasured) {
    EXPECT_LT(PeakResidentBytes(), before + kMemoryBound)
        << "peak " << PeakResidentBytes() / kMiB << " MiB, before " << before / kMiB << " MiB";
  }
}

}  // namespace
}  // namespace pennon::test
