#include "process_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace pennon::test {

// A bound that is never checked is no bound: where the system does not tell the memory, the test
// that asked fails.
std::size_t ResidentBytes() {
  // The second field of statm: resident pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  if (!(statm >> total >> resident)) {
    ADD_FAILURE() << "/proc/self/statm does not tell the resident memory";
    return 0;
  }
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void ResetPeakResident() {
  // Writing 5 to clear_refs resets the peak the kernel keeps (VmHWM).
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  if (!clear) ADD_FAILURE() << "/proc/self/clear_refs cannot be written: no peak can be measured";
}

std::size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      std::size_t kilobytes = 0;
      if (status >> kilobytes) return kilobytes * 1024;
      break;
    }
  }
  ADD_FAILURE() << "/proc/self/status has no peak of resident memory (VmHWM)";
  return 0;
}

}  // namespace pennon::test
