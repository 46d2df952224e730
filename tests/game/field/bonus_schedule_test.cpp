// The line bonuses' spawn schedules read from levels_ver, and the refill waves that follow them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;

constexpr int kFirstLineSlot = 8;

// Every row of the field a plain cell.
std::string FullTiles() {
  std::string t = "tiles = {\n";
  for (int r = 0; r < kFieldRows; ++r) {
    t += "  yy_" + std::to_string(r) + " = { ";
    for (int c = 0; c < kFieldColumns; ++c) t += c ? ", 1" : "1";
    t += " },\n";
  }
  return t + "}\npredefined_element = {}\n";
}

class BonusScheduleTest : public tolvarin_test::LevelTest {
 protected:
  // The level "t" with four colours; `ver` is added to levels_ver.t.
  bool Start(const std::string& ver) {
    Game(
        "levels_startxy = { t = { 100, 50 } }\n"
        "levels_chips = { t = { num = 4, skin = { 3, 7, 1, 9 } } }\n"
        "levels_ver = { t = {} }\n" +
        ver);
    EXPECT_EQ(LevelLua().DoString("tiles = nil\npredefined_element = nil\n" + FullTiles()), 0);
    hge_->ClearLogLines();
    return rig->StartLevel("normal");
  }
  // The chips of the four colours are never dropped, so only what a test schedules falls.
  static std::string NoChips() {
    std::string s;
    for (int k = 0; k < 4; ++k)
      s += "levels_ver.t.el_" + std::to_string(k) + " = { 1, 0, 0, 1, 0 }\n";
    return s;
  }
  // One refill wave over the emptied cell (0, 0); the kind dropped there, -1 for none.
  int Wave() {
    _G_GAMEFIELD& f = *rig;
    f.View(0, 0).occupied = false;
    f.Content(0, 0).hasElement = false;
    f.Content(0, 0).kind = kKindNone;
    f.ApplyGravity();
    return f.View(0, 0).occupied ? f.Content(0, 0).kind : -1;
  }

  FieldRig rig;
};

TEST_F(BonusScheduleTest, BonGlobalGivesAllFiveTheSamePhasesEachWithItsOwnFirstLength) {
  rig.random.queue = {3, 4, 5, 6, 7};
  ASSERT_TRUE(
      Start("levels_ver.t.bon_global = { 2, 4, 3, 8, 40, 5, 6, 100 }\n"
            // Ignored, and so never mended.
            "levels_ver.t.bon_u_d = { 12, 9, 1, 2, 3 }\n"
            "levels_ver.t.bon_vse = { 1, 1, 1, 2, 1 }\n"));
  const SpawnRule& s = rig->spawnRules;
  for (int i = 0; i < 5; ++i) {
    const int slot = kFirstLineSlot + i;
    SCOPED_TRACE(slot);
    EXPECT_EQ(s.phaseCount[slot], 2);
    EXPECT_EQ(s.limit[slot], 4);
    EXPECT_EQ(s.phases[slot][0].minDrops, 3);
    EXPECT_EQ(s.phases[slot][0].maxDrops, 8);
    EXPECT_EQ(s.phases[slot][0].chance, 40);
    EXPECT_EQ(s.phases[slot][1].minDrops, 5);
    EXPECT_EQ(s.phases[slot][1].chance, 100);
    EXPECT_EQ(s.dropsDue[slot], 3 + i);
    EXPECT_EQ(s.dropsCounted[slot], 0);
    EXPECT_EQ(s.phase[slot], 0);
  }
  // The five draws are the level's first, one per slot in slot order.
  ASSERT_GE(rig.random.asked.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.random.asked[i], std::make_pair(3, 8));
  EXPECT_EQ(CountLogLines("| Warning"), 0);
}

TEST_F(BonusScheduleTest, WithoutBonGlobalEachKindReadsItsOwnKeyAndAMissingOneNeverFalls) {
  ASSERT_TRUE(Start(NoChips() + "levels_ver.t.bon_u_d = { 1, 9, 1, 2, 50 }\n"));
  const SpawnRule& s = rig->spawnRules;
  for (int i = 0; i < 5; ++i) {
    const int slot = kFirstLineSlot + i;
    SCOPED_TRACE(slot);
    if (i == 1) {
      EXPECT_EQ(s.limit[slot], 9);
      EXPECT_EQ(s.phases[slot][0].chance, 50);
      EXPECT_EQ(s.dropsDue[slot], 1);
    } else {
      EXPECT_EQ(s.phaseCount[slot], 1);
      EXPECT_EQ(s.limit[slot], 0);
      EXPECT_EQ(s.phases[slot][0].minDrops, 0);
      EXPECT_EQ(s.phases[slot][0].maxDrops, 1);
      EXPECT_EQ(s.phases[slot][0].chance, 0);
      EXPECT_EQ(s.dropsDue[slot], 0);
    }
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Wave(), 27) << "wave " << i;
}

TEST_F(BonusScheduleTest, PhasesLastTheirDrawnNumberOfWavesAndCycle) {
  struct Case {
    const char* what;
    const char* table;
    int fallback;  // the scripted random: below every range gives its least, above its most
    std::vector<int> phases;  // the phase in force after each wave
  };
  const Case cases[] = {
      {"{3, 8, 40} drawn least lasts 3 waves; {5, 6, 100} exactly 5",
       "{ 2, 9, 3, 8, 40, 5, 6, 100 }",
       0,
       {0, 0, 0, 1, 1, 1, 1, 1, 0}},
      {"{3, 8, 40} drawn most lasts 7 waves",
       "{ 2, 9, 3, 8, 40, 5, 6, 100 }",
       1000,
       {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0}},
      {"three phases of one wave cycle",
       "{ 3, 9, 1, 2, 10, 1, 2, 20, 1, 2, 30 }",
       0,
       {0, 1, 2, 0, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.random = tolvarin_test::ScriptedRandom();
    rig.random.fallback = c.fallback;
    ASSERT_TRUE(Start(std::string("levels_ver.t.bon_u_d = ") + c.table + "\n"));
    std::vector<int> seen;
    for (std::size_t w = 0; w < c.phases.size(); ++w) {
      Wave();
      seen.push_back(rig->spawnRules.phase[kFirstLineSlot + 1]);
    }
    EXPECT_EQ(seen, c.phases);
  }
}

TEST_F(BonusScheduleTest, EverySlotAdvancesOnceAWaveTheUnusedLastOneToo) {
  ASSERT_TRUE(Start(""));
  Wave();
  Wave();
  for (int slot = 0; slot < kSpawnSlots; ++slot) EXPECT_GE(rig->spawnRules.dropsCounted[slot], 1);
}

TEST_F(BonusScheduleTest, ACappedSlotWeighsNothingAndATotalOfNothingFillsNothing) {
  ASSERT_TRUE(Start(NoChips() + "levels_ver.t.bon_u_d = { 1, 2, 1, 2, 100 }\n"));
  _G_GAMEFIELD& f = *rig;
  f.Content(5, 5).kind = 27;
  f.Content(9, 5).kind = 27;
  // Two standing: the cell stays empty, pass after pass.
  EXPECT_EQ(Wave(), -1);
  EXPECT_EQ(Wave(), -1);
  // One leaves: the next pass drops one.
  f.Content(9, 5).kind = 0;
  EXPECT_EQ(Wave(), 27);
}

TEST_F(BonusScheduleTest, PhaseCountsOutsideOneToTenAndNonNumbersAreMended) {
  struct Case {
    const char* what;
    const char* ver;
    const char* warning;
    int phaseCount;
    int cap;
  };
  const Case cases[] = {
      {"twelve phases", "levels_ver.t.bon_krest = { 12, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3 }",
       "level [t] data mended: bon_krest has 12 phases, the first 10 kept", 10, 3},
      {"no phase", "levels_ver.t.bon_krest = { 0, 3 }",
       "level [t] data mended: bon_krest has 0 phases, read as 1", 1, 3},
      {"a cap that is no number", "levels_ver.t.bon_krest = { 1, 'many', 1, 2, 3 }", "bon_krest[2]",
       1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Start(c.ver));
    EXPECT_EQ(CountLogLines("| Warning"), 1);
    EXPECT_EQ(CountLogLines(c.warning), 1);
    EXPECT_EQ(rig->spawnRules.phaseCount[kFirstLineSlot + 3], c.phaseCount);
    EXPECT_EQ(rig->spawnRules.limit[kFirstLineSlot + 3], c.cap);
  }
}

}  // namespace
}  // namespace tolvarin
