// What the game's benchmarks share: the --frames argument, a game started on the source tree's
// data with a per-user folder of its own, and the field's random numbers from a fixed seed.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/field/field_ports.h"
#include "platform/hge.h"
#include "platform/os.h"

namespace qelt_bench {

// The count after "--frames", at least 1; fallback without one.
inline int FramesArgument(int argc, char** argv, int fallback) {
  int frames = fallback;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
  return frames;
}

// The game's program folder is source_dir's data (made the working folder too) and its per-user
// folder a fresh one under /tmp, named after the benchmark; the back end is chosen. The folder
// goes when this does, so end the game first.
class BenchHome {
 public:
  BenchHome(const std::string& name, const char* source_dir, platform::Backend backend)
      : home_("/tmp/bench-" + name + "-XXXXXX") {
    const std::filesystem::path data = std::filesystem::path(source_dir) / "data";
    if (mkdtemp(home_.data()) == nullptr) {
      home_.clear();
      return;
    }
    if (chdir(data.c_str()) != 0) return;
    platform::os::Overrides& o = platform::os::TestOverrides();
    o.data_home = home_;
    o.program_path = data.string() + "/";
    o.runtime_dir = home_;
    platform::SelectBackend(backend);
    ok_ = true;
  }
  ~BenchHome() {
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
  }
  BenchHome(const BenchHome&) = delete;
  BenchHome& operator=(const BenchHome&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string home_;
  bool ok_ = false;
};

// The field's numbers from the same seed on every run.
class SeededRandom : public tolvarin::FieldRandom {
 public:
  int RandomBelow(int a, int b) override {
    state_ = state_ * 1664525u + 1013904223u;
    return a + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(b - a));
  }

 private:
  std::uint32_t state_ = 12345;
};

}  // namespace qelt_bench
