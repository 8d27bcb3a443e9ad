// The libFuzzer entry of one target, named at build time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_targets.h"

namespace {

pennon::fuzz::FuzzEntry FindEntry() {
  for (const auto& target : pennon::fuzz::FuzzTargets()) {
    if (std::string_view(target.name) == PENNON_FUZZ_TARGET) return target.entry;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pennon::fuzz::FuzzEntry entry = FindEntry();
  entry(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
