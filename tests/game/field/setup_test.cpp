// A level's layout read from its tables and file into the field, the mends of bad level data, and
// the field's set-up at level start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "tests/game/field/field_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;

// tiles with every row of `row_code` but the rows given.
std::string Tiles(int row_code, const std::vector<std::pair<int, std::string>>& rows = {}) {
  // Builds the Lua text of the tiles table, one yy_ entry for each row of the field. A given row
  // is written as it stands, so it may list fewer columns than the field has; an empty one counts
  // as not given.
  std::string t = "tiles = {\n";
  for (int r = 0; r < kFieldRows; ++r) {
    std::string line;
    // No break: if a row is given twice, the later text wins.
    for (const auto& given : rows)
      if (given.first == r) line = given.second;
    if (line.empty()) {
      for (int c = 0; c < kFieldColumns; ++c) line += (c ? ", " : "") + std::to_string(row_code);
    }
    t += "  yy_" + std::to_string(r) + " = { " + line + " },\n";
  }
  return t + "}\n";
}

class FieldLoadTest : public tolvarin_test::LevelTest {
 protected:
  // The level "t": start point (100, 50), skins {3, 7, 1, 9}, no spawn tables; `game` runs after.
  bool Start(const std::string& game, const std::string& level,
             const std::string& mode = "normal") {
    // The case's own Lua comes after the base tables, so it can replace or remove single entries
    // such as levels_ver.t.
    Game(
        "levels_startxy = { t = { 100, 50 } }\n"
        "levels_chips = { t = { num = 4, skin = { 3, 7, 1, 9 } } }\n"
        "levels_ver = { t = {} }\n" +
        game);
    // Several cases run in one test on the same Lua state. Without the two nil lines a case
    // lacking tiles or elements would read those of the case before.
    EXPECT_EQ(LevelLua().DoString("tiles = nil\npredefined_element = nil\n" + level), 0);
    rig.hud.mode = mode;
    // Lines from setting up the tables must not count, as the tests compare exact numbers of
    // warnings and errors made by the start.
    hge_->ClearLogLines();
    return rig->StartLevel(mode);
  }
  int Warnings() const { return CountLogLines("| Warning"); }

  FieldRig rig;
};

struct LoadCase {
  const char* what;
  const char* game;
  std::string level;
  const char* mode;
  std::function<void(_G_GAMEFIELD&, tolvarin_test::ScriptedRandom&)> check;
};

TEST_F(FieldLoadTest, LoadLevelPlacesWhatTheLevelDataGives) {
  // Only columns 0 and 2 to 5 of row 0 exist. Column 1 is a hole, so the random fill can't put a
  // chip there and hide whether a predefined element was placed.
  const std::string holes = Tiles(0, {{0, "1, 0, 1, 1, 1, 1"}});
  // Each case gives its own tables and checks just the fields they reach. The check also gets the
  // scripted random source, for cases where the range asked for matters.
  const LoadCase cases[] = {
      {"tiles 3, 1 and 0", "", Tiles(0, {{3, "0, 0, 0, 0, 3, 1, 0"}}), "normal",
       [](_G_GAMEFIELD& f, auto&) {
         EXPECT_TRUE(f.View(4, 3).exists);
         // The layer count is the tile code less one: 3 gives 2 layers, 1 gives a bare cell and 0
         // gives no cell. Only cells with layers enter tiledCellCount.
         EXPECT_EQ(f.View(4, 3).tileLayers, 2);
         EXPECT_TRUE(f.View(5, 3).exists);
         EXPECT_EQ(f.View(5, 3).tileLayers, 0);
         EXPECT_FALSE(f.View(6, 3).exists);
         EXPECT_EQ(f.levelCounts.tiledCellCount, 1);
       }},
      {"a chip code takes its colour index; a skin the level lacks places nothing", "",
       holes + "predefined_element = { { element = 7, pos = { 0, 0 } }, "
               "{ element = 5, pos = { 1, 0 } } }",
       "normal",
       [](_G_GAMEFIELD& f, auto&) {
         // kind is the position in the level's skin list and skin the code itself: code 7 in {3,
         // 7, 1, 9} gives kind 1. Code 5 is not in that list.
         EXPECT_EQ(f.Content(0, 0).kind, 1);
         EXPECT_EQ(f.Content(0, 0).skin, 7);
         EXPECT_TRUE(f.View(0, 0).occupied);
         EXPECT_EQ(f.Content(1, 0).kind, -1);
         EXPECT_FALSE(f.View(1, 0).occupied);
       }},
      {"a skin listed twice takes the last colour", "levels_chips.t.skin = { 3, 7, 1, 7 }",
       holes + "predefined_element = { { element = 7, pos = { 0, 0 } } }", "normal",
       [](_G_GAMEFIELD& f, auto&) { EXPECT_EQ(f.Content(0, 0).kind, 3); }},
      {"el_2 absent with five colours: the default rule",
       "levels_chips.t = { num = 5, skin = { 3, 7, 1, 9, 4 } }", holes, "normal",
       [](_G_GAMEFIELD& f, auto&) {
         EXPECT_EQ(f.spawnRules.limit[2], 100);
         EXPECT_EQ(f.spawnRules.phaseCount[2], 1);
         EXPECT_EQ(f.spawnRules.phases[2][0].minDrops, 5);
         EXPECT_EQ(f.spawnRules.phases[2][0].maxDrops, 6);
         EXPECT_EQ(f.spawnRules.phases[2][0].chance, 100);
         // The first drop is drawn from the first phase's range of 5 to 6; the scripted source
         // gives 5 here.
         EXPECT_EQ(f.spawnRules.dropsDue[2], 5);
       }},
      {"el_2 with two colours: the zero rule, its table unread",
       "levels_chips.t = { num = 2, skin = { 3, 7 } }\nlevels_ver.t.el_2 = { 1, 9, 9, 9, 9 }",
       holes, "normal",
       [](_G_GAMEFIELD& f, auto&) {
         // The table asks for a limit of 9, so a 0 shows that it was not used: with two colours
         // there is no third one to feed.
         EXPECT_EQ(f.spawnRules.limit[2], 0);
         EXPECT_EQ(f.spawnRules.phases[2][0].minDrops, 0);
         EXPECT_EQ(f.spawnRules.phases[2][0].maxDrops, 1);
         EXPECT_EQ(f.spawnRules.phases[2][0].chance, 0);
         EXPECT_EQ(f.spawnRules.limit[8], 0) << "line bonuses: the zero rule";
         EXPECT_EQ(f.spawnRules.limit[23], 0);
       }},
      {"cernaya_fishka reads four numbers a phase",
       "levels_ver.t.cernaya_fishka = { 2, 3, 10, 20, 50, 4, 30, 40, 60, 5 }", holes, "normal",
       [](_G_GAMEFIELD& f, tolvarin_test::ScriptedRandom& random) {
         // The list starts with the phase count 2 and the limit 3, followed by minDrops, maxDrops,
         // chance and extra for each phase: 10, 20, 50, 4 and then 30, 40, 60, 5.
         EXPECT_EQ(f.spawnRules.phaseCount[20], 2);
         EXPECT_EQ(f.spawnRules.limit[20], 3);
         const SpawnPhase& a = f.spawnRules.phases[20][0];
         const SpawnPhase& b = f.spawnRules.phases[20][1];
         EXPECT_EQ(std::vector<int>({a.minDrops, a.maxDrops, a.chance, a.extra}),
                   std::vector<int>({10, 20, 50, 4}));
         EXPECT_EQ(std::vector<int>({b.minDrops, b.maxDrops, b.chance, b.extra}),
                   std::vector<int>({30, 40, 60, 5}));
         // Drawn from the first phase's range, where the scripted fallback of 13 fits as it is.
         // The search in the request list then proves that the range came from the table.
         EXPECT_EQ(f.spawnRules.dropsDue[20], 13);
         EXPECT_NE(std::find(random.asked.begin(), random.asked.end(), std::make_pair(10, 20)),
                   random.asked.end());
       }},
      {"a stone drag_kam 4 hides a gem; 15 hides nothing", "",
       holes + "predefined_element = { { element = 82, pos = { 0, 0 }, drag_kam = 4, "
               "ver_priza = { 5, 6 }, gold = { 1, 2, 3 } }, "
               "{ element = 81, pos = { 2, 0 }, drag_kam = 15 } }",
       "normal",
       [](_G_GAMEFIELD& f, auto&) {
         EXPECT_EQ(f.View(0, 0).monolithHits, 1);
         EXPECT_EQ(f.View(0, 0).hiddenCode, 4);
         // The raw code 4 stays in hiddenCode while the element hidden is 6. Code 15 is kept in
         // the same way but hides nothing, so two monoliths give a gem count of only 1.
         EXPECT_EQ(f.Content(0, 0).hiddenElement, 6);
         EXPECT_EQ(f.Content(0, 0).prizeRoll, (std::array<int, 2>{5, 6}));
         // gold fills the second row of the prize table; score fills the first, as the chest case
         // further down shows.
         EXPECT_EQ(f.Content(0, 0).prizeTable[1], (std::array<int, 3>{1, 2, 3}));
         EXPECT_EQ(f.View(2, 0).hiddenCode, 15);
         EXPECT_EQ(f.Content(2, 0).hiddenElement, 0);
         EXPECT_EQ(f.levelCounts.gemCount, 1);
         EXPECT_EQ(f.levelCounts.monolithCount, 2);
         // Starts equal to the level's count, so that nothing looks changed before the first
         // monolith goes.
         EXPECT_EQ(f.lastMonolithCount, 2);
         EXPECT_FALSE(f.View(0, 0).occupied) << "a monolith cell is not filled";
       }},
      {"a trigger of effect 1 hides its targets", "",
       holes + "predefined_element = { { element = 46, pos = { 0, 0 }, effect = 1, cvet = 3, "
               "kol_el = 2, cell = { { 2, 0 }, { 3, 0 } } } }",
       "normal",
       [](_G_GAMEFIELD& f, auto&) {
         EXPECT_EQ(f.Content(0, 0).kind, 46);
         EXPECT_EQ(f.Content(0, 0).triggerTargetCount, 2);
         EXPECT_EQ(f.Content(0, 0).targetColumn[1], 3);
         for (int c : {2, 3}) {
           // Both flags matter: the target doesn't exist for play, yet it counts as already
           // appeared. Column 4 is no target and stays as the tiles gave it.
           EXPECT_FALSE(f.View(c, 0).exists);
           EXPECT_TRUE(f.View(c, 0).appeared);
         }
         EXPECT_TRUE(f.View(4, 0).exists);
       }},
      {"a trigger of effect 3 keeps its actions and their parameters", "",
       holes + "predefined_element = { { element = 46, pos = { 0, 0 }, effect = 3, cvet = 3, "
               "kol_el = 2, cell = { { 2, 0, 91, 8 }, { 3, 0, 50, 9 } } } }",
       "normal",
       [](_G_GAMEFIELD& f, auto&) {
         const auto& c = f.Content(0, 0);
         EXPECT_EQ(c.targetAction[0], 91);
         // A parameter is kept only for some actions: action 91 keeps its 8, while action 50 reads
         // -1 although the table gives it a 9.
         EXPECT_EQ(c.targetParam[0], 8);
         EXPECT_EQ(c.targetAction[1], 50);
         EXPECT_EQ(c.targetParam[1], -1);
         // Unlike effect 1, this effect leaves its target cells in place at the start.
         EXPECT_TRUE(f.View(2, 0).exists);
       }},
      {"in a puzzle locks 91 and 92 keep a cell out of the fill, 93..95 do not", "",
       Tiles(0, {{0, "1, 1, 1, 1, 1, 1"}}) +
           "predefined_element = { { element = 91, pos = { 0, 0 } }, { element = 92, pos = { 1, "
           "0 } }, { element = 93, pos = { 2, 0 } }, { element = 95, pos = { 3, 0 } }, "
           "{ element = 3, pos = { 4, 0 } } }",
       "puzzle",
       [](_G_GAMEFIELD& f, auto&) {
         // Column 5 has no predefined element: it is flagged and stays empty, as the cells under
         // locks 91 and 92 do. The cells under 93 and 95 are filled, and column 4 holds its own
         // chip. The lock count is the code less 90.
         const bool flags[] = {true, true, false, false, false, true};
         const bool filled[] = {false, false, true, true, true, false};
         const int locks[] = {1, 2, 3, 5, 0, 0};
         for (int c = 0; c < 6; ++c) {
           SCOPED_TRACE(::testing::Message() << "column " << c);
           EXPECT_EQ(f.randomFillFlags[_G_GAMEFIELD::CellIndex(c, 0)], flags[c]);
           EXPECT_EQ(f.View(c, 0).occupied, filled[c]);
           EXPECT_EQ(f.View(c, 0).lockCount, locks[c]);
         }
       }},
      {"code 100 keeps a cell empty; a code outside the table is skipped", "",
       holes + "predefined_element = { { element = 100, pos = { 0, 0 } }, "
               "{ element = 150, pos = { 2, 0 } }, { element = 18, pos = { 3, 0 }, nom = 2 }, "
               "{ element = 19, pos = { 4, 0 } }, { element = 99, pos = { 5, 0 } }, "
               "{ element = 40, pos = { 2, 0 }, score = { 1, 2, 3 } } }",
       "normal",
       [](_G_GAMEFIELD& f, auto&) {
         EXPECT_FALSE(f.View(0, 0).occupied);
         // Code 150 names the same cell before code 40 does. Had it left anything behind, the 40
         // would not stand alone here.
         EXPECT_EQ(f.Content(2, 0).kind, 40);
         EXPECT_EQ(f.Content(2, 0).prizeTable[0], (std::array<int, 3>{1, 2, 3}));
         EXPECT_EQ(f.Content(3, 0).kind, 7);
         EXPECT_EQ(f.Content(3, 0).gemNumber, 2);
         EXPECT_EQ(f.Content(4, 0).kind, 8);
         EXPECT_TRUE(f.Content(5, 0).phoenixFeather);
         // The gem, stone, chest and feather each come from one element of the list, so a count of
         // 2 would mean that one was taken for another.
         const LevelCounts& n = f.levelCounts;
         EXPECT_EQ(std::vector<int>({n.gemCount, n.stoneCount, n.chestCount, n.featherCount}),
                   std::vector<int>({1, 1, 1, 1}));
       }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One rig serves the whole loop, so the queue and the list of requests must start empty;
    // otherwise a range asked for in an earlier case could satisfy a later check.
    rig.random = tolvarin_test::ScriptedRandom();
    rig.random.fallback = 13;
    ASSERT_TRUE(Start(c.game, c.level, c.mode));
    c.check(*rig, rig.random);
    // These levels are valid, odd codes included, so loading them must log neither an error nor a
    // warning.
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_EQ(Warnings(), 0);
  }
}

struct MendCase {
  const char* what;
  const char* game;
  const char* elements;
  const char* warning;
  std::function<void(_G_GAMEFIELD&)> check;
};

TEST_F(FieldLoadTest, BadLevelDataIsMendedWithOneWarningAndNeverReadOutsideTheArrays) {
  // The element positions lie just past each edge: column 16, row 11, column -1 and row -1. The
  // cap of 176 for targets is 16 columns by 11 rows, one for each cell.
  const MendCase cases[] = {
      {"elements outside the field", "",
       "{ { element = 3, pos = { 16, 0 } }, { element = 3, pos = { 0, 11 } }, "
       "{ element = 3, pos = { -1, 2 } }, { element = 100, pos = { 0, -1 } } }",
       "4 predefined elements outside the field dropped",
       [](_G_GAMEFIELD& f) { EXPECT_TRUE(f.layout().elements.empty()); }},
      {"trigger targets outside the field", "",
       "{ { element = 46, pos = { 0, 0 }, effect = 1, cvet = 3, kol_el = 3, "
       "cell = { { 2, 0 }, { 20, 4 }, { 3, -5 } } } }",
       "2 targets outside the field dropped",
       [](_G_GAMEFIELD& f) {
         // Two of the three targets are dropped and the count follows, so later loops over the
         // targets don't run past the one that is left.
         EXPECT_EQ(f.Content(0, 0).triggerTargetCount, 1);
         EXPECT_FALSE(f.View(2, 0).exists);
       }},
      {"kol_el above 176", "",
       "{ { element = 46, pos = { 0, 0 }, effect = 3, cvet = 3, kol_el = 500, "
       "cell = { { 2, 0, 1 } } } }",
       "kol_el 500, read as 176",
       [](_G_GAMEFIELD& f) { EXPECT_EQ(f.Content(0, 0).triggerTargetCount, 176); }},
      {"more than ten phases",
       "levels_ver.t.kamen = { 12, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, "
       "3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 7, 8, 9, 7, 8, 9 }",
       "{}", "kamen has 12 phases, the first 10 kept",
       [](_G_GAMEFIELD& f) { EXPECT_EQ(f.spawnRules.phaseCount[17], 10); }},
      {"no phase", "levels_ver.t.pero = { 0, 4 }", "{}", "pero has 0 phases, read as 1",
       [](_G_GAMEFIELD& f) {
         // Only the phase count is mended; the limit of 4 beside it is still taken from the table.
         EXPECT_EQ(f.spawnRules.phaseCount[21], 1);
         EXPECT_EQ(f.spawnRules.limit[21], 4);
       }},
      {"eight colours or more",
       "levels_chips.t = { num = 9, skin = { 0, 1, 2, 3, 4, 5, 6, 7, 8 } }", "{}",
       "levels_chips num 9 read as 7",
       [](_G_GAMEFIELD& f) {
         // With seven colours the highest kind is 6, which keeps chips below 7, the kind a gem
         // has.
         for (const auto& c : f.cellContents) EXPECT_LE(c.kind, 6);
       }},
      {"no colour", "levels_chips.t = { num = 0, skin = { 4 } }", "{}",
       "levels_chips num 0 read as 1",
       [](_G_GAMEFIELD& f) {
         EXPECT_EQ(f.Content(0, 0).kind, 0);
         EXPECT_EQ(f.Content(0, 0).skin, 4);
       }},
      {"a skin list shorter than num", "levels_chips.t = { num = 4, skin = { 5, 6 } }", "{}",
       "levels_chips skin lists 2 of 4 colours, 2 kept",
       [](_G_GAMEFIELD& f) {
         // The number of colours shrinks to the two skins listed; a chip of a third or fourth
         // colour would have no skin to show.
         for (const auto& c : f.cellContents) EXPECT_TRUE(c.skin == 5 || c.skin == 6) << c.skin;
       }},
  };
  for (const MendCase& c : cases) {
    SCOPED_TRACE(c.what);
    rig.random = tolvarin_test::ScriptedRandom();
    rig.random.fallback = 99;  // the highest colour the level allows
    // With code 1 in each tile the fill reaches the whole field, so the checks that loop over the
    // cells cover filled ones and not just holes.
    ASSERT_TRUE(Start(c.game, Tiles(1) + "predefined_element = " + c.elements));
    // One warning for each kind of fault and not one per item: the four elements outside the field
    // share a single line.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(CountLogLines(c.warning), 1);
    EXPECT_EQ(CountLogLines("level [t] data mended"), 1);
    c.check(*rig);
  }
}

TEST_F(FieldLoadTest, TriggerColoursAndTeleportExitsWithoutTheirPairAreLoggedAtLoad) {
  // The level's skins are 3, 7, 1 and 9, so the trigger with colour 9 is fine and only colour 5 is
  // logged. Entrance 96 and the first exit 97 share number 1; number 2 has an exit alone.
  ASSERT_TRUE(Start("", Tiles(1) +
                            "predefined_element = { { element = 46, pos = { 0, 0 }, cvet = 5 }, "
                            "{ element = 46, pos = { 1, 0 }, cvet = 9 }, "
                            "{ element = 96, pos = { 2, 0 }, tip = 1 }, "
                            "{ element = 97, pos = { 3, 0 }, tip = 1 }, "
                            "{ element = 97, pos = { 4, 0 }, tip = 2 } }"));
  // One for each of the two faults, which also shows that the valid trigger and the valid teleport
  // pair log nothing.
  EXPECT_EQ(Warnings(), 2);
  EXPECT_EQ(CountLogLines("trigger at (0, 0) has colour 5, which is no chip colour"), 1);
  EXPECT_EQ(CountLogLines("teleport exit at (4, 0) has number 2, which no entrance has"), 1);
  EXPECT_EQ(rig->Content(3, 0).portId, 1);
}

TEST_F(FieldLoadTest, ALevelWithoutItsLayoutIsNotStarted) {
  // Each case takes away one of the four sources a layout is read from. A levels_ver entry that is
  // a number instead of a table counts as missing too.
  const struct {
    const char* what;
    const char* game;
    bool tiles;
  } cases[] = {
      {"no levels_startxy entry", "levels_startxy.t = nil", true},
      {"no levels_chips entry", "levels_chips = nil", true},
      {"no levels_ver entry", "levels_ver.t = 3", true},
      {"no tiles", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Start(c.game, c.tiles ? Tiles(1) : "predefined_element = {}"));
    // Whichever source is missing, the start logs a single error, so the failure isn't reported
    // again for each later read.
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(CountLogLines("level [t] has no layout"), 1);
  }
}

TEST_F(FieldLoadTest, TheLevelFlowRefusesALevelWhoseFieldHasNoLayout) {
  // The base tables of Start are not set here, so the level that the profile names has no layout.
  // Number 1 leads to lv_basic_2, as the log line below shows: the profile counts from 0.
  CurrentProfile.level_type = "level_basic";
  CurrentProfile.level_num = 1;
  // Recording covers the level start alone, so the last entry is the last call which the flow
  // made.
  CallLog::Start();
  StartLevel();
  CallLog::Stop();
  // A refused level must not look half started: its data doesn't count as loaded and no snapshot
  // is armed.
  EXPECT_FALSE(LevelDataLoaded());
  EXPECT_FALSE(CurrentLevel.snapshot_armed);
  EXPECT_EQ(CountLogLines("level [lv_basic_2] has no layout"), 1);
  const std::vector<std::string>& calls = CallLog::Entries();
  ASSERT_FALSE(calls.empty());
  // The field's start being the last call shows that the flow stopped there and went on to nothing
  // that needs a field.
  EXPECT_EQ(calls.back(), "_G_GAMEFIELD::StartLevel(normal)");
}

TEST_F(FieldLoadTest, NestedInterfaceReadsGiveZeroWhenMissing) {
  // One entry is a plain number where a list is expected, the other is absent. The tables that
  // Start sets later leave g_interface as it is.
  Game("g_interface = { effect_chip_flash_time = 5 }");
  // Neither delay may become 77: a missing value gives 0, and the scripted draw must not slip in.
  rig.random.fallback = 77;
  ASSERT_TRUE(Start("", Tiles(1)));
  EXPECT_EQ(rig->blinkDelay, 0);
  EXPECT_EQ(rig->tileTipDelay, 0);
  EXPECT_EQ(ErrorLines(), 0);
  Game("g_interface = { effect_chip_flash_time = { 3000, 7000 }, tip_tile_wavepause = { 6000 } }");
  // Lies inside 3000 to 7000, so the blink delay takes it unchanged. The list with the single
  // number 6000 gives 6000 and not the scripted 5000.
  rig.random.fallback = 5000;
  ASSERT_TRUE(Start("", Tiles(1)));
  EXPECT_EQ(rig->blinkDelay, 5000);
  EXPECT_EQ(rig->tileTipDelay, 6000);
}

}  // namespace
}  // namespace tolvarin
