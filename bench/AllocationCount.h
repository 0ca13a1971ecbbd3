#pragma once
// Counts the heap allocations the benchmark binary makes, C++ and C alike (pixman's
// own included): malloc, calloc and realloc are taken over and passed on to the C
// library's allocator. Read the count before and after the work measured.

#include <cstdint>

namespace bench {

uint64_t allocationsSoFar();

}  // namespace bench
