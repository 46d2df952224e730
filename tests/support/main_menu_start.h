// Ways for end-to-end tests to reach the main menu of the real game on the default data, and to
// act on it as a player does: the logos skipped, the loading done, the prompt clicked away, and
// the menu's panels settled; the number of quads drawn with a texture; the error lines but a
// logo count's end. Clicks and key presses are player_input.h's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_list.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_input.h"

namespace qelt_test {

// The menu's panels slid in and at rest.
inline bool IsMainMenuSettled() {
  using namespace tolvarin;
  return IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning() &&
         qelt_engine::IsFxFinished(_A2_MAINMENU::NodesForTests().main);
}

inline void WaitForTheMenu(GameHarness& game) {
  for (int frame = 0; frame < 1000 && !IsMainMenuSettled(); ++frame) game.Frames(1);
}

// On a started game: the logos skipped, the loading done and the prompt clicked away as "Anna".
inline void LeaveTheLoading(GameHarness& game) {
  tolvarin::ProfileList.name[0] = "Anna";
  for (int frame = 0; frame < 2000 && !tolvarin::_A13_INTRO::IsReady(); ++frame) {
    if (frame % 2 == 0)
      game.hge()->KeyDown(platform::HGEK_ESCAPE);
    else
      game.hge()->KeyUp(platform::HGEK_ESCAPE);
    game.Frames(1);
  }
  ASSERT_TRUE(tolvarin::_A13_INTRO::IsReady());
  game.hge()->KeyUp(platform::HGEK_ESCAPE);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
}

// On a started game: the loading left, and the transition to the main menu run to its end (the
// panels may still be sliding in).
inline void ToTheOpenMenu(GameHarness& game) {
  using namespace tolvarin;
  ASSERT_NO_FATAL_FAILURE(LeaveTheLoading(game));
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MainMenu) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_FALSE(IsTransitionRunning());
}

// The game started, the loading left, and the main menu's panels settled.
inline void StartToTheMenu(GameHarness& game) {
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(LeaveTheLoading(game));
  WaitForTheMenu(game);
  ASSERT_TRUE(IsMainMenuSettled());
}

inline int QuadsOf(const GameHarness& game, const char* texture) {
  return static_cast<int>(TexturedQuads(game, texture).size());
}

// The error lines but the one of a logo count's end before a fifth logo (data with fewer logos).
inline std::vector<std::string> OtherErrors(const GameHarness& game) {
  std::vector<std::string> out;
  for (const std::string& line : game.ErrorLines())
    if (line.find("can't find resouce : logo_4") == std::string::npos) out.push_back(line);
  return out;
}

}  // namespace qelt_test
