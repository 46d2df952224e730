// A first start on an empty per-user folder, in the game's own loop: the logos and the loading, a
// key to go on, the intro comic (Esc closes it once its close button shows; a click on the picture
// brings its next step only), the living city map with its HUD, and Esc back to the main menu
// over the map.
#include <gtest/gtest.h>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/new_player_road.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

TEST(NewPlayerEndToEnd, PassesTheIntroToTheLivingMapAndGoesBackToTheMenu) {
  GameHarness game;
  // The tutorial's reel would hold the map; its own test leads a new player through it.
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();

  enum class Step { kLoading, kComic, kMap, kMenu, kDone };
  Step step = Step::kLoading;
  bool key_held = false;
  bool saw_comic = false, saw_map = false;
  // One key at a time: down in one frame, up in the next.
  auto tap = [&](int key) {
    if (!key_held) {
      hge->KeyDown(key);
      key_held = true;
      return false;
    }
    hge->KeyUp(key);
    key_held = false;
    return true;
  };
  game.RunLoop(
      [&](int) {
        if (IsTransitionRunning() && !key_held) return;
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            if (IsScreenOpen(ScreenId::Comics)) {
              saw_comic = true;
              // Esc closes the comic once its close button shows.
              if (_A23_COMICS::CloseShownForTests() && tap(platform::HGEK_ESCAPE))
                step = Step::kMap;
            }
            break;
          case Step::kMap:
            if (IsScreenOpen(ScreenId::MapHud) && IsScreenOpen(ScreenId::CityMap)) {
              saw_map = true;
              if (tap(platform::HGEK_ESCAPE)) step = Step::kMenu;
            }
            break;
          case Step::kMenu:
            if (IsScreenOpen(ScreenId::MainMenu)) {
              step = Step::kDone;
              hge->RequestClose();
            }
            break;
          case Step::kDone: break;
        }
      },
      6000);

  EXPECT_TRUE(saw_comic);
  EXPECT_TRUE(saw_map);
  EXPECT_EQ(step, Step::kDone);
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
}

// Clicked through on the picture, the intro comic goes one step a click, in order, and ends by its
// own last step, never at the first click.
TEST(NewPlayerEndToEnd, EachClickOnTheIntroComicBringsItsNextStepOnly) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheIntroComic(game));
  const comics::Timeline& t = _A23_COMICS::TimelineForTests();
  const int steps = static_cast<int>(t.script().steps.size());
  ASSERT_GE(steps, 8);
  int clicks = 0;
  while (!t.finished() && clicks < steps) {
    // A click counts once clicks go on and the last caption has been up for a while.
    ASSERT_TRUE(qelt_test::FramesUntil(
        game, [&t] { return t.finished() || (t.clickAdvance() && !t.clickBlocked()); }, 600));
    if (t.finished()) break;
    const int before = t.stepIndex();
    qelt_test::ClickAt(game, 512, 400);
    ++clicks;
    game.Frames(1);
    EXPECT_EQ(t.stepIndex(), before + 1) << "click " << clicks;
    EXPECT_TRUE(IsScreenOpen(ScreenId::Comics));
    EXPECT_FALSE(t.finished() && t.stepIndex() < steps) << "click " << clicks;
  }
  ASSERT_TRUE(qelt_test::FramesUntil(game, [&t] { return t.finished(); }, 600));
  EXPECT_GE(clicks, steps - 3) << "the last steps forbid clicks and end by their own time";
  EXPECT_EQ(t.stepIndex(), steps) << "every step fired";
  ASSERT_TRUE(qelt_test::FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning(); }));
}

}  // namespace
}  // namespace tolvarin
