#include "process_memory.h"

#include <unistd.h>
#include <fstream>
#include <string>

namespace pennon::test {

std::size_t ResidentBytes() {
  // The second field of statm: resident pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool ResetPeakResident() {
  // Writing 5 to clear_refs resets the peak the kernel keeps (VmHWM).
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

std::size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      std::size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

}  // namespace pennon::test
