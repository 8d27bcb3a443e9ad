// The sounds asked for before the program's first window is on screen: they wait for its first
// paint (or for the program's first wait for messages), and of them only the last one plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "broken_sounds.h"
#include "platform/win32/win32_calls.h"
#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// The calls handed to the system, a file by its name and the mode, a stop as "stop"; nothing is
// played.
std::vector<std::string> calls;

BOOL WINAPI RecordingCall(const wchar_t* file, UINT mode) {
  if (file == nullptr) {
    calls.push_back("stop");
  } else {
    const std::string path = Utf8(file);
    calls.push_back(path.substr(path.rfind('\\') + 1) + " " + std::to_string(mode));
  }
  return TRUE;
}

class SoundsBeforeTheScreen : public ::testing::Test {
 protected:
  SoundsBeforeTheScreen() {
    calls.clear();
    const Bytes wav = WholeSound();
    for (const char* name : {"ambient.wav", "welcome.wav"}) {
      folder.Write(name, std::string(wav.begin(), wav.end()));
    }
  }

  TempFolder folder;
  int waits = 0;
  std::function<void()> waiting;
  Win32Sound sound{folder.path(), RecordingCall, [this](std::function<void()> work) {
                     ++waits;
                     waiting = std::move(work);
                   }};
};

TEST_F(SoundsBeforeTheScreen, WaitAndOnlyTheLastOnePlays) {
  sound.PlaySoundFile("ambient.wav", kSndAsync | kSndLoop);
  sound.PlaySoundFile("welcome.wav", kSndAsync);
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(waits, 1);
  waiting();
  // SND_NODEFAULT | SND_ASYNC.
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "welcome.wav 3"}));
  // Once the window is on screen, each sound is handed over at once.
  sound.PlaySoundFile("ambient.wav", kSndAsync | kSndLoop);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "welcome.wav 3", "stop", "ambient.wav 11"}));
  EXPECT_EQ(waits, 1);
}

TEST_F(SoundsBeforeTheScreen, AStopAskedLastLeavesOnlyTheStop) {
  sound.PlaySoundFile("ambient.wav", kSndAsync | kSndLoop);
  sound.PlaySoundFile("", kSndAsync);
  ASSERT_EQ(waits, 1);
  waiting();
  EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
}

class FirstWindowOnScreen : public FormTest, public ::testing::Test {};

TEST_F(FirstWindowOnScreen, WorkWaitsForTheFirstPaintThenRunsAtOnce) {
  Form& form = Make(TestWindow("First"));
  int ran = 0;
  platform_.ui().WhenFirstWindowIsOnScreen([&ran] { ++ran; });
  EXPECT_EQ(ran, 0);
  form.ShowModeless();  // painted before it returns
  EXPECT_EQ(ran, 1);
  platform_.ui().WhenFirstWindowIsOnScreen([&ran] { ++ran; });
  EXPECT_EQ(ran, 2);
}

TEST_F(FirstWindowOnScreen, WorkRunsWhenTheProgramWaitsWithoutAWindow) {
  int ran = 0;
  platform_.ui().WhenFirstWindowIsOnScreen([&ran] { ++ran; });
  EXPECT_EQ(ran, 0);
  Pump();
  EXPECT_EQ(ran, 1);
  Pump();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace pennon::test
