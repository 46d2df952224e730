// A first start on an empty per-user folder, led as a new player goes to the living map on the
// default data: a key on the loading prompt, Esc once the intro comic's close button shows, and
// the tutorial's first reel: OK on the welcome, a name typed, the relaxed game mode, and a click
// on the window that points at Play. Clicks and keys are player_input.h's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/player_name_dialog.h"
#include "game/story/map_reel.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_input.h"

namespace qelt_test {

template <typename Done>
bool FramesUntil(GameHarness& game, Done done, int max = 3000) {
  for (int i = 0; i < max && !done(); ++i) game.Frames(1);
  return done();
}

// On a started game: the loading left with a key, and the intro comic playing.
inline void ToTheIntroComic(GameHarness& game) {
  using namespace tolvarin;
  ASSERT_TRUE(FramesUntil(game, [] { return _A13_INTRO::IsReady(); }));
  Press(game, platform::HGEK_SPACE);
  ASSERT_TRUE(
      FramesUntil(game, [] { return IsScreenOpen(ScreenId::Comics) && !IsTransitionRunning(); }));
}

// The game started for a new player named `name`, who stands on the map with the tutorial's first
// reel behind them.
inline void NewPlayerToTheMap(GameHarness& game, const std::string& name) {
  using namespace tolvarin;
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(ToTheIntroComic(game));
  ASSERT_TRUE(FramesUntil(game, [] { return _A23_COMICS::CloseShownForTests(); }));
  Press(game, platform::HGEK_ESCAPE);
  ASSERT_TRUE(FramesUntil(game, [] {
    return !IsTransitionRunning() && IsScreenOpen(ScreenId::MapHud) && _A30_REEL::IsRunning();
  }));
  game.Frames(30);
  ClickAt(game, 512, 456);  // OK on the welcome
  ASSERT_TRUE(FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::PlayerName); }, 200));
  ASSERT_TRUE(FramesUntil(
      game, [] { return !_A16_PLAYER::WindowForTests().IsBusy(); }, 200));
  for (const char c : name + "\r") {
    game.hge()->TypeChar(static_cast<unsigned char>(c));
    game.Frames(1);
  }
  ASSERT_TRUE(FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::Difficulty); }, 200));
  ASSERT_TRUE(FramesUntil(
      game, [] { return !_A20_DIF::WindowForTests().IsBusy(); }, 200));
  ClickAt(game, 608, 450);  // Relaxed
  ASSERT_TRUE(FramesUntil(
      game, [] { return _A30_REEL::RunnerForTests().index() == 5; }, 300));
  game.Frames(45);
  ClickAt(game, 620, 400);  // the window that points at Play
  ASSERT_TRUE(FramesUntil(
      game, [] { return !_A30_REEL::IsRunning(); }, 100));
}

}  // namespace qelt_test
