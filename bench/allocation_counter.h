#pragma once
/// Counts every heap allocation made through the global operator new in a benchmark binary, so a
/// benchmark can report allocations per iteration next to its timing.

#include <cstdint>

namespace bench_support {

/// Allocations made so far by this process through operator new.
std::uint64_t AllocationCount();

}  // namespace bench_support
