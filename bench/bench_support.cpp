/*
 * Counts heap allocations in the replaced global operators: array new goes through scalar new, so
 * one request adds one, and the deletes pair its malloc with free.
 */
#include "bench/bench_support.h"

#include <cstdlib>
#include <new>

namespace {

std::uint64_t g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would be taken for exhaustion.
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace qelt_bench {

std::uint64_t AllocationCount() { return g_allocations; }

}  // namespace qelt_bench
