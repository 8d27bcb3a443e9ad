// How much of a CD and of a DVD an image takes.
#pragma once

#include <cstdint>
#include <string>

namespace pennon {

inline constexpr std::uintmax_t kCdBytes = 737'280'000;     // 80 minutes: 360 000 sectors
inline constexpr std::uintmax_t kDvdBytes = 4'700'372'992;  // single layer: 2 295 104 sectors

// "84.2 MB: 12% of a 700 MB CD, 2% of a 4.7 GB DVD", with "too large for a CD" (or a DVD)
// where it does not fit; MB are 10^6 bytes.
std::string CapacityReport(std::uintmax_t bytes);

}  // namespace pennon
