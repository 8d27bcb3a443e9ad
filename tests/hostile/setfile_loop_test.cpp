// A button whose "SETFILE=" switches to its own menu file, clicked 10 000 times: each click
// reloads the window and returns, so the stack stays where it was and memory stays flat.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_script.h"
#include "process_memory.h"
#include "sim_disc.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

// Notes the stack frame (and, at chosen loads, resident memory) each time a load plays the
// file's welcome sound.
class LoadProbe : public Sound {
 public:
  explicit LoadProbe(std::size_t sampleAt) : sampleAt_(sampleAt) {}
  void PlaySoundFile(const std::string& file, int /*flags*/) override {
    if (file != "reload.wav") return;
    frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    if (kMeasureMemory && frames.size() == sampleAt_) residentAtSample = ResidentBytes();
  }

  std::vector<std::uintptr_t> frames;
  std::size_t residentAtSample = 0;

 private:
  std::size_t sampleAt_;
};

TEST(SetFileLoop, EveryClickReloadsAtTheSameDepthInFlatMemory) {
  const std::size_t clicks = 10000 / kHostileScale;
  SimDisc disc;
  disc.Write("menu/vudur.pmf",
             "WelcomeSound=True reload.wav\r\nCommandButton1.caption=Again\r\n"
             "CommandButton1.command=SETFILE=D:\\menu\\vudur.pmf\r\n");
  FakePlatform fake;
  fake.runTime.SetProgramFolder("D:\\menu");
  fake.runTime.paths().MapDrive('D', disc.root().string());
  LoadProbe probe(clicks / 10);
  const Platform platform{fake.ui, fake.runTime, fake.shell, probe, fake.mci};

  std::string lines;
  for (std::size_t i = 0; i < clicks; ++i) lines += "click AutoMain.cmdBut1\n";
  std::istringstream script(lines);
  std::ostringstream out;
  FakeScript driver(fake, script, out);
  Program program(platform);
  try {
    Dispatch(platform.runTime, [&] { program.Main(); });
    driver.RunToEnd();
  } catch (const FakeExit& exit) {
    FAIL() << "the program ended with status " << exit.status;
  }

  // The first load runs from the start-up, every other from a click at the same depth.
  ASSERT_EQ(probe.frames.size(), clicks + 1);
  for (std::size_t i = 2; i < probe.frames.size(); ++i) {
    ASSERT_EQ(probe.frames[i], probe.frames[1]) << "load " << i << " ran deeper or shallower";
  }
  if (kMeasureMemory) {
    const std::size_t end = ResidentBytes();
    EXPECT_LT(end, probe.residentAtSample + 4 * 1024 * 1024)
        << "resident " << probe.residentAtSample << " bytes at click " << clicks / 10 << ", " << end
        << " at the last";
  }
}

}  // namespace
}  // namespace pennon::test
