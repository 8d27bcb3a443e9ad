// Broken sound files through the Win32 backend's sound: each returns without a fault and never
// reaches the system's sound call, but for a file cut inside its samples, whose samples are there
// to be played. Which files reach the call is the backend's own decision (Wine's sndPlaySoundW and
// Windows' differ on broken files), so the call is watched on its way to the system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
// After windows.h:
#include <mmsystem.h>

#include "broken_sounds.h"
#include "platform/win32/win32_calls.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_usage.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kMemoryBound = 32 * kMiB;

// The files handed to the system's sound call; a stop (no file) is not kept.
std::vector<std::string> handedOver;

std::string Text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

BOOL WINAPI WatchedCall(const wchar_t* file, UINT mode) {
  if (file != nullptr) handedOver.push_back(Utf8(file));
  return sndPlaySoundW(file, mode);
}

class Win32Sounds : public ::testing::Test {
 protected:
  Win32Sounds() { handedOver.clear(); }
  ~Win32Sounds() override { sound.PlaySoundFile("", kSndAsync); }

  // Whether playing `file` handed it to the system.
  bool ReachesTheSystem(const std::string& file) {
    handedOver.clear();
    EXPECT_NO_THROW(sound.PlaySoundFile(file, kSndAsync));
    return handedOver == std::vector<std::string>{file};
  }

  TempFolder folder;
  Win32Sound sound{folder.path(), WatchedCall};
};

TEST_F(Win32Sounds, AnUnbrokenFileReachesTheSystem) {
  const std::string whole = folder.Write("whole.wav", Text(WholeSound()));
  EXPECT_TRUE(ReachesTheSystem(whole));
}

class Win32HostileSound : public Win32Sounds, public ::testing::WithParamInterface<BrokenSound> {};

TEST_P(Win32HostileSound, ReachesTheSystemOnlyWithSamplesToPlay) {
  const std::string file = folder.Write(GetParam().file, Text(GetParam().bytes()));
  EXPECT_EQ(ReachesTheSystem(file), GetParam().heard == Heard::kWhatIsThere);
}

INSTANTIATE_TEST_SUITE_P(Files, Win32HostileSound, ::testing::ValuesIn(BrokenSounds()),
                         [](const auto& test) { return std::string(test.param.name); });

// A file larger than any sound the program plays is refused before it is read: a sparse file
// of 80 MiB costs no memory.
TEST_F(Win32Sounds, AnOversizedFileIsNotRead) {
  const std::string file = folder.Write("oversized.wav", Text(WholeSound()));
  std::filesystem::resize_file(std::filesystem::path(Wide(file)), 80 * kMiB);
  const Usage before = MeasureUsage();
  EXPECT_FALSE(ReachesTheSystem(file));
  const Usage after = MeasureUsage();
  EXPECT_LT(after.peakWorkingSet, std::max(before.peakWorkingSet, before.workingSet + kMemoryBound))
      << "peak " << after.peakWorkingSet / kMiB << " MiB, before " << before.workingSet / kMiB
      << " MiB";
}

}  // namespace
}  // namespace pennon::test
