// A player in level_1_01_normal on the default data looks at the background through the view
// button and clicks it back, pauses with Esc (the field and the level's delayed calls stand still
// while the menu is open), resumes where the level was, then leaves through Esc, the abort button
// and Yes, and finds the main menu with the gold and score of before the level.
#include <gtest/gtest.h>

#include <array>

#include "game/base/screen_flags.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/heroes_panel.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/pause_menu.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/game/level/level_pause_support.h"

namespace tolvarin {
namespace {

using PauseAndLeave = tolvarin_test::LevelPauseTest;

std::array<int, 3> FieldClocks() {
  const _G_GAMEFIELD& f = GameField();
  return {f.blinkClock, f.tileTipClock, f.chipWaveClock};
}

TEST_F(PauseAndLeave, APlayerLooksPausesResumesAndAbortsToTheMainMenuWithNothingWon) {
  // The view: the HUD and the field go, a click brings them back.
  for (int i = 0; i < 120 && !qelt_engine::IsFxFinished(_G_INT_VIEW::main); ++i) Frames(1);
  const float menu_shown_y = _G_INT_MENU::main->GetPosition().y;
  ClickOn(_G_INT_VIEW::view_button);
  ASSERT_TRUE(_G_INT_VIEW::view_on);
  Frames(60);
  EXPECT_FALSE(GameField().fieldShown);
  EXPECT_LT(_G_INT_MENU::main->GetPosition().y, 0.0f) << "the menu panel slid off the screen";
  ClickAt(512, 384);
  EXPECT_FALSE(_G_INT_VIEW::view_on);
  Frames(60);
  EXPECT_TRUE(GameField().fieldShown);
  EXPECT_FLOAT_EQ(_G_INT_MENU::main->GetPosition().y, menu_shown_y);

  // The level runs: its field's clocks count.
  Earn(40, 300);
  const std::array<int, 3> running = FieldClocks();
  Frames(30);
  EXPECT_NE(FieldClocks(), running);

  // Paused: nothing of the level moves, a call it had queued waits.
  bool fired = false;
  CurrentLevel.delayed_calls.Add([&fired] { fired = true; }, 300);
  Release(platform::HGEK_ESCAPE);
  ASSERT_TRUE(IsScreenOpen(ScreenId::InGameMenu));
  const std::array<int, 3> paused = FieldClocks();
  Frames(120);
  EXPECT_EQ(FieldClocks(), paused);
  EXPECT_FALSE(fired);

  // Resumed: where it was.
  const _A4_INGAME::Window& menu = _A4_INGAME::WindowForTests();
  ClickOn(qelt_engine::GetChildButton(menu.menu, "a4_resume_normal_timed"));
  Settle(menu);
  ASSERT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_EQ(FieldClocks(), paused);
  Frames(30);
  EXPECT_TRUE(fired);
  EXPECT_NE(FieldClocks(), paused);

  // Left: Esc, the abort button, Yes.
  Release(platform::HGEK_ESCAPE);
  Settle(menu);
  Frames(1);
  ClickOn(qelt_engine::GetChildButton(menu.menu, "a4_abort_normal_timed"));
  ASSERT_TRUE(IsScreenOpen(ScreenId::AbortLevel));
  const _A14_ABORT::Window& abort = _A14_ABORT::WindowForTests();
  Settle(abort);
  Frames(1);
  ClickOn(qelt_engine::GetChildButton(abort.menu, "a14_yes"));
  ASSERT_NO_FATAL_FAILURE(RunTransition());
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level));
  EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::AbortLevel));
  EXPECT_FALSE(LevelPausedFlag);
  EXPECT_EQ(CurrentProfile.gold, gold_before);
  EXPECT_EQ(CurrentProfile.score, score_before);
  EXPECT_EQ(GameLogLines("##### ABORT GAME #####"), 1);
  EXPECT_TRUE(qelt_test::OtherErrors(game_).empty());
}

}  // namespace
}  // namespace tolvarin
