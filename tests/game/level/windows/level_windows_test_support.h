// A fixture for the end-of-level windows on the small level set: the level scene's fixture with the
// windows' nodes, buttons, texts and animations described in the engine's tables (the buttons
// 100 x 40 at known points), so that a test clicks them as a player does. The engine's tables
// outlive a test, so every entry the fixture makes is put back as it was at its end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/base/game_data.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/level/level_scene_test_support.h"

namespace tolvarin_test {

class LevelWindowsTest : public LevelSceneTest {
 protected:
  // The failed window's buttons; the results window's OK button.
  static constexpr float kMenuX = 412.0f, kRestartX = 512.0f, kSkipX = 612.0f, kButtonY = 464.0f;
  static constexpr float kOkX = 512.0f, kOkY = 600.0f;
  // Where no button is.
  static constexpr float kNowhereX = 100.0f, kNowhereY = 100.0f;

  void SetUp() override {
    LevelSceneTest::SetUp();
    ASSERT_EQ(
        Engine("window_fixture = {}\n"
               "GUI = GUI or {}\n"
               "FX = FX or {}\n"
               "local function put(t, k, v)\n"
               "  table.insert(window_fixture, { t, k, t[k] })\n"
               "  t[k] = v\n"
               "end\n"
               "local function at(x, y)\n"
               "  return { x = x, y = y, hscale = 1, vscale = 1,\n"
               "           color = { 255, 255, 255, 255 } }\n"
               "end\n"
               "local function button(name, x, y)\n"
               "  put(GUI, name, { type = 1, name = name, node_data = at(x, y),\n"
               "    width = 100, height = 40, normal_visual = 'empty',\n"
               "    cover_visual = 'empty', pressed_visual = 'empty' })\n"
               "end\n"
               "local still = { 0, 0, 0, 0 }\n"
               "put(FX, 'win_cloud_app_norm', { stopflags = 1, lifetime = 300, pos = still })\n"
               "put(FX, 'win_cloud_dis_norm', { stopflags = 1, lifetime = 250, pos = still })\n"
               "put(NODES, 'win_medium_2', { type = 0, node_data = at(512, 384) })\n"
               "put(NODES, 'a7_scrool', { type = 0, node_data = at(512, 384) })\n"
               "for _, n in ipairs({ 'a36_win_normal', 'a36_win_med', 'a36_win_puzzle',\n"
               "                     'a7_fx_result_land', 'a7_fx_total_land' }) do\n"
               "  put(NODES, n, { type = 0, node_data = at(0, 0) })\n"
               "end\n"
               "put(NODES, 'nt_a36_normal_skip', { type = 4, node_data = at(0, 0) })\n"
               "button('a36_normal_menu', -100, 80)\n"
               "button('a36_normal_restart', 0, 80)\n"
               "button('a36_normal_skip', 100, 80)\n"
               "button('a36_med_menu', -100, 80)\n"
               "button('a36_med_restart', 0, 80)\n"
               "button('a7_ok_normal', 0, 216)\n"
               "button('a7_ok_notime', 0, 216)\n"
               "put(_G, 'texts', { a36_levelfailed = {\n"
               "  normal_skip_text = 'Skip the level (%1% left)' } })\n"),
        0);
    Game(
        "g_interface = g_interface or {}\n"
        "g_interface.color_set_no_active = { 255, 128, 128, 128 }\n");
  }

  void TearDown() override {
    Engine(
        "for i = #window_fixture, 1, -1 do\n"
        "  local e = window_fixture[i]\n"
        "  e[1][e[2]] = e[3]\n"
        "end\n"
        "window_fixture = nil\n");
    LevelSceneTest::TearDown();
  }

  // Lua run into the engine's own tables; what it adds must be taken out again.
  static int Engine(const std::string& code) {
    return qelt_engine::Lua::State::Instance().DoString(code);
  }

  // The mouse rests on the point for two frames, then the left button goes down and up.
  void ClickAt(float x, float y) {
    hge_->MoveMouse(x, y);
    Steps(2);
    PressClick();
    Step();
  }
  void PressKey(int key) {
    hge_->KeyDown(key);
    Step();
    hge_->KeyUp(key);
    Step();
  }
};

}  // namespace tolvarin_test
