// Without a sound server the program must go on as if the sounds had played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "event_pump.h"
#include "platform/qt/qt_sound.h"
#include "wav_builder.h"

namespace pennon {
namespace {

using namespace std::chrono_literals;

void PlayEverythingWithoutServer() {
  const test::TempDir dir;
  test::WriteFile(dir.path() / "tone.wav", test::ToneWav({test::kTagPcm, 1, 22050, 16}, 300, 440));
  setenv("PULSE_SERVER", ("unix:" + (dir.path() / "no-server").string()).c_str(), 1);
  QtSound sound(dir.path().string());
  sound.PlaySoundFile("tone.wav", kSndAsync);
  test::PumpFor(500ms);
  sound.PlaySoundFile("tone.wav", kSndLoop);
  test::PumpFor(200ms);
  sound.PlaySoundFile("tone.wav", kSndAsync);
  sound.PlaySoundFile("", kSndAsync);
  test::PumpFor(200ms);
}

TEST(QtSoundWithoutServer, NeitherCrashesNorHangs) {
  EXPECT_EXIT(
      {
        PlayEverythingWithoutServer();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pennon
