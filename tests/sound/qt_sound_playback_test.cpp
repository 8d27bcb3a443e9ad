// Plays sounds for real on a private PulseAudio server with a null sink (scripts/with-pulseaudio)
// and checks the streams on the server and what its sink played.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "event_pump.h"
#include "platform/qt/qt_sound.h"
#include "pulse_probe.h"
#include "wav_builder.h"

namespace pennon {
namespace {

using namespace std::chrono_literals;
using test::WavSpec;

constexpr WavSpec kMono16{test::kTagPcm, 1, 22050, 16};
// Long enough that a sound still playing when the test looks was not stopped.
constexpr auto kPatience = 5s;

class QtSoundPlayback : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr)
        << "PULSE_SERVER is not set. The playback tests need a private PulseAudio server with "
           "a null sink: run them under scripts/with-pulseaudio.";
    ASSERT_TRUE(test::PumpUntil([] { return test::SinkInputs().empty(); }, kPatience))
        << "streams of another program play on the test server";
    test::WriteFile(Folder() / "long.wav", test::ToneWav(kMono16, 10000, 440));
    test::WriteFile(Folder() / "tone.wav", test::ToneWav(kMono16, 1000, 660));
    test::WriteFile(Folder() / "loop.wav", test::ToneWav(kMono16, 200, 550));
    test::WriteFile(Folder() / "click.wav", test::ToneWav(kMono16, 100, 1000));
    test::WriteFile(Folder() / "text.wav", {'n', 'o', ' ', 's', 'o', 'u', 'n', 'd', '\n'});
    sound_.emplace(Folder().string());
  }

  void TearDown() override { sound_.reset(); }

  std::filesystem::path Folder() const { return dir_.path(); }

  // Waits until exactly one stream plays and returns it.
  std::optional<test::SinkInput> WaitForOneStream(std::optional<int> notId = std::nullopt) {
    std::optional<test::SinkInput> found;
    test::PumpUntil(
        [&] {
          const auto inputs = test::SinkInputs();
          if (inputs.size() == 1 && inputs[0].id != notId) found = inputs[0];
          return found.has_value();
        },
        kPatience);
    return found;
  }

  bool WaitForSilence() {
    return test::PumpUntil([] { return test::SinkInputs().empty(); }, kPatience);
  }

  test::TempDir dir_;
  std::optional<QtSound> sound_;
};

// Opening the sound output waits for a window on its way to the screen, so that the window is
// drawn first; the sound then starts by itself.
TEST_F(QtSoundPlayback, ASoundAskedForAsAWindowAppearsStartsOnceTheWindowIsOnScreen) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_FAIL() << "needs an X display: run under xvfb-run";
  }
  QWindow window;
  window.resize(200, 100);
  window.show();
  ASSERT_FALSE(window.isExposed()) << "the display maps a window a moment after it is shown";
  sound_->PlaySoundFile("long.wav", kSndAsync);
  EXPECT_TRUE(test::SinkInputs().empty());
  ASSERT_TRUE(WaitForOneStream());
  EXPECT_TRUE(window.isExposed());
}

TEST_F(QtSoundPlayback, OneShotPlaysAsAStreamThatEndsByItself) {
  sound_->PlaySoundFile("tone.wav", kSndAsync);
  EXPECT_TRUE(WaitForOneStream());
  EXPECT_TRUE(test::PumpUntil([] { return test::SinkInputs().empty(); }, 10s));
}

struct ReplaceCase {
  std::string name;
  std::string first;
  int firstFlags;
  std::string second;  // "" and unplayable names must stop the first sound only
  int secondFlags;
  bool secondPlays;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
  *os << c.name;
}

class QtSoundReplace : public QtSoundPlayback, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(QtSoundReplace, ANewCallReplacesTheSoundThatPlays) {
  const ReplaceCase& c = GetParam();
  sound_->PlaySoundFile(c.first, c.firstFlags);
  const std::optional<test::SinkInput> first = WaitForOneStream();
  ASSERT_TRUE(first);

  sound_->PlaySoundFile(c.second, c.secondFlags);

  if (c.secondPlays) {
    EXPECT_TRUE(WaitForOneStream(first->id)) << "the first sound goes on beside the second";
  } else {
    EXPECT_TRUE(WaitForSilence()) << "the first sound goes on";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtSoundReplace,
    testing::Values(
        ReplaceCase{"OneShotByOneShot", "long.wav", kSndAsync, "tone.wav", kSndAsync, true},
        ReplaceCase{"OneShotByLoop", "long.wav", kSndAsync, "loop.wav", kSndLoop, true},
        ReplaceCase{"LoopByOneShot", "loop.wav", kSndLoop, "tone.wav", kSndAsync, true},
        ReplaceCase{"LoopByLoop", "loop.wav", kSndLoop, "LOOP.WAV", kSndLoop, true},
        ReplaceCase{"OneShotByEmptyName", "long.wav", kSndAsync, "", kSndAsync, false},
        ReplaceCase{"LoopByEmptyName", "loop.wav", kSndLoop, "", kSndAsync, false},
        ReplaceCase{"LoopByEmptyNameLooping", "loop.wav", kSndLoop, "", kSndLoop, false},
        ReplaceCase{"LoopByMissingFile", "loop.wav", kSndLoop, "missing.wav", kSndAsync, false},
        ReplaceCase{"LoopByTextFile", "loop.wav", kSndLoop, "text.wav", kSndAsync, false}),
    [](const auto& row) { return row.param.name; });

TEST_F(QtSoundPlayback, LoopPlaysOnWithoutGapsUntilTheNextSound) {
  test::MonitorRecorder recorder(Folder() / "recorded.wav");
  ASSERT_TRUE(test::PumpUntil([&] { return recorder.Ready(); }, kPatience));

  sound_->PlaySoundFile("loop.wav", kSndLoop);
  const std::optional<test::SinkInput> loop = WaitForOneStream();
  ASSERT_TRUE(loop);
  // Seven and a half times the sound by the sink's clock, however long that takes here.
  const std::chrono::milliseconds started = recorder.Recorded();
  EXPECT_TRUE(test::PumpUntil([&] { return recorder.Recorded() >= started + 1500ms; }, 30s))
      << "the recording stopped growing";
  const std::vector<test::SinkInput> beforeTheNext = test::SinkInputs();
  ASSERT_EQ(beforeTheNext.size(), 1u) << "the loop ended by itself";
  EXPECT_EQ(beforeTheNext[0].id, loop->id) << "the loop was played again instead of on";

  sound_->PlaySoundFile("", kSndAsync);
  EXPECT_TRUE(WaitForSilence()) << "the loop goes on after the next sound";
  recorder.Stop();

  const test::Audible audible = test::MeasureAudible(Folder() / "recorded.wav");
  EXPECT_GE(audible.durationMs, 1300);  // the stream may be listed before the sink plays it
  EXPECT_LT(audible.longestGapMs, 20);
}

TEST_F(QtSoundPlayback, AShortOneShotIsHeardToItsEnd) {
  test::MonitorRecorder recorder(Folder() / "recorded.wav");
  ASSERT_TRUE(test::PumpUntil([&] { return recorder.Ready(); }, kPatience));

  const std::chrono::milliseconds asked = recorder.Recorded();
  sound_->PlaySoundFile("click.wav", kSndAsync);
  // A second of the sink's own time after the call holds the click however slow the start.
  EXPECT_TRUE(test::PumpUntil([&] { return recorder.Recorded() >= asked + 1000ms; }, 30s))
      << "the recording stopped growing";
  recorder.Stop();

  const test::Audible audible = test::MeasureAudible(Folder() / "recorded.wav");
  EXPECT_GE(audible.durationMs, 90);  // the click lasts 100 ms
}

struct FormatCase {
  std::string name;
  WavSpec format;
  std::string serverSpec;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

class QtSoundFormat : public QtSoundPlayback, public testing::WithParamInterface<FormatCase> {};

TEST_P(QtSoundFormat, PlaysTheFileInItsOwnFormat) {
  const FormatCase& c = GetParam();
  test::WriteFile(Folder() / "format.wav", test::ToneWav(c.format, 200, 440));
  sound_->PlaySoundFile("format.wav", kSndLoop);
  const std::optional<test::SinkInput> stream = WaitForOneStream();
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->sampleSpec, c.serverSpec);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtSoundFormat,
    testing::Values(FormatCase{"Mono8", {test::kTagPcm, 1, 11025, 8}, "u8 1ch 11025Hz"},
                    FormatCase{"Stereo16", {test::kTagPcm, 2, 44100, 16}, "s16le 2ch 44100Hz"},
                    FormatCase{"Mono24", {test::kTagPcm, 1, 48000, 24}, "s32le 1ch 48000Hz"},
                    FormatCase{
                        "StereoFloat", {test::kTagFloat, 2, 22050, 32}, "float32le 2ch 22050Hz"}),
    [](const auto& row) { return row.param.name; });

// A sound read ahead plays nothing by itself; played, it is the file as it is then: one changed
// since it was read ahead is read again. The server numbers streams in the order they open, so a
// stream opened by reading ahead, however short, shows as a gap between the click played before
// and the sound played after.
TEST_F(QtSoundPlayback, ASoundReadAheadPlaysTheFileAsItIsWhenPlayed) {
  test::WriteFile(Folder() / "ahead.wav", test::ToneWav(kMono16, 200, 440));
  test::WriteFile(Folder() / "changed.wav", test::ToneWav(kMono16, 200, 440));
  sound_->PlaySoundFile("click.wav", kSndAsync);
  const std::optional<test::SinkInput> before = WaitForOneStream();
  ASSERT_TRUE(before);
  ASSERT_TRUE(WaitForSilence());

  sound_->PrepareSoundFile("ahead.wav");
  sound_->PrepareSoundFile("changed.wav");
  sound_->PrepareSoundFile("missing.wav");
  sound_->PlaySoundFile("ahead.wav", kSndLoop);
  std::optional<test::SinkInput> stream = WaitForOneStream(before->id);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->id, before->id + 1) << "reading ahead opened a stream of its own";
  EXPECT_EQ(stream->sampleSpec, "s16le 1ch 22050Hz");

  test::WriteFile(Folder() / "changed.wav", test::ToneWav({test::kTagPcm, 2, 44100, 16}, 300, 440));
  sound_->PlaySoundFile("changed.wav", kSndLoop);
  const int aheadId = stream->id;
  stream = WaitForOneStream(aheadId);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->id, aheadId + 1) << "a stream opened between the two sounds";
  EXPECT_EQ(stream->sampleSpec, "s16le 2ch 44100Hz");
}

TEST_F(QtSoundPlayback, BareNamesAreFoundInTheProgramFolderIgnoringCase) {
  std::filesystem::create_directory(Folder() / "Media");
  test::WriteFile(Folder() / "Media" / "Over.Wav", test::ToneWav(kMono16, 200, 440));
  sound_->PlaySoundFile("media\\OVER.WAV", kSndLoop);
  EXPECT_TRUE(WaitForOneStream());
}

}  // namespace
}  // namespace pennon
