// A fixture for the level's selection and booking: the engine started headless on a program folder
// holding the small level set of tests/data/game/level (its levels_ tables run into GameLua, its
// level files under leveldata\, its backgrounds' files under config_gamedata\g_back\), a music
// and the background nodes the level set names, the level HUD's empty hint sets, and the game's
// globals fresh.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/app/game_reset.h"
#include "game/base/game_data.h"
#include "game/level/current_level.h"
#include "game/profile/player_profile.h"
#include "game/ui/hover_hint.h"
#include "platform/image_codec.h"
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
        // The engine's tables outlive a test: these start empty, whatever ran before.
        "FX = {}\nGUI = {}\n"
        "SOUNDS = { music_level_1 = { 'music.wav', 1, true, 100 },\n"
        "           music_map = { 'music.wav', 1, true, 100 } }\n"
        "local at = { x = 0, y = 0, hscale = 1, vscale = 1,\n"
        "             color = { 255, 255, 255, 255 } }\n"
        "NODES = { g_back_sea_boats = { type = 0, node_data = at },\n"
        "          g_back_zeus_day = { type = 0, node_data = at } }\n"
        // The trophy popup that every level start loads.
        "NODES.empty = { type = 0, node_data = at }\n"
        "NODES.a25_info_main = { type = 0, node_data = at }\n"
        "for i = 1, 12 do NODES['a25_info_back_' .. i] = { type = 0, node_data = at } end\n"
        // The timer panel that every level start builds.
        "dofile('timer_panel.lua')\n"
        // The HUD's menu, view and top panels: empty nodes, a one-glyph font, still buttons.
        "for _, n in ipairs({ 'g_int_menu_main', 'g_int_menu_back', 'g_int_menu_olives',\n"
        "    'g_int_view_main', 'g_int_view_back', 'g_int_up_main', 'g_int_up_back' }) do\n"
        "  NODES[n] = { type = 0, node_data = at }\n"
        "end\n"
        "TEXTURES = TEXTURES or {}\nTEXTURES.hud = { file = 'hud.png' }\n"
        "IMAGES = IMAGES or {}\nIMAGES.hud = { name = 'hud', tex = 'hud', texture_bounded = true,\n"
        "                   hot_spot = { 0, 0 }, blend_mode = 2 }\n"
        "FONTS = FONTS or {}\nFONTS.hud = { image = 'hud', num_symbols = 1, fw = 4, fh = 4, dh = "
        "0, w = { 4 } }\n"
        "NODES.nt_g_int_up_text = { type = 4, font = 'hud', text = '', node_data = at }\n"
        "FX = FX or {}\nFX.still = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } }\n"
        "local function button()\n"
        "  local b = { type = 1, node_data = at, width = 4, height = 4, text = '' }\n"
        "  for _, look in ipairs({ 'normal', 'cover', 'pressed' }) do\n"
        "    b[look .. '_visual'] = 'empty'\n"
        "    b[look .. '_text'] = 'nt_g_int_up_text'\n"
        "  end\n"
        "  for _, k in ipairs({ 'normal_cover', 'cover_cover', 'normal_uncover', 'cover_uncover',\n"
        "      'pressed', 'unpressed' }) do\n"
        "    b['fx_' .. k] = 'still'\n"
        "    b['fx_txt_' .. k] = 'still'\n"
        "  end\n"
        "  return b\n"
        "end\n"
        "GUI = GUI or {}\nGUI.g_menu, GUI.g_help, GUI.g_view = button(), button(), button()\n");
    const std::vector<std::uint32_t> hud(16, 0xFFFFFFFFu);
    ASSERT_TRUE(platform::WritePng(engine_.program().path() + "/hud.png", 4, 4, hud.data()));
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
