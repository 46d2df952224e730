// The field's frame step over whole turns on small fields: every FX finishes at the end of each
// frame, so a turn runs through in a few frames and its phases can be traced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field->fieldShown = true;
  field->turnPhase = 3;
  field.view.calls.clear();
}

void DragAndRelease(FieldRig& field, const std::vector<std::pair<int, int>>& cells) {
  for (const auto& [column, row] : cells) {
    field.input.down = true;
    field.input.x = field->View(column, row).pixelX;
    field.input.y = field->View(column, row).pixelY;
    field->OnMouse(16);
  }
  field.input.down = false;
  field.input.released = true;
  field->OnMouse(16);
  field.input.released = false;
}

bool Full(_G_GAMEFIELD& f) {
  for (int i = 0; i < kFieldCells; ++i)
    if (f.cellViews[i].exists && !f.cellViews[i].occupied) return false;
  return true;
}

// The phases the turn passes through, frame by frame, until it is back at 3.
std::vector<int> Trace(FieldRig& field, int frames = 30) {
  std::vector<int> phases{field->turnPhase};
  for (int i = 0; i < frames; ++i) {
    field->Update(16);
    field.view.FinishAll();
    if (field->turnPhase != phases.back()) phases.push_back(field->turnPhase);
  }
  return phases;
}

TEST(FieldUpdate, ATurnRunsFromInputThroughResolutionAndRefillBackToInput) {
  FieldRig field;
  Start(field, {"aaab", "bcdc", "cdbd"});
  DragAndRelease(field, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(Trace(field), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Full(*field));
  EXPECT_EQ(field->chainLength, 0);
  EXPECT_FALSE(field->chainStarted);
  for (const _G_GAMEFIELD::CellView& v : field->cellViews) EXPECT_FALSE(v.inChain);
  EXPECT_EQ(field.view.Count("pool 0 element_fly_0_0"), 3) << "the chips flew off";
  EXPECT_EQ(field.view.Count("fx 0 0 element padenie_el_na_pole_podskok"), 1);
  EXPECT_EQ(field.view.Count("fx 0 0 element padenie_el_na_pole"), 2) << "a new chip, its bounce";
  EXPECT_EQ(field.view.Count("sound g_fall"), 1);
}

TEST(FieldUpdate, TheFallSoundPlaysAtMostOncePer100Ms) {
  FieldRig field;
  Start(field, {"aaaa"});
  auto land = [&field](int column) {
    _G_GAMEFIELD::CellContent& c = field->Content(column, 0);
    c.moving = true;
    c.bouncePending = true;
  };
  field.view.FinishAll();
  land(0);
  land(1);
  field->Update(16);
  EXPECT_EQ(field.view.Count("sound g_fall"), 1) << "two landings in a frame sound once";
  for (int t = 16; t < 96; t += 16) {
    land(2);
    field.view.FinishAll();
    field->Update(16);
  }
  EXPECT_EQ(field.view.Count("sound g_fall"), 1);
  field->Update(16);  // 112 ms since the sound: the lock is off
  land(3);
  field.view.FinishAll();
  field->Update(16);
  EXPECT_EQ(field.view.Count("sound g_fall"), 2);
}

TEST(FieldUpdate, APuzzleRefillWaitsUntilEveryElementRests) {
  struct Case {
    const char* mode;
    int framesBeforeTheFall;
  };
  for (const Case& c : {Case{"normal", 0}, Case{"puzzle", 2}}) {
    SCOPED_TRACE(c.mode);
    FieldRig field;
    field.hud.mode = c.mode;
    Start(field, {"ab", "ab"});
    field->Update(16);  // the set-up refill
    field->View(1, 1).occupied = false;
    field->Content(1, 1).hasElement = false;
    field->Content(0, 0).moving = true;
    field.view.running.insert("0 0 element");
    field->refillPending = true;
    int frames = 0;
    while (!field->View(1, 1).occupied && frames < 5) {
      field->Update(16);
      if (field->View(1, 1).occupied) break;
      ++frames;
      field.view.FinishAll();
    }
    EXPECT_EQ(frames, c.framesBeforeTheFall);
  }
}

TEST(FieldUpdate, NoMovesShowsTheCaptionThenRecoloursTheChips) {
  struct Case {
    const char* mode;
    bool recoloured;
  };
  for (const Case& c : {Case{"normal", true}, Case{"puzzle", false}}) {
    SCOPED_TRACE(c.mode);
    FieldRig field;
    field.hud.mode = c.mode;
    Start(field, {"abab", "cdcd"});
    field->Update(16);
    field.view.calls.clear();
    field->noMovesState = 1;
    field->noMovesClock = 0;
    field->Update(1199);
    EXPECT_EQ(field->noMovesState, 1);
    field->Update(1);
    EXPECT_EQ(field->noMovesState, 2);
    EXPECT_EQ(field.view.Count("pool 1 nt_g_int_no_moves"), 1);
    EXPECT_EQ(field.view.Count("sound g_no_moves"), 1);
    field->Update(1498);  // the frame that raised the state counted 1 ms of the second pause
    EXPECT_EQ(field->noMovesState, 2);
    field->Update(1);
    EXPECT_EQ(field->noMovesState, 0);
    EXPECT_EQ(field.view.Count("fx 0 0 element padenie_el_na_pole") == 1, c.recoloured);
    EXPECT_EQ(field.hud.puzzleNoMoves, c.recoloured ? 0 : 1);
  }
}

// A release without a chain, and a cancel from the menu, a tip or a coin flight, arrive while
// the field resolves or refills: the running turn keeps its removals and its refill.
TEST(FieldUpdate, ReleasesAndCancelsDuringATurnLeaveItsRemovalsAndRefill) {
  for (int when : {0, 1, 2}) {
    SCOPED_TRACE("turn phase " + std::to_string(when));
    FieldRig field;
    Start(field, {"aaab", "bcdc", "cdbd"});
    DragAndRelease(field, {{0, 0}, {1, 0}, {2, 0}});
    std::vector<int> phases{field->turnPhase};
    for (int i = 0; i < 30; ++i) {
      if (field->turnPhase == when) {
        field->CancelChain();
        field.input.released = true;
        field->OnMouse(16);
        field.input.released = false;
      }
      field->Update(16);
      field.view.FinishAll();
      if (field->turnPhase != phases.back()) phases.push_back(field->turnPhase);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Full(*field));
    EXPECT_EQ(field.view.Count("pool 0 element_fly_0_0"), 3);
  }
}

TEST(FieldUpdate, ACancelledDragClosesTheTurnWithoutARemoval) {
  FieldRig field;
  Start(field, {"aab", "bcd"});
  DragAndRelease(field, {{0, 0}, {1, 0}});
  EXPECT_EQ(Trace(field), (std::vector<int>{2, 3}));
  EXPECT_TRUE(Full(*field));
  EXPECT_EQ(field.view.Count("pool 0 element_fly_0"), 0);
}

TEST(FieldUpdate, AnIdleFrameReportsTheFieldIdle) {
  FieldRig field;
  Start(field, {"aab", "bcd"});
  field->Update(16);  // the set-up refill
  field->Update(16);
  EXPECT_TRUE(field->fieldIdle);
  field->Content(0, 0).moving = true;
  field.view.running.insert("0 0 element");
  field->Update(16);
  EXPECT_FALSE(field->fieldIdle);
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

// A removal due at 20 ms, one frame of 16 ms: a running hero power resolves twice a frame.
TEST(FieldUpdate, AHeroPowerResolvesTwiceAFrame) {
  for (bool hero : {false, true}) {
    SCOPED_TRACE(hero ? "with a hero power" : "without");
    FieldRig field;
    Start(field, {"aab", "bcd"});
    field->Update(16);  // the set-up refill
    field.view.FinishAll();
    field->View(0, 0).inChain = true;
    field->Content(0, 0).removalTimes[0] = 20;
    field->chainClock = 0;
    field->turnPhase = 0;
    field->heroPowerRunning = hero;
    field->Update(16);
    EXPECT_EQ(field->chainClock, hero ? 32 : 16);
    EXPECT_EQ(field->View(0, 0).occupied, !hero);
  }
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

// Idle frames with the chest (5) and stone (9) tasks open; the pointers' period and most are 12000
// ms and 3 (see TestHud).
TEST(FieldUpdate, PointersShowOnlyWhileFewAreLeftToCollect) {
  struct Case {
    const char* what;
    int chestsLeft;
    int stonesLeft;
    int chestPointers;
    int stonePointers;
  };
  const Case cases[] = {
      {"both near the end", 2, 2, 1, 1},
      {"seven chests to go", 7, 2, 0, 1},
      {"seven stones to go", 2, 7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    field.hud.openTasks = {5, 9};
    field.hud.remaining = {{5, c.chestsLeft}, {9, c.stonesLeft}};
    field.hud.interfaceValues["tip_chest_time"] = 12000;
    field.hud.interfaceValues["tip_chest_num"] = 3;
    field.hud.interfaceValues["tip_stone_time"] = 12000;
    field.hud.interfaceValues["tip_stone_num"] = 3;
    Start(field, {"HSab", "abcd"});
    field->Update(16);  // the set-up refill
    field.view.FinishAll();
    for (int i = 0; i < 800; ++i) {  // 12.8 s
      field->Update(16);
      field.view.FinishAll();
    }
    EXPECT_EQ(field.view.Count("pool 0 pokaz_sunduk pokaz_sunduk"), c.chestPointers);
    EXPECT_EQ(field.view.Count("pool 0 pokaz_kamen pokaz_kamen"), c.stonePointers);
    if (c.chestsLeft > 6) {
      EXPECT_EQ(field->chestPointerClock, 0);
    }
    if (c.stonesLeft > 6) {
      EXPECT_EQ(field->stonePointerClock, 0);
    }
  }
}

// The black-chip wave after a refill: the rule's tries, chance and cap; each black chip is
// followed by a move search.
TEST(FieldUpdate, ABlackChipWaveSpawnsUntilItsCap) {
  struct Case {
    const char* what;
    int blackChips;  // on the field before the wave
    int limit;
    int spawned;
  };
  const Case cases[] = {
      {"chance 100 spawns every try up to the cap", 0, 3, 3},
      {"the cap already reached spawns nothing", 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.blackChips ? std::vector<std::string>{"BBab"} : std::vector<std::string>{"ab"});
    field->Update(16);
    field.view.FinishAll();
    SpawnPhase& phase = field->spawnRules.phases[20][0];
    phase.extra = 5;
    phase.chance = 100;
    field->spawnRules.phase[20] = 0;
    field->spawnRules.limit[20] = c.limit;
    field->blackChipCheck = true;
    field.view.calls.clear();
    field->Update(16);
    EXPECT_FALSE(field->blackChipCheck);
    EXPECT_EQ(field.view.Count("sound g_hint"), c.spawned);
  }
}

}  // namespace
}  // namespace tolvarin
