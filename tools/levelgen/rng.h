// The generator's random numbers: a small counter-based generator seeded from a level's file name,
// so that each level is drawn by itself (adding, removing or reordering levels changes no other
// level) and the same name always gives the same level. No clock, no global state.
#pragma once

#include <cstdint>
#include <string>

namespace levelgen {

class Rng {
 public:
  explicit Rng(const std::string& name) {
    // FNV-1a over the name's bytes.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
      h ^= c;
      h *= 1099511628211ull;
    }
    state_ = h;
  }

  std::uint64_t Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; 0 when n < 2.
  int Below(int n) { return n < 2 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // lo .. hi, both included.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // true with the given chance in percent.
  bool Percent(int chance) { return Below(100) < chance; }

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
