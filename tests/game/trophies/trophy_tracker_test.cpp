// The trophy tracker: which checks queue a trophy, the popup of the level trophies, the queue's
// order and the thresholds keyed by trophy.
#include "game/trophies/trophy_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin::_TROPHY_AGENT {
namespace {

// Each test starts from known data: a popup effect that lives 100 ms, thresholds that show which
// table they came from, and a profile without stars. A test then sets career counters in
// CurrentProfile, calls Check, and looks at queue and popup separately, since a trophy can be
// queued without a popup.
class TrophyAgentTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
      NODES = {
        a25_info_main = { type = 0, node_data = { hscale = 1, vscale = 1,
                                                  color = { 255, 255, 255, 255 } } },
      }
      for i = 1, 12 do
        NODES["a25_info_back_" .. i] = { type = 0, node_data = { x = i, hscale = 1, vscale = 1,
                                                               color = { 255, 255, 255, 255 } } }
      end
      FX = { a25_info_show = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } } }
    )"),
              0);
    // Each table's stars are its read position times 100, plus 1, 2 and 3.
    ASSERT_EQ(GameLua().DoString(R"(
      local names = { "trophy_monolith", "trophy_gem", "trophy_tile", "trophy_phoenix",
        "trophy_coin", "trophy_chip", "trophy_hero", "trophy_bonuschest", "trophy_chest",
        "trophy_herorank", "trophy_nozeus", "trophy_minigame", "trophy_build",
        "trophy_build_contract", "trophy_mtreasure", "trophy_heroopen", "trophy_castle",
        "trophy_puzzle" }
      a25_treasures = {}
      for i, name in ipairs(names) do
        a25_treasures[name] = { i * 100 + 1, i * 100 + 2, i * 100 + 3 }
      end
    )"),
              0);
    // Load reads a25_treasures, so the table has to be filled first. A stored level of -1 means no
    // star yet, which makes star 0 the next one to reach.
    Load();
    CurrentProfile.trophy.fill(-1);
  }

  std::vector<int> Queue() const {
    const TrophyQueue& q = GetNewQueue();
    return std::vector<int>(q.ids.begin(), q.ids.begin() + q.count);
  }
};

// kHero is read 7th, so its stars are 701, 702 and 703 whatever its id is. Thresholds indexed by
// read position would give a trophy another one's numbers wherever id and position differ.
TEST_F(TrophyAgentTest, ThresholdsBelongToTheirTrophyNotToTheReadOrder) {
  struct Case {
    int id;
    int first;
  };
  // Read position: bonuschest 8th, chest 9th, herorank 10th, nozeus 11th, puzzle 18th.
  const Case cases[] = {{kMonolith, 101},       {kHero, 701},       {kChest, 901},
                        {kNoZeus, 1101},        {kPuzzle, 1801},    {kMTreasure, 1501},
                        {kBuildContract, 1401}, {kBonusChest, 801}, {kHeroRank, 1001},
                        {kCastle, 1701}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Threshold(c.id, 0), c.first);
    EXPECT_EQ(Threshold(c.id, 2), c.first + 2);
  }
  // Id 18 and star 3 each lie one past the end of the 18 trophies and their three stars.
  EXPECT_EQ(Threshold(18, 0), 0);
  EXPECT_EQ(Threshold(0, 3), 0);
}

TEST_F(TrophyAgentTest, CheckQueuesATrophyWhoseNextStarIsReached) {
  struct Case {
    const char* what;
    int id;
    int star_level;
    int counter;  // into the trophy's own counter
    bool queued;
  };
  // kGem is read 2nd, so with level 0 stored the next star is index 1 at 202: a counter of 202
  // queues it and 201 does not. Level 7 is treated like -1, so the chest's first threshold, 901,
  // is enough.
  const Case cases[] = {
      {"first star reached", kMonolith, -1, 101, true},
      {"one short", kMonolith, -1, 100, false},
      {"second star", kGem, 0, 202, true},
      {"second star short", kGem, 0, 201, false},
      {"three stars: never again", kTile, 2, 1000000, false},
      {"a stored level out of range counts as none", kChest, 7, 901, true},
      {"a negative counter stays below", kBuildContract, -1, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The queue outlives a Check, so a trophy left by one row would make HasNew true in the next.
    ClearNew();
    CurrentProfile = PlayerProfile();
    CurrentProfile.trophy.fill(-1);
    CurrentProfile.trophy[static_cast<std::size_t>(c.id)] = c.star_level;
    // All five counters get the row's value, so at 201 the gem is one short while the monolith is
    // past its 101. HasNew still stays false, because Check looks only at the id it is given.
    CurrentProfile.stat_monoliths = CurrentProfile.stat_gems = CurrentProfile.stat_tiles =
        CurrentProfile.stat_chests = CurrentProfile.stat_build_contract = c.counter;
    Check(c.id);
    EXPECT_EQ(HasNew(), c.queued);
  }
}

TEST_F(TrophyAgentTest, QueuedFullAndInactiveTrophiesAreNotQueuedAgain) {
  CurrentProfile.stat_monoliths = 100000;
  Check(kMonolith);
  Check(kMonolith);
  EXPECT_EQ(Queue(), std::vector<int>{kMonolith}) << "already queued, however far the counter";

  // Ids 12..17 are never awarded, whatever their counters.
  CurrentProfile.stat_bonuslevel_chests = CurrentProfile.stat_rank_hero = 100000;
  CurrentProfile.stat_heroopen = CurrentProfile.stat_castle = 100000;
  for (int id = 12; id < kTrophyIds; ++id) Check(id);
  Check(-1);
  EXPECT_EQ(Queue(), std::vector<int>{kMonolith});

  // A full queue drops the test; after the queue empties, the next test queues it.
  for (int i = 0; i < 20 && IsInfoShown(); ++i) {
    // The popup needs both the clock and RenderInfo to end; 20 passes of 16 ms are well over its
    // 100 ms. It must be gone before the full queue is tried, or IsInfoShown could still report
    // the monolith's.
    Frame(16);
    RenderInfo();
  }
  ASSERT_FALSE(IsInfoShown()) << "the monolith's popup has ended";
  // The coin must be absent from the full queue, otherwise Check would refuse it as already queued
  // and the limit would go untested.
  TrophyQueue full;
  // Ten trophies, none of them the coin.
  for (int i = 0; i < kQueueSize; ++i)
    full.ids[static_cast<std::size_t>(i)] = i < kCoin ? i : i + 1;
  full.count = kQueueSize;
  SetNewQueue(full);
  CurrentProfile.stat_coins = 501;
  Check(kCoin);
  EXPECT_EQ(GetNewQueue().count, kQueueSize);
  EXPECT_FALSE(IsInfoShown()) << "no popup for a dropped test";
  while (PopNew() != -1) {
  }
  // The counter still stands at 501 and Check compares its current value, so a dropped trophy is
  // only delayed until a call finds room.
  Check(kCoin);
  EXPECT_EQ(Queue(), std::vector<int>{kCoin});
}

TEST_F(TrophyAgentTest, NoZeusAndPuzzleCountTheRunningLevel) {
  struct Case {
    int id;
    int career, level;
    bool queued;
  };
  // Career and level counts are added before the comparison: 1100 + 1 reaches 1101, while 1799 + 1
  // makes 1800, one short of the puzzle's 1801.
  const Case cases[] = {
      {kNoZeus, 1100, 1, true}, {kNoZeus, 1100, 0, false}, {kNoZeus, 0, 1101, true},
      {kPuzzle, 1800, 1, true}, {kPuzzle, 1799, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.career));
    ClearNew();
    CurrentProfile.stat_no_zeus = CurrentProfile.stat_level_halftime = c.career;
    LevelStats::SetCountsForTests(c.level, c.level);
    Check(c.id);
    EXPECT_EQ(HasNew(), c.queued);
    EXPECT_FALSE(IsInfoShown()) << "ids 8 and 9 show no popup";
  }
  // The progress shows the career counter alone.
  LevelStats::SetCountsForTests(50, 50);
  CurrentProfile.stat_no_zeus = 7;
  EXPECT_EQ(GetProgress(kNoZeus).current, 7);
}

TEST_F(TrophyAgentTest, TheQueueIsFirstInFirstOut) {
  EXPECT_EQ(PopNew(), -1);
  EXPECT_FALSE(HasNew());
  CurrentProfile.stat_chips = 601;
  CurrentProfile.stat_tiles = 301;
  CurrentProfile.stat_mtreasure = 1501;
  // The table is read tile, chip, mtreasure, so these pops can match only if the queue keeps the
  // order of the calls.
  Check(kChip);
  Check(kMTreasure);
  Check(kTile);
  EXPECT_EQ(PopNew(), kChip);
  EXPECT_EQ(PopNew(), kMTreasure);
  EXPECT_EQ(PopNew(), kTile);
  EXPECT_EQ(PopNew(), -1);
  EXPECT_EQ(GetNewQueue().count, 0);
}

TEST_F(TrophyAgentTest, ASecondLevelTrophyRestartsThePopupWithItsIcon) {
  CurrentProfile.stat_monoliths = 101;
  CurrentProfile.stat_gems = 201;
  Check(kMonolith);
  EXPECT_TRUE(IsInfoShown());
  Frame(16);
  RenderInfo();
  Frame(16);
  RenderInfo();
  Check(kGem);  // 32 ms into the first popup
  int frames = 0;
  // A popup that kept its first start would have 68 ms left, about 5 frames; one restarted by the
  // gem needs 7 (112 ms), and the bounds allow one frame either way. The cap of 100 keeps an
  // endless popup from hanging the test.
  while (IsInfoShown() && frames < 100) {
    Frame(16);
    RenderInfo();
    ++frames;
  }
  // 100 ms from the second start, not from the first.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
  EXPECT_EQ(Queue(), (std::vector<int>{kMonolith, kGem}));
  // The popup is gone; the mtreasure trophy (not a level one) shows none.
  CurrentProfile.stat_mtreasure = 1501;
  Check(kMTreasure);
  EXPECT_FALSE(IsInfoShown());
}

TEST_F(TrophyAgentTest, ProgressGivesTheNextStarAndItsThreshold) {
  struct Case {
    int level;
    int next, needed;
  };
  // With all three stars won (level 2) next stays at 2, so it remains a valid star index; 9 is out
  // of range and gives the same answer as -1.
  const Case cases[] = {{-1, 0, 301}, {0, 1, 302}, {1, 2, 303}, {2, 2, 303}, {9, 0, 301}};
  CurrentProfile.stat_tiles = 42;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    CurrentProfile.trophy[kTile] = c.level;
    const Progress p = GetProgress(kTile);
    EXPECT_EQ(p.next, c.next);
    EXPECT_EQ(p.needed, c.needed);
    EXPECT_EQ(p.current, 42);
  }
}

TEST_F(TrophyAgentTest, AMissingTreasuresTableGivesThresholdsOfZero) {
  ASSERT_EQ(GameLua().DoString("a25_treasures = nil"), 0);
  // SetUp has already loaded real thresholds; this second Load is what replaces them with zeros.
  Load();
  for (int id = 0; id < kTrophyIds; ++id) EXPECT_EQ(Threshold(id, 1), 0);
  Check(kCoin);
  EXPECT_EQ(Queue(), std::vector<int>{kCoin}) << "a threshold of 0 is reached at once";
}

}  // namespace
}  // namespace tolvarin::_TROPHY_AGENT
