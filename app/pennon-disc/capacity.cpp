#include "capacity.h"

#include <cstdio>

namespace pennon {
namespace {

std::string Share(std::uintmax_t bytes, std::uintmax_t capacity, const char* medium) {
  if (bytes > capacity) return std::string("too large for a ") + medium;
  // Rounded up: an image that takes anything takes at least 1%.
  const std::uintmax_t percent = (bytes * 100 + capacity - 1) / capacity;
  return std::to_string(percent) + "% of a " + medium;
}

}  // namespace

std::string CapacityReport(std::uintmax_t bytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return std::string(size) + ": " + Share(bytes, kCdBytes, "700 MB CD") + ", " +
         Share(bytes, kDvdBytes, "4.7 GB DVD");
}

}  // namespace pennon
