// A new player's first level, in the game's own loop on the default data: the intro passed, the
// map's play button clicked, transition 18 into level 1, the start window, a click, the start
// caption with its sounds on time, the field appearing in waves over its background, and the
// level running, without an Error line.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/backgrounds/background_manager.h"
#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

int CellsAppeared() {
  int n = 0;
  for (const auto& v : GameField().cellViews) n += v.exists && v.appeared ? 1 : 0;
  return n;
}
int CellsThere() {
  int n = 0;
  for (const auto& v : GameField().cellViews) n += v.exists ? 1 : 0;
  return n;
}

TEST(LevelStartEndToEnd, ANewPlayerClicksPlayOnTheMapAndWatchesLevelOneAppear) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();

  enum class Step { kLoading, kComic, kMap, kToLevel, kStarting, kDone };
  Step step = Step::kLoading;
  int wait = 0;
  bool key_held = false;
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
  std::set<int> transitions;
  bool saw_start_window = false;
  int go_frame = -1;
  struct Stamp {
    int frame;
    std::string call;
  };
  std::vector<Stamp> calls;
  std::size_t calls_read = 0;
  std::vector<int> waves;  // the cells shown, each time the count grew
  int caption_quads = 0;

  game.RunLoop(
      [&](int frame) {
        if (IsTransitionRunning()) transitions.insert(GetTransitionId());
        if (CallLog::IsOn()) {
          const std::vector<std::string>& entries = CallLog::Entries();
          for (; calls_read < entries.size(); ++calls_read) {
            calls.push_back({frame - 1, entries[calls_read]});
            if (entries[calls_read] == "_G_GAME::Go") go_frame = frame - 1;
          }
        }
        if (IsTransitionRunning() && !key_held) return;
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            // Esc closes the comic once its close button shows.
            if (IsScreenOpen(ScreenId::Comics) && _A23_COMICS::CloseShownForTests() &&
                tap(platform::HGEK_ESCAPE))
              step = Step::kMap;
            break;
          case Step::kMap:
            if (!IsScreenOpen(ScreenId::MapHud)) break;
            // The HUD's panels slide in first; the play button rests at the bottom right.
            hge->MoveMouse(902, 712);
            if (++wait < 90) break;
            if (tap(platform::HGEK_LBUTTON)) {
              step = Step::kToLevel;
              wait = 0;
            }
            break;
          case Step::kToLevel:
            if (!IsScreenOpen(ScreenId::LevelStart)) break;
            saw_start_window = true;
            if (++wait < 40) break;
            if (!key_held) CallLog::Start();
            if (tap(platform::HGEK_LBUTTON)) step = Step::kStarting;
            break;
          case Step::kStarting: {
            caption_quads += qelt_test::QuadsOf(game, "font_large_light");
            const int shown = CellsAppeared();
            if (shown > 0 && (waves.empty() || waves.back() != shown)) waves.push_back(shown);
            if (CurrentLevel.running && GameField().fieldIdle) {
              step = Step::kDone;
              hge->RequestClose();
            }
            break;
          }
          case Step::kDone: break;
        }
      },
      8000);
  CallLog::Stop();

  ASSERT_EQ(step, Step::kDone);
  EXPECT_TRUE(transitions.count(static_cast<int>(TransitionId::MapToLevel)));
  EXPECT_TRUE(saw_start_window);
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");
  EXPECT_FALSE(CurrentLevel.back_name.empty());
  EXPECT_EQ(_G_BACK::LoadedName(), CurrentLevel.back_name);
  ASSERT_GE(go_frame, 0) << "the click on the start window began the start";

  // The caption with the click; the sounds 250 ms and 1300 ms later, within a frame.
  const double frame_ms = GameHarness::kFrameDelta * 1000.0;
  const auto at = [&](const std::string& call) {
    for (const Stamp& s : calls)
      if (s.call == call) return (s.frame - go_frame) * frame_ms;
    return -1.0;
  };
  EXPECT_EQ(at("effect_pool.Add(nt_g_int_level_start_go)"), 0.0);
  EXPECT_LE(std::abs(at("Sound::Play(g_start_start)") - 250.0), frame_ms);
  EXPECT_LE(std::abs(at("Sound::Play(g_start_go)") - 1300.0), frame_ms);
  EXPECT_GT(caption_quads, 0) << "the start caption was drawn";

  // In waves: the cells came in over several frames, until every cell of the level was there.
  EXPECT_GE(waves.size(), 3u);
  ASSERT_FALSE(waves.empty());
  EXPECT_EQ(waves.back(), CellsThere());
  EXPECT_GT(CellsThere(), 0);
  EXPECT_TRUE(CurrentLevel.field_shown);
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
