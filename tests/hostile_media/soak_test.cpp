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
  EXPECT_EQ(counts.moves, plan.moves);
  EXPECT_EQ(counts.clicks, plan.clicks);
  EXPECT_EQ(counts.overSounds, counts.visits) << "each visit from the background plays once";
  EXPECT_EQ(counts.clickSounds, counts.clicks);
  EXPECT_GT(counts.reloads, 0);
  EXPECT_EQ(counts.boxesAnswered, counts.clicks - counts.reloads);
  if (kMeasureMemory) {
    EXPECT_LE(result.end.resident, result.start.resident + kSoakGrowthBound)
        << "resident " << result.start.resident / kMiB << " MiB at the start, "
        << result.end.resident / kMiB << " MiB at the end";
  }
}

}  // namespace
}  // namespace pennon::test
