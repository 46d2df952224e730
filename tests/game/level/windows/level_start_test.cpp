// The level-start window: its rows show the level's tasks, its title the level's number, and it
// lets the level start only once its prompt has shown and its closing animation has ended.
#include "game/level/windows/level_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/level_scene.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

namespace W = _A35_LEVELSTART;

// Runs the level-start window alone on the engine's frame loop: each frame calls Input, then
// Update, and each render calls Render. A test loads tasks, opens the window for a mode and a
// place in the profile, and reads the window's shared state through W. Keys go in through the
// engine, so the prompt and the closing animation have to be waited out in frames before the next
// act counts. The call log then tells whether and when the level started.
class LevelStartWindowTest : public tolvarin_test::LevelTest {
 protected:
  static bool WindowFrame() {
    W::Input();
    W::Update();
    return false;
  }
  static bool WindowRender() {
    W::Render();
    return false;
  }

  // The base fixture comes first: the Lua code indexes NODES without making it, whereas texts and
  // FX are made when absent. If that code fails, the assertion keeps the test's body from running.
  void SetUp() override {
    LevelTest::SetUp();
    InitKeyBindings();
    qelt_engine::Core::SetFrameFunc(WindowFrame);
    qelt_engine::Core::SetRenderFunc(WindowRender);
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                  "texts = texts or {}\n"
                  "texts.a35_levelstart = { level = 'Chapter %1%, level %2%' }\n"
                  "texts.g_int_task_desc = { task_score_num_desc2 = '%1% points' }\n"
                  "local at = { x = 0, y = 0, hscale = 1, vscale = 1,\n"
                  "             color = { 255, 255, 255, 255 } }\n"
                  "for i = 1, 4 do\n"
                  "  NODES['nt_a35_task_text_' .. i] = { type = 4, text = 'row ' .. i,\n"
                  "                                     node_data = at }\n"
                  "end\n"
                  "NODES.g_int_task_icon_score = { type = 0, node_data = at }\n"
                  "FX = FX or {}\n"
                  "FX.win_scrool_dis_norm = { stopflags = 1, lifetime = 300,\n"
                  "                           pos = { 0, 0, 0, 0 } }\n"),
              0);
    CurrentLevel.file = "t";
    CurrentLevel.mode = "normal";
    // Both numbers count from 0: 0 and 0 give the title "Chapter 1, level 1".
    CurrentProfile.chapter = 0;
    CurrentProfile.level_common = 0;
  }

  // The engine's state outlives the test: what it added goes.
  void TearDown() override {
    qelt_engine::Lua::State::Instance().DoString(
        "texts.a35_levelstart = nil\ntexts.g_int_task_desc = nil\n"
        "FX.win_scrool_dis_norm = nil\nNODES.g_int_task_icon_score = nil\n"
        "for i = 1, 4 do NODES['nt_a35_task_text_' .. i] = nil end\n");
    LevelTest::TearDown();
  }

  // The list goes under t, the same name SetUp puts in CurrentLevel.file. Task i carries the
  // number i, so a row's text tells which task it shows: Tasks(2) leads to "1 points" and "2
  // points".
  void Tasks(int n) {
    std::string entries;
    for (int i = 1; i <= n; ++i) entries += "{ type = 13, num = " + std::to_string(i) + " }, ";
    Game("levels_task = { t = { " + entries + "} }");
    ASSERT_TRUE(_G_INT_TASK::Load());
  }

  // A frame is a shade over 10 ms, so 40 of them make 400.4 ms.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      hge_->SetFrameDelta(0.01001f);
      hge_->StepFrame();
    }
  }
  static std::string Text(const std::shared_ptr<qelt_engine::TextNode>& node) {
    return qelt_engine::ToNarrow(node->GetText());
  }
  static int GoCalls() {
    int n = 0;
    for (const std::string& e : CallLog::Entries()) n += e == "_G_GAME::Go";
    return n;
  }
};

TEST_F(LevelStartWindowTest, TheRowsShowTheLevelsTasksAtMostFour) {
  struct Case {
    int tasks;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {2, {"1 points", "2 points", "row 3", "row 4"}},
      {5, {"1 points", "2 points", "3 points", "4 points"}},
      {0, {"row 1", "row 2", "row 3", "row 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tasks);
    Tasks(c.tasks);
    W::Open();
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Text(W::rows[k].task_text), c.texts[k]);
      // With five tasks this is true for all four rows and the fifth task has no row; with none,
      // each row keeps its node's own text and an empty holder.
      const bool filled = k < c.tasks;
      EXPECT_EQ(W::rows[k].task_icon_holder->GetChildCount(), filled ? 1 : 0);
      // A copy: the panel keeps its own icon.
      if (filled) {
        EXPECT_NE(W::rows[k].task_icon, _G_INT_TASK::slots[k].icon);
      }
    }
    EXPECT_EQ(Text(W::title), "Chapter 1, level 1");
    EXPECT_TRUE(ModalFlag);
    // With the flag left raised, the next case's check that Open raises it would prove nothing.
    W::ResetForTests();
    ModalFlag = false;
  }
}

TEST_F(LevelStartWindowTest, APuzzleOutsideTheCastlesTakesTheNormalScrollWithoutRows) {
  Tasks(2);
  CurrentLevel.mode = "puzzle";
  CurrentProfile.chapter = 2;
  CurrentProfile.level_common = 6;
  W::Open();
  ASSERT_TRUE(W::window);
  EXPECT_EQ(Text(W::title), "Chapter 3, level 7");
  // Two tasks are loaded, so the row is missing because of the mode and not because of an empty
  // list.
  EXPECT_FALSE(W::rows[0].task_text);
  // It finishes like any other: the prompt shows and a click closes it.
  Step(60);
  ASSERT_TRUE(W::prompt_shown);
  CallLog::Start();
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step(40);
  CallLog::Stop();
  EXPECT_EQ(GoCalls(), 1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelStart));
}

TEST_F(LevelStartWindowTest, EscBeforeThePromptDoesNothingAndTheLevelGoesOnlyAfterTheClosing) {
  Tasks(1);
  // Lowered first, so that the true seen during the closing is the window's own doing.
  ModalFlag = false;
  W::Open();
  CallLog::Start();
  // Esc held and released in the first 400 ms: the prompt has not shown.
  for (int i = 0; i < 20; ++i) {
    hge_->KeyDown(platform::HGEK_ESCAPE);
    Step();
    hge_->KeyUp(platform::HGEK_ESCAPE);
    Step();
  }
  EXPECT_FALSE(W::prompt_shown);
  EXPECT_FALSE(W::closing);
  Step(20);
  ASSERT_TRUE(W::prompt_shown);
  hge_->KeyDown(platform::HGEK_ESCAPE);
  Step();
  hge_->KeyUp(platform::HGEK_ESCAPE);
  Step();
  ASSERT_TRUE(W::closing);
  // The closing animation lasts 300 ms: no start before it has ended.
  Step(25);
  // Since Esc went down 27 frames have passed, some 270 ms; the next 10 carry the clock past 300.
  EXPECT_EQ(GoCalls(), 0);
  EXPECT_TRUE(ModalFlag);
  Step(10);
  CallLog::Stop();
  EXPECT_EQ(GoCalls(), 1);
  EXPECT_FALSE(ModalFlag);
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelStart));
}

}  // namespace
}  // namespace tolvarin
