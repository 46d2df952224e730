// A fixture for what pauses and leaves a level: the real game on the default data, a new player
// taken from the main menu over the city map into level_1_01_normal, its start window clicked
// away and the level running with its field at rest. The gold and score the player had before
// the level are kept, and the test's own earnings are added on top of them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/screen_test.h"

namespace tolvarin_test {

class LevelPauseTest : public GameScreenTest {
 protected:
  void SetUp() override {
    game_.SetDebugFlag("is_gamelog", true);
    ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game_));
    hge_ = game_.hge();
    ASSERT_NO_FATAL_FAILURE(ToLevelOne());
  }

  void RunTransition() {
    for (int i = 0; i < 400 && tolvarin::IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(tolvarin::IsTransitionRunning());
  }

  void ToLevelOne() {
    using namespace tolvarin;
    StartTransition(TransitionId::MenuToMap);
    ASSERT_NO_FATAL_FAILURE(RunTransition());
    ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
    StartTransition(TransitionId::MapToLevel);
    ASSERT_NO_FATAL_FAILURE(RunTransition());
    ASSERT_TRUE(IsScreenOpen(ScreenId::LevelStart));
    ASSERT_EQ(CurrentLevel.file, "level_1_01_normal");
    gold_before = CurrentProfile.gold;
    score_before = CurrentProfile.score;
    Release(platform::HGEK_LBUTTON);
    for (int i = 0; i < 1000 && !(CurrentLevel.running && GameField().fieldIdle); ++i) Frames(1);
    ASSERT_TRUE(CurrentLevel.running);
    ASSERT_TRUE(GameField().fieldIdle);
  }

  // What the player has won in the level so far, as the timer panel books it.
  void Earn(int gold, int score) {
    tolvarin::CurrentProfile.gold += gold;
    tolvarin::CurrentProfile.score += score;
  }

  // The window's animation has ended (or a window that never came).
  template <typename Window>
  void Settle(const Window& w) {
    for (int i = 0; i < 120 && w.IsBusy(); ++i) Frames(1);
    ASSERT_FALSE(w.IsBusy());
  }

  // A click on the centre of a node of the last frame.
  void ClickOn(const qelt_engine::NodeHandle& node) {
    ASSERT_NE(node, nullptr);
    const qelt_engine::NodeData& at = node->GetWorldData();
    ClickAt(at.x, at.y);
  }

  int GameLogLines(const std::string& text) const {
    const std::string log = game_.ReadUser("gameplay.log");
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  int ErrorLinesWith(const std::string& text) const {
    int n = 0;
    for (const std::string& line : game_.ErrorLines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

  int gold_before = 0;
  int score_before = 0;
};

}  // namespace tolvarin_test
