// The reading of the device's rectangle reply: arbitrary text must never fail, and four numbers
// written as the device writes them must come back as they were.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "movie/avi_movie.h"

namespace pennon::fuzz {

void FuzzMciRect(std::string_view data) {
  (void)ParseMciRect(std::string(data));

  if (data.size() < 16) return;
  std::int32_t v[4];
  std::memcpy(v, data.data(), sizeof v);
  std::string reply = std::to_string(v[0]) + " " + std::to_string(v[1]) + " " +
                      std::to_string(v[2]) + " " + std::to_string(v[3]);
  // The device ends its reply with a NUL when the buffer has room.
  if (data[16 % data.size()] & 1) reply += '\0';
  const MciRect rect = ParseMciRect(reply);
  PENNON_FUZZ_CHECK(rect.left == v[0] && rect.top == v[1] && rect.right == v[2] &&
                    rect.bottom == v[3]);
}

}  // namespace pennon::fuzz
