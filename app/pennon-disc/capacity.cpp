/*
 * Compares byte counts with the sizes of the media and words the answer. One path refuses an image
 * that the chosen medium cannot hold, the other reports its share of a CD and of a DVD.
 */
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

std::string Megabytes(std::uintmax_t bytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return size;
}

}  // namespace

const std::map<std::string, MediumCapacity>& MediumCapacities() {
  static const std::map<std::string, MediumCapacity> media = {
      {"cd", {"a 700 MB CD", kCdBytes, std::nullopt}},
      {"dvd", {"a 4.7 GB DVD", kDvdBytes, std::nullopt}},
      {"dvd-dl", {"an 8.5 GB dual-layer DVD", kDvdDlBytes, std::nullopt}},
      {"usb", {"a USB stick (FAT32)", std::nullopt, kFat32FileBytes}},
  };
  return media;
}

// Rounds up to whole sectors: 2049 bytes take 4096, and an empty file takes none.
std::uintmax_t SectorBytes(std::uintmax_t fileBytes) {
  return (fileBytes + 2047) / 2048 * 2048;
}

std::string CapacityRefused(const MediumCapacity& medium, std::uintmax_t bytes,
                            std::uintmax_t largestFile) {
  // A limit the medium lacks is skipped, and an exact fit passes. The total is tested before the
  // largest file.
  if (medium.total && bytes > *medium.total) {
    return Megabytes(bytes) + " are more than " + medium.shown + " holds (" +
           Megabytes(*medium.total) + ")";
  }
  if (medium.perFile && largestFile > *medium.perFile) {
    return "a file of " + Megabytes(largestFile) + " is more than " + medium.shown +
           " holds in one file (" + Megabytes(*medium.perFile) + ")";
  }
  return {};
}

std::string CapacityReport(std::uintmax_t bytes) {
  return Megabytes(bytes) + ": " + Share(bytes, kCdBytes, "700 MB CD") + ", " +
         Share(bytes, kDvdBytes, "4.7 GB DVD");
}

}  // namespace pennon
