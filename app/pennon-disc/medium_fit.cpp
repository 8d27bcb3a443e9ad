/*
 * Adds up the planned files' sizes and finds the largest, then leaves the verdict to
 * CapacityRefused.
 */
#include "medium_fit.h"

#include <algorithm>
#include <system_error>

namespace pennon {

std::string FilesRefused(const std::map<std::string, std::filesystem::path>& files,
                         const MediumCapacity& medium) {
  std::uintmax_t total = 0, largest = 0;
  for (const auto& [name, source] : files) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(source, ec);
    // A failed file_size returns the largest possible number, which must not enter the sums.
    if (ec) continue;
    total += SectorBytes(size);
    largest = std::max(largest, size);
  }
  return CapacityRefused(medium, total, largest);
}

}  // namespace pennon
