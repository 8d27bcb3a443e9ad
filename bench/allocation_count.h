// Counts the program's heap allocations (every operator new of the benchmark program), so that a
// benchmark can report allocations per run beside its time.
#pragma once

#include <cstdint>

namespace pennon::bench {

// Allocations made by operator new since the program started.
std::uint64_t AllocationCount();

}  // namespace pennon::bench
