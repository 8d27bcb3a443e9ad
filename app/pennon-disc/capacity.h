// How much of a CD and of a DVD an image takes, and whether the medium chosen holds it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace pennon {

inline constexpr std::uintmax_t kCdBytes = 737'280'000;       // 80 minutes: 360 000 sectors
inline constexpr std::uintmax_t kDvdBytes = 4'700'372'992;    // single layer: 2 295 104 sectors
inline constexpr std::uintmax_t kDvdDlBytes = 8'543'666'176;  // dual layer: 4 171 712 sectors
// FAT32, the file system sticks come with, holds no file of 4 GiB or more.
inline constexpr std::uintmax_t kFat32FileBytes = 4'294'967'295;

// The medium an image is made for (--medium): the bytes it holds in all, none for a stick, whose
// size varies, and the bytes it holds in one file, none for an optical disc.
struct MediumCapacity {
  std::string shown;  // "a 700 MB CD"
  std::optional<std::uintmax_t> total;
  std::optional<std::uintmax_t> perFile;
};

// The media --medium names: cd, dvd, dvd-dl, usb.
const std::map<std::string, MediumCapacity>& MediumCapacities();

// The bytes of the files' data on the medium: each file takes whole sectors of 2048 bytes.
std::uintmax_t SectorBytes(std::uintmax_t fileBytes);

// Why files taking `bytes` in all, the largest `largestFile` bytes, do not fit the medium;
// empty when they do.
std::string CapacityRefused(const MediumCapacity& medium, std::uintmax_t bytes,
                            std::uintmax_t largestFile);

// "84.2 MB: 12% of a 700 MB CD, 2% of a 4.7 GB DVD", with "too large for a CD" (or a DVD)
// where it does not fit; MB are 10^6 bytes.
std::string CapacityReport(std::uintmax_t bytes);

}  // namespace pennon
