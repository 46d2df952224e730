// Runs the real game in-process on the headless back end: a program folder holding the default
// data (linked) with any file a test replaces, a per-user folder of the test's own, frames driven
// one at a time or through the game's own loop, and what the game wrote read back.
//
// Replaced files never touch data/: a linked folder on the way to a replaced file is first turned
// into a real folder of links.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/app/game_reset.h"
#include "game/base/game_data.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

class GameHarness {
 public:
  static constexpr const char* kAppName = "Tolvarin 3";
  // 16.5 ms, so that every frame counts 16 whole milliseconds.
  static constexpr float kFrameDelta = 0.0165f;
  static constexpr std::uint32_t kSeed = 20261219;

  // The game's random numbers start from a fixed seed, not the clock, so that a run is the same
  // each time.
  GameHarness() {
    engine_.UseDefaultData();
    tolvarin::ResetGameForTests();
    qelt_engine::Input::ResetForTests();
    qelt_engine::SetClockSeedForTests(kSeed);
  }
  ~GameHarness() {
    if (started_) tolvarin::ShutdownGame();
    tolvarin::ResetGameForTests();
    qelt_engine::Input::ResetForTests();
    qelt_engine::SetClockSeedForTests(0);
  }
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Replaces a data file of the program folder (a '/' path relative to it) for this test.
  void WriteData(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path root = fs::canonical(engine_.program().path());
    const fs::path target = root / path;
    Unfold(root, target.parent_path());
    // Never write through a link into the default data.
    const fs::path folder = fs::canonical(target.parent_path());
    if (folder.string().rfind(root.string(), 0) != 0) {
      ADD_FAILURE() << "data file " << path << " is outside the test's program folder";
      return;
    }
    fs::remove(target);
    std::ofstream(target, std::ios::binary) << text;
  }
  // The default data's text of a file.
  static std::string DefaultData(const std::string& path) {
    return ReadFile(std::string(QELT_SOURCE_DIR) + "/data/" + path);
  }
  // The default qelt_game.lua with one debug flag set.
  void SetDebugFlag(const std::string& flag, bool on) {
    WriteData("qelt_game.lua", DefaultData("qelt_game.lua") + "\ndebug." + flag + " = " +
                                   (on ? "true" : "false") + "\n");
  }
  // The save points without the tutorial's reels (the first start's and the first house's),
  // whose windows would hold the map, for the tests of a new player's map that are not about the
  // tutorial. Before the start.
  void SkipTutorialReel() {
    WriteData("gamedata/m_map/m_event_main.lua",
              DefaultData("gamedata/m_map/m_event_main.lua") +
                  "\nch_01_level_01.events.reel = nil\nbuild_house1.events.reel = nil\n");
  }
  // A file of the per-user folder, before the start.
  void WriteUser(const std::string& name, const std::string& text) const {
    engine_.home().Write(std::string("QuendryGames/") + kAppName + "/" + name, text);
  }

  // StartGame: the engine and everything up to the logo screen. Frames then count kFrameDelta.
  bool Start() {
    started_ = tolvarin::StartGame();
    if (hge() != nullptr) hge()->SetFrameDelta(kFrameDelta);
    return started_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) hge()->StepFrame();
  }
  // The game's own loop; the hook runs before each frame with the number of frames run so far.
  void RunLoop(std::function<void(int)> hook, int max_frames = 10000) {
    hge()->SetFrameHook(std::move(hook));
    hge()->SetMaxFrames(max_frames);
    tolvarin::RunGame();
    hge()->SetFrameHook(nullptr);
  }
  // The loop, with the window asked to close before its first frame.
  void CloseWindow() {
    hge()->RequestClose();
    RunLoop([](int) {});
  }
  // ShutdownGame: the saves (when the loop ran) and the engine's shutdown.
  void Stop() {
    if (started_) tolvarin::ShutdownGame();
    started_ = false;
  }
  // Stop, then a fresh process's start on the same folders.
  bool Restart(tolvarin::LocalTimeSource time = nullptr) {
    Stop();
    tolvarin::ResetGameForTests();
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
    tolvarin::SetLocalTimeSourceForTests(time);
    return Start();
  }

  platform::headless::HgeImpl* hge() const { return platform::headless::Current(); }
  HeadlessEngine& engine() { return engine_; }
  std::string UserPath(const std::string& name) const {
    return engine_.UserFolder(kAppName) + "/" + name;
  }
  bool UserExists(const std::string& name) const { return std::filesystem::exists(UserPath(name)); }
  std::string ReadUser(const std::string& name) const { return ReadFile(UserPath(name)); }

  // The engine's log lines of this run; after Stop, those of engine.log (the run just ended).
  std::vector<std::string> LogLines() const {
    if (hge() != nullptr) return hge()->log_lines();
    std::vector<std::string> lines;
    const std::string text = ReadUser("engine.log");
    std::string::size_type at = 0;
    while (at < text.size()) {
      const std::string::size_type end = text.find('\n', at);
      lines.push_back(text.substr(at, end == std::string::npos ? end : end - at));
      if (end == std::string::npos) break;
      at = end + 1;
    }
    return lines;
  }
  int CountLogLines(const std::string& text) const {
    int n = 0;
    const std::vector<std::string> lines = LogLines();
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> out;
    const std::vector<std::string> lines = LogLines();
    for (const std::string& line : lines)
      if (line.find("| Error") != std::string::npos || line.find("| Critical") != std::string::npos)
        out.push_back(line);
    return out;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  // Every linked folder from the program folder down to dir becomes a real folder of links.
  static void Unfold(const std::filesystem::path& root, const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::path at = root;
    for (const fs::path& part : dir.lexically_relative(root)) {
      if (part == ".") continue;
      at /= part;
      if (fs::is_symlink(at)) {
        const fs::path source = fs::read_symlink(at);
        fs::remove(at);
        fs::create_directory(at);
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
          fs::create_symlink(entry.path(), at / entry.path().filename());
      } else if (!fs::exists(at)) {
        fs::create_directory(at);
      }
    }
  }

  HeadlessEngine engine_;
  bool started_ = false;
};

}  // namespace qelt_test
