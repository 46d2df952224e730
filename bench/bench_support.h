// What the engine's benchmarks share: a count of the program's heap allocations (bench_support.cpp
// replaces the global operator new, so link it into a benchmark only once) and the figures taken
// from per-frame times.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace qelt_bench {

using Clock = std::chrono::steady_clock;

// Every operator new and new[] of the program so far.
std::uint64_t AllocationCount();

inline double Microseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

inline double Mean(const std::vector<double>& v) {
  double total = 0.0;
  for (double x : v) total += x;
  return total / static_cast<double>(v.size());
}

// The upper of the two middle values when the count is even.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace qelt_bench
