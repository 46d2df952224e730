// The gold of the first level as a new player meets it on the default data, through input only:
// the logos, the tutorial and the timed game mode, then level_1_01_normal won by chains dragged
// over the field. What the HUD's gold counter shows when the level is won is what the results
// count as collected; the results' rows add up to what the saved profile gained; and a win with
// more than half the clock left is paid for its time. The data's time rate keeps the bounded time
// gold of the first two levels within its bounds at every difficulty, however much time is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/timer_rules.h"
#include "game/level/windows/results.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/support/chapter_player.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::ChapterPlayer;
using qelt_test::GameHarness;

class HeadlessHand : public qelt_test::Hand {
 public:
  explicit HeadlessHand(platform::headless::HgeImpl* hge) : hge_(hge) {}
  void Move(float x, float y) override { hge_->MoveMouse(x, y); }
  void Down(int key) override { hge_->KeyDown(key); }
  void Up(int key) override { hge_->KeyUp(key); }
  void Type(int unit) override { hge_->TypeChar(unit); }

 private:
  platform::headless::HgeImpl* hge_;
};

std::string Shown(const qelt_engine::NodeHandle& node) {
  const auto text = std::dynamic_pointer_cast<qelt_engine::TextNode>(node);
  if (!text) return "?";
  const std::wstring w = text->GetText();
  return std::string(w.begin(), w.end());
}

std::string Shown(const std::shared_ptr<qelt_engine::TextNode>& text) {
  return Shown(qelt_engine::NodeHandle(text));
}

int Number(const std::string& text) { return std::atoi(text.c_str()); }

// "gold = N;" of a saved profile; -1 when there is none.
int SavedGold(const std::string& profile) {
  const std::string key = "gold = ";
  for (std::string::size_type at = profile.find(key); at != std::string::npos;
       at = profile.find(key, at + 1)) {
    const bool whole = at == 0 || !(std::isalnum(static_cast<unsigned char>(profile[at - 1])) ||
                                    profile[at - 1] == '_');
    if (whole) return std::atoi(profile.c_str() + at + key.size());
  }
  return -1;
}

TEST(LevelGold, TheHudShowsAtTheWinWhatTheResultsCountAsCollectedAndTheProfileKeepsTheTotal) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  qelt_engine::SeedRandom(1);
  HeadlessHand hand(game.hge());
  ChapterPlayer player(hand, ChapterPlayer::Options());

  std::string hud_at_win;
  std::string hud_before_booking;
  std::string hud_at_booking;
  float time_left_at_win = 0.0f;
  int level_time = 0;
  int start_gold = -1;
  bool booked = false;
  for (int frame = 0; frame < 60000 && player.failure().empty(); ++frame) {
    if (!player.Step()) break;
    game.Frames(1);
    if (!IsScreenOpen(ScreenId::Level) || CurrentLevel.file != "level_1_01_normal") continue;
    if (_G_GAME::won && hud_at_win.empty()) {
      hud_at_win = Shown(_G_INT_TIMER::gold_text);
      time_left_at_win = _G_INT_TIMER::time_left;
      level_time = _G_INT_TIMER::level_time;
      start_gold = CurrentLevel.start_gold;
    }
    if (_A7_RESULT::booked && !booked) {
      booked = true;
      hud_at_booking = Shown(_G_INT_TIMER::gold_text);
    }
    if (!booked && !hud_at_win.empty()) hud_before_booking = Shown(_G_INT_TIMER::gold_text);
    if (booked && _A7_RESULT::WindowForTests().total_shown) break;
  }
  ASSERT_EQ(player.failure(), "");
  ASSERT_FALSE(hud_at_win.empty())
      << "level_1_01_normal was not won; screens " << ChapterPlayer::OpenScreens();
  ASSERT_TRUE(booked);
  ASSERT_TRUE(CurrentLevel.timed) << "the player chose the timed game";
  ASSERT_GT(time_left_at_win * 2.0f, static_cast<float>(level_time))
      << "the chains win the level in less than half its time";

  const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
  const int collected = Number(Shown(w.gold_value));
  const int score_gold = Number(Shown(w.score_value));
  const int time_gold = Number(Shown(w.time_value));
  const int total = Number(Shown(w.total_value));
  // The counter may still be counting the last pickups up when the level is won; it reaches
  // all of the level's gold during the win's fanfare, before the results count it.
  EXPECT_LE(Number(hud_at_win), collected) << "the HUD's gold at the win";
  EXPECT_EQ(hud_before_booking, Shown(w.gold_value))
      << "the HUD's gold as the fanfare ends and 'Gold collected'";
  EXPECT_EQ(hud_at_booking, Shown(w.gold_value)) << "the HUD's gold as the results count it";
  EXPECT_GT(time_gold, 0) << "more than half the clock left pays for the time";
  EXPECT_LE(time_gold, 100) << "the first level's time gold is bounded";
  EXPECT_EQ(collected + score_gold + time_gold, total);

  const int slot = ProfileList.slot[static_cast<std::size_t>(ProfileList.active_num)];
  const int saved = SavedGold(game.ReadUser("profile_" + std::to_string(slot) + ".lua"));
  EXPECT_EQ(saved, start_gold + total) << "the saved profile gained the results' total";
  EXPECT_EQ(CurrentProfile.gold, saved);
}

TEST(LevelGold, TheFirstTwoLevelsPayTheirBoundedTimeGoldAtEveryDifficultyOnTheDefaultData) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  const DataReader timer = DataReader::Global(GameLua(), "levels_timer", kGameDataFile);
  const DataReader rates = g.Sub("bonus_time_score");
  for (const char* file : {"level_1_01_normal", "level_1_02_normal"}) {
    for (const bool supertime : {false, true}) {
      const int level_time =
          LevelTimeFor("normal", timer.Sub(file).Int("ttime"), supertime, g.Float("supertime"));
      ASSERT_GT(level_time, 0) << file;
      for (int dif = 0; dif < 3; ++dif) {
        const float rate = rates.Float(dif + 1);
        int lowest = 1 << 30, highest = -1;
        // Every frame's worth of time left, from one frame to the whole clock.
        for (int left = 16; left <= level_time; left += 16) {
          GoldBookingLevel level;
          level.file = file;
          level.mode = "normal";
          level.timed = true;
          GoldBookingTimer t;
          t.gold_number = 100;
          t.time_left = static_cast<float>(left);
          t.bonus_time_score = rate;
          t.bonus_time_score_d = g.Int("bonus_time_score_d");
          ProfileMoney money;
          BookWinGold(level, &t, &money);
          // The first level's time gold, the second's whole prize.
          const int paid =
              file == std::string("level_1_01_normal") ? t.time_prize_gold : t.total_prize_gold;
          lowest = std::min(lowest, paid);
          highest = std::max(highest, paid);
        }
        SCOPED_TRACE(std::string(file) + (supertime ? " with supertime" : "") + ", difficulty " +
                     std::to_string(dif));
        if (file == std::string("level_1_01_normal")) {
          // 60 to 100, less what a whole number of gold a step cuts off.
          EXPECT_GE(lowest, 50);
          EXPECT_LE(highest, 100);
        } else {
          EXPECT_GE(lowest, 600);
          EXPECT_LE(highest, 700);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolvarin
