// A fixture for the level's selection and booking: the engine started headless on a program folder
// holding the small level set of tests/data/game/level (its levels_ tables run into GameLua, its
// level files under leveldata\, its backgrounds' files under config_gamedata\g_back\), a music
// and the background nodes the level set names, the level HUD's empty hint sets, and the game's
// globals fresh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/level/current_level.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_reset.h"
#include "game/shell/game_start.h"
#include "game/shell/player_profile.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/platform/audio/audio_test_util.h"
#include "tests/support/build_names.h"
#include "tests/support/headless_engine.h"

namespace tolvarin_test {

class LevelTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  void SetUp() override {
    tolvarin::ResetGameForTests();
    qelt_engine::Input::ResetForTests();
    const std::string wav = Bytes(audio_test::ConstantWav(16000, 44100));
    engine_.program().Write("music.wav", wav);
    engine_.program().Write(
        "qelt_engine.lua",
        "dir_leveldata = \"leveldata\\\\\"\n"
        "SOUNDS = { music_level_1 = { 'music.wav', 1, true, 100 },\n"
        "           music_map = { 'music.wav', 1, true, 100 } }\n"
        "local at = { x = 0, y = 0, hscale = 1, vscale = 1,\n"
        "             color = { 255, 255, 255, 255 } }\n"
        "NODES = { g_back_sea_boats = { type = 0, node_data = at },\n"
        "          g_back_zeus_day = { type = 0, node_data = at } }\n"
        // The trophy popup that every level start loads.
        "NODES.empty = { type = 0, node_data = at }\n"
        "NODES.a25_info_main = { type = 0, node_data = at }\n"
        "for i = 1, 12 do NODES['a25_info_back_' .. i] = { type = 0, node_data = at } end\n");
    namespace fs = std::filesystem;
    const fs::path fixture = fs::path(QELT_TEST_DATA_DIR) / "game" / "level";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fixture))
      if (entry.is_regular_file())
        engine_.program().Write(fs::relative(entry.path(), fixture).string(),
                                ReadFile(entry.path().string()));
    qelt_engine::Core::SetFrameFunc(NoFrame);
    // The engine's state outlives a test: effects that the default data's tests left would
    // otherwise set the pace of the level's windows here.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString("FX = {}"), 0);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
    ASSERT_EQ(tolvarin::GameLua().DoFile("levels.lua"), 0);
    ASSERT_EQ(
        tolvarin::CoverNodesLua().DoString(
            "managers = { g_interface_normal_timed = {}, g_interface_normal_relax = {},\n"
            "  g_interface_bonus = {}, g_interface_puzzle = {}, g_interface_crash_timed = {},\n"
            "  g_interface_crash_relax = {}, g_interface_castle_normal_timed = {},\n"
            "  g_interface_castle_normal_relax = {}, g_interface_castle_puzzle = {} }\n"),
        0);
    RunBuildNames();
    for (tolvarin::ChapterLevelCount& counts : tolvarin::ChapterLevelCounts) counts = {2, 1, 2};
    tolvarin::CurrentProfile.level_type = "level_basic";
    hge_->ClearLogLines();
  }

  void TearDown() override {
    qelt_engine::Core::ResetForTests();
    tolvarin::ResetGameForTests();
    qelt_engine::Input::ResetForTests();
  }

  // Lua run into the game's tables, to spoil the level set for one test.
  void Game(const std::string& code) { ASSERT_EQ(tolvarin::GameLua().DoString(code), 0); }

  int CountLogLines(const std::string& text) const {
    int n = 0;
    for (const std::string& line : hge_->log_lines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  int ErrorLines() const { return CountLogLines("| Error"); }

  std::string UserFile(const std::string& name) const {
    return engine_.home().Exists("QuendryGames/qelt_engine/" + name)
               ? engine_.home().Read("QuendryGames/qelt_engine/" + name)
               : std::string();
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  template <typename Bytes_>
  static std::string Bytes(const Bytes_& bytes) {
    return std::string(bytes.begin(), bytes.end());
  }

  qelt_test::HeadlessEngine engine_;
  platform::headless::HgeImpl* hge_ = nullptr;
};

}  // namespace tolvarin_test
