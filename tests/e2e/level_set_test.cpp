// Every level of the default set started in the game's own loop, one started game for all of them:
// the first from the map, each next one by the level's restart with the profile pointed at it
// (castle levels with the castle flag, as the hero mode starts them), its start window read for a
// second and clicked, then left alone while its field appears and settles. Before any move no
// task may be reached and no score or gold booked, and the level must come to take the player's
// input within a few seconds of the click.
#include "tests/support/level_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/level/level_stats.h"
#include "game/level/windows/level_start.h"
#include "game/menus/main_menu.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_stall_watch.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::LevelRef;

constexpr int kReadingMs = 1000;
// After the click: the start sequence, the field's appearance and its settling, and some rest.
constexpr int kIdleAfterRunningMs = 3000;
constexpr int kMostToRunMs = 10000;

class LevelSetFlow {
 public:
  explicit LevelSetFlow(GameHarness& game) : game_(game) {}

  void Frame() {
    game_.Frames(1);
    ms_ += qelt_engine::GetFrameDeltaMs();
    const std::string report = stall_.Check(++frame_, qelt_engine::GetFrameDeltaMs());
    if (!report.empty()) ADD_FAILURE() << report;
  }
  template <typename Done>
  bool FramesUntil(int most_ms, Done done) {
    const long until = ms_ + most_ms;
    while (!done()) {
      if (ms_ >= until) return false;
      Frame();
    }
    return true;
  }
  void FramesFor(int ms) {
    const long until = ms_ + ms;
    while (ms_ < until) Frame();
  }

  // The level started by the transition, its window read and clicked, then idle.
  void PlayIdle(const LevelRef& level, TransitionId how) {
    ASSERT_TRUE(FramesUntil(5000, [how] { return StartTransition(how); }));
    ASSERT_TRUE(FramesUntil(10000, [] { return !IsTransitionRunning(); }));
    ASSERT_EQ(CurrentLevel.file, level.file);
    if (!level.castle) {
      ASSERT_TRUE(FramesUntil(10000, [] {
        return IsScreenOpen(ScreenId::LevelStart) && _A35_LEVELSTART::prompt_shown;
      }));
      FramesFor(kReadingMs);
      platform::headless::HgeImpl* hge = game_.hge();
      hge->MoveMouse(512, 400);
      hge->KeyDown(platform::HGEK_LBUTTON);
      Frame();
      hge->KeyUp(platform::HGEK_LBUTTON);
      Frame();
    }
    EXPECT_TRUE(
        FramesUntil(kMostToRunMs, [] { return CurrentLevel.running && LevelStats::field_idle; }))
        << "the level did not come to rest and run: running " << CurrentLevel.running
        << ", field idle " << LevelStats::field_idle;
    FramesFor(kIdleAfterRunningMs);
  }

 private:
  GameHarness& game_;
  qelt_test::LevelStallWatch stall_;
  long frame_ = 0;
  long ms_ = 0;
};

TEST(LevelSet, NoTaskIsDoneBeforeTheFirstMove) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
  LevelSetFlow flow(game);
  _A2_MAINMENU::OnPlay();
  ASSERT_TRUE(flow.FramesUntil(
      30000, [] { return IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning(); }));
  const std::vector<LevelRef> levels = qelt_test::DefaultLevelSet();
  ASSERT_GT(levels.size(), 100u);
  bool first = true;
  for (const LevelRef& level : levels) {
    SCOPED_TRACE(level.file);
    qelt_test::PointTheProfileAt(level);
    ASSERT_NO_FATAL_FAILURE(
        flow.PlayIdle(level, first ? TransitionId::MapToLevel : TransitionId::RestartLevel));
    first = false;
    EXPECT_EQ(qelt_test::LevelEarnings(), "") << "with no move made";
  }
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
