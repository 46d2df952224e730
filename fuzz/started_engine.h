// The engine started once per fuzz program on the headless back end, with folders of its own
// (tests/support/headless_engine.h), and what each input needs to start from a clean per-user
// folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qelt_engine/core/qelt_core.h"
#include "tests/support/headless_engine.h"

namespace fuzz_support {

class StartedEngine {
 public:
  // Made on the first input. The engine runs in its program folder, so a fuzz run names its
  // corpus and artifact folders by absolute paths (scripts/fuzz does).
  static StartedEngine& Get() {
    if (Instance() == nullptr) {
      Instance() = new StartedEngine();
      std::atexit([] { delete Instance(); });
    }
    return *Instance();
  }

  std::string UserFolder() const { return engine_.UserFolder(); }
  platform::headless::HgeImpl* hge() const { return engine_.hge(); }

  // Empties the per-user folder and the recorded log, so that no input sees the last one's files
  // (files kept aside pile up otherwise) and the log does not grow run after run.
  void Clean() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder(), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    if (hge() != nullptr) hge()->ClearLogLines();
  }

  void WriteUserFile(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream(UserFolder() + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

 private:
  StartedEngine() {
    qelt_engine::Core::SetFrameFunc([] { return false; });
    if (!qelt_engine::Core::Init(nullptr)) std::abort();
  }
  static StartedEngine*& Instance() {
    static StartedEngine* instance = nullptr;
    return instance;
  }

  qelt_test::HeadlessEngine engine_;
};

// A fault the fuzz input has shown that no sanitizer would report: say what, and stop.
[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz_support

// A save syncs its file to disk before the rename; that durability is not what a fuzz run tests,
// and waiting for the disk would make each input take milliseconds.
extern "C" int fsync(int) { return 0; }
