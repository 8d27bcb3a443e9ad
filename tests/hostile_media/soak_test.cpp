// A short soak of the menu window on the real Qt backend: every move and click has its effect,
// and the process's resident memory stays within the bound the long soak (scripts/soak) uses.
#include <gtest/gtest.h>

#include "platform/qt/qt_platform.h"
#include "process_memory.h"
#include "soak_driver.h"
#include "test_platform.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

TEST(Soak, MovesAndClicksKeepMemoryBounded) {
  WriteSoakDisc(ProgramFolder());
  const SoakPlan plan{2000, 50};
  const SoakResult result =
      RunSoak(TestPlatform().platform(), plan, [](const SoakCounts&, const MemorySample&) {});
  const SoakCounts& counts = result.counts;
  // Every third move of the plan ends a visit, which plays the button's sound once; every click
  // plays its sound and either shows a message or reloads the menu.
  EXPECT_EQ(counts.overSounds, plan.moves / 3);
  EXPECT_EQ(counts.clickSounds, plan.clicks);
  EXPECT_GT(counts.reloadClicks, 0);
  EXPECT_EQ(counts.reloads, counts.reloadClicks);
  EXPECT_EQ(counts.boxesAnswered, plan.clicks - counts.reloadClicks);
  if (kMeasureMemory) {
    EXPECT_LE(result.end.resident, result.start.resident + kSoakGrowthBound)
        << "resident " << result.start.resident / kMiB << " MiB at the start, "
        << result.end.resident / kMiB << " MiB at the end";
  }
}

}  // namespace
}  // namespace pennon::test
