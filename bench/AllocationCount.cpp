/*
 * Defines malloc, calloc and realloc for the whole binary: a call raises one shared counter and
 * goes on to glibc's matching __libc_ function, and allocationsSoFar reads the counter.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}

namespace {
// Set at compile time, so allocations made before static constructors run are counted too.
std::atomic<uint64_t> allocations{0};
}

// The C library's own entry points, counted; operator new comes through malloc.
extern "C" void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace bench {

uint64_t allocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench
