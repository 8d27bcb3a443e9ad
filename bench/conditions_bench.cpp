// A menu of twelve buttons that each name conditions, answered by this machine as the Linux
// program answers them (its os-release, its processor, stat of files, the search path): what the
// conditions add to every load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "mainwindow/machine_conditions.h"
#include "platform/fake/fake_platform.h"
#include "platform/machine_facts.h"

namespace {

// The fake run time with this machine's answers.
class ThisMachineRunTime : public pennon::FakeRunTime {
 public:
  pennon::MachineFacts Machine() override { return machine_.Facts(); }
  bool PathExists(const std::string& path) override {
    return pennon::PosixMachine::PathExists(path, [](const std::string& p) { return p; });
  }
  bool ProgramOnSearchPath(const std::string& name) override {
    return pennon::PosixMachine::ProgramOnSearchPath(name);
  }

 private:
  pennon::PosixMachine machine_;
};

void BM_ConditionsOfTwelveButtons(benchmark::State& state) {
  ThisMachineRunTime runTime;
  runTime.SetSystem(pennon::OperatingSystem::Linux);
  runTime.SetProgramFolder("/tmp");
  const std::vector<std::string> needs = {
      "linux debian >= 11; arch x64 arm64",
      "linux; program sh",
      "no program pennon-bench-absent",
      "file ~/.config/pennon-bench-absent",
      "no file $HOME/.local/share/pennon-bench-absent",
      "file /etc/os-release; arch x64",
      "windows >= 10.0.19041",
      "product Example Runtime >= 2.0",
      "program xdg-open; program x-terminal-emulator",
      "file path+\\pennon-bench-absent.txt",
      "linux ubuntu >= 24.04",
      "arch arm64; no file /opt/pennon-bench-absent",
  };
  for (auto _ : state) {
    int shown = 0;
    for (const std::string& value : needs) {
      shown += pennon::ConditionsHold(pennon::ReadConditions(value), runTime) ? 1 : 0;
    }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_ConditionsOfTwelveButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
