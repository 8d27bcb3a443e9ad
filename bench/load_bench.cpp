// The whole start of pennon through the recording backend: choosing the menu file, the menu
// window's load with every key of the file, and the start sequence, as loads per second and
// heap allocations per load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "allocation_count.h"
#include "sim_runner.h"

namespace {

void RunLoads(benchmark::State& state, const std::string& folder) {
  pennon::SimOptions options;
  options.folder = folder;
  options.cwd = folder;
  const std::uint64_t allocationsBefore = pennon::bench::AllocationCount();
  for (auto _ : state) {
    std::istringstream script;
    std::ostringstream out;
    std::ostringstream err;
    if (pennon::RunSim(options, script, out, err) != 0) {
      state.SkipWithError(("the load failed: " + out.str() + err.str()).c_str());
      break;
    }
  }
  state.counters["loads/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(pennon::bench::AllocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}

// The example disc with its picture, sounds and documents, assembled at build time.
void BM_LoadDemoDisc(benchmark::State& state) {
  RunLoads(state, PENNON_BENCH_DEMO_DISC);
}
BENCHMARK(BM_LoadDemoDisc)->Unit(benchmark::kMicrosecond);

// A menu file of one line: what every load costs before the file's keys.
void BM_LoadOneLineMenu(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "pennon-bench-one-line";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "vudur.pmf") << "Title=One line\r\n";
  RunLoads(state, folder.string());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadOneLineMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
