// pennon-soak: the menu window on the real Qt backend driven by many pointer moves and clicks
// (scripts/soak runs it under a private X server and sound server). Prints the resident memory
// and its peak at the start and the end; exits with 1 when the resident memory grew by more than
// the bound, and with 2 on a wrong argument.
//   pennon-soak [--moves N] [--clicks N] [--bound-mib N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/qt_platform.h"
#include "soak_driver.h"
#include "wav_builder.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void Print(const char* what, const pennon::test::SoakCounts& counts,
           const pennon::test::MemorySample& memory) {
  std::printf("%-8s moves %7ld  clicks %5ld  resident %7.1f MiB  peak %7.1f MiB\n", what,
              counts.moves, counts.clicks, memory.resident / kMiB, memory.peak / kMiB);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  pennon::test::SoakPlan plan{100000, 1000};
  double boundMiB = pennon::test::kSoakGrowthBound / kMiB;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (hasValue && std::strcmp(argv[i], "--moves") == 0) {
      plan.moves = std::atol(argv[++i]);
    } else if (hasValue && std::strcmp(argv[i], "--clicks") == 0) {
      plan.clicks = std::atol(argv[++i]);
    } else if (hasValue && std::strcmp(argv[i], "--bound-mib") == 0) {
      boundMiB = std::atof(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--moves N] [--clicks N] [--bound-mib N]\n", argv[0]);
      return 2;
    }
  }
  if (plan.moves < 0 || plan.clicks < 0 || plan.clicks > plan.moves / 3) {
    std::fprintf(stderr, "%s: at most one click for every three moves\n", argv[0]);
    return 2;
  }

  const pennon::test::TempDir programFolder;
  pennon::test::WriteSoakDisc(programFolder.path());
  int qtArgc = 1;
  pennon::QtPlatform qt(qtArgc, argv, programFolder.path().string(), {});
  bool started = false;
  const pennon::test::SoakResult result = pennon::test::RunSoak(
      qt.platform(), plan,
      [&started](const pennon::test::SoakCounts& counts, const pennon::test::MemorySample& m) {
        Print(started ? "running" : "start", counts, m);
        started = true;
      });
  const pennon::test::SoakCounts& counts = result.counts;
  Print("end", counts, result.end);
  std::printf(
      "visits %ld, over sounds %ld, click sounds %ld, message boxes answered %ld, reloads %ld "
      "for %ld reload clicks\n",
      counts.visits, counts.overSounds, counts.clickSounds, counts.boxesAnswered, counts.reloads,
      counts.reloadClicks);
  const double growth = (static_cast<double>(result.end.resident) - result.start.resident) / kMiB;
  std::printf("resident memory grew by %.1f MiB (bound %.1f MiB)\n", growth, boundMiB);
  if (growth > boundMiB) {
    std::printf("FAILED: the resident memory grew beyond the bound\n");
    return 1;
  }
  return 0;
}
