// Starts the engine on the headless back end with folders of the test's own: a per-user data home,
// a program folder (also the current folder, where the Lua files are found) and a runtime folder for
// the single-instance lock. The program folder starts with an empty qelt_engine.lua, without which
// Core::Init refuses to start. Everything is put back when the fixture goes.
#pragma once

#include <filesystem>
#include <string>

#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/temp_dir.h"

namespace qelt_test {

class HeadlessEngine {
 public:
  HeadlessEngine() : cwd_(program_.path()) {
    platform::SelectBackend(platform::Backend::Headless);
    platform::os::Overrides& o = platform::os::TestOverrides();
    o.data_home = home_.path();
    o.program_path = program_.path() + "/";
    o.runtime_dir = runtime_.path();
    program_.Write("qelt_engine.lua", "");
    qelt_engine::Core::ResetForTests();
  }
  ~HeadlessEngine() {
    qelt_engine::Core::ResetForTests();
    platform::os::TestOverrides() = platform::os::Overrides();
    platform::SelectBackend(platform::Backend::Default);
  }
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  // The per-user folder Core::Init picks for an application name.
  // The program folder becomes the game's default data: every entry of data/ is linked into it.
  void UseDefaultData() const {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(QELT_SOURCE_DIR) / "data";
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
      const fs::path target = fs::path(program_.path()) / entry.path().filename();
      fs::remove(target);
      fs::create_symlink(entry.path(), target);
    }
  }

  std::string UserFolder(const std::string& app_name = "qelt_engine") const {
    return home_.path() + "/QuendryGames/" + app_name;
  }
  const TempDir& home() const { return home_; }
  const TempDir& program() const { return program_; }
  const TempDir& runtime() const { return runtime_; }
  platform::headless::HgeImpl* hge() const { return platform::headless::Current(); }

 private:
  TempDir home_, program_, runtime_;
  ScopedCurrentDir cwd_;
};

}  // namespace qelt_test
