// One hit on a cell's element, tiles and locks, the scheduled monolith hits and the damage a
// fresh chain does beside it, on small fields. Scores are distinct primes times the combo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// ASSERT_TRUE in a helper leaves just the helper, so after a failed StartLevel the test body goes
// on with a field that was not set up.
void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field->fieldShown = true;
  // The combo of 2 doubles the primes, so an expected amount names its source: 13 for a lock gives
  // 26, 23 for a black chip 46, 29 for a monolith 58 and 31 for a mega monolith 62.
  field->comboCount = 2;
  field.hud.interfaceValues["score_monolith"] = 29;
  field.hud.interfaceValues["score_megamonolith"] = 31;
  // Cleared last, so that the counts and exact lists in the checks hold nothing from the level's
  // set-up.
  field.view.calls.clear();
  field.hud.awards.clear();
}

// A chain cell as an accepted chain leaves it.
void InChain(FieldRig& field, int column, int row) {
  // Entry 0 is the chain's own place in the removal arrays. removalSettled has to be false, since
  // a settled cell no longer damages what lies beside it.
  field->View(column, row).inChain = true;
  field->View(column, row).removalSettled = false;
  field->View(column, row).removalFlags[0] = true;
  field->Content(column, row).removalTimes[0] = 0;
}

// rfind with position 0 can match at the start alone, so this is a prefix test. The order of the
// calls is kept, and the tile case needs that to check 3, 2, 1.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& p) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(p, 0) == 0) out.push_back(l);
  return out;
}

TEST(FieldHits, EachHitActsOnlyWhereItsRuleAllows) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    std::function<void(FieldRig&)> act;
    std::function<void(FieldRig&)> check;
  };
  const std::vector<Case> cases = {
      {"three tile layers hit three times pay three times, debris 3, 2, 1; a fourth does nothing",
       {"a"},
       [](FieldRig& f) {
         f->View(0, 0).tileLayers = 3;
         f->View(0, 0).removalFlags[0] = true;
         // The debris takes its number from the layers before the hit: 3 gives tile_3 and leaves
         // 2, then come tile_2 and tile_1. The fourth call finds 0 layers and must not go below.
         for (int i = 0; i < 4; ++i) f->HitTile(0, 0, 0, 0);
       },
       [](FieldRig& f) {
         EXPECT_EQ(f.hud.Count("gold 4 100"), 3);
         EXPECT_EQ(f.hud.Count("progress 1 1 0"), 3);
         EXPECT_EQ(
             Matching(f.view.calls, "pool 0 tile_"),
             (std::vector<std::string>{"pool 0 tile_3 tile_razbit", "pool 0 tile_2 tile_razbit",
                                       "pool 0 tile_1 tile_razbit"}));
         EXPECT_EQ(f->View(0, 0).tileLayers, 0);
         EXPECT_TRUE(f->blastPending);
         // Three hits on one cell hold three slots at once, so a later hit does not reuse the slot
         // of an earlier one.
         EXPECT_TRUE(f->blastSlots[0][0].used && f->blastSlots[1][0].used &&
                     f->blastSlots[2][0].used);
       }},
      {"a tile hit on an entry without its special-hit mark does nothing",
       {"a"},
       [](FieldRig& f) {
         f->View(0, 0).tileLayers = 2;
         f->HitTile(0, 0, 0, 0);
       },
       [](FieldRig& f) {
         EXPECT_EQ(f->View(0, 0).tileLayers, 2);
         EXPECT_TRUE(f.hud.awards.empty());
       }},
      {"a locked cell keeps its chip and tiles; only the lock hit acts",
       {"X"},
       [](FieldRig& f) {
         f->View(0, 0).tileLayers = 1;
         // Mark and time are set as for a hit that would act, which leaves the lock as the one
         // thing that stops HitCell and HitTile. HitLock comes last because it opens the cell.
         f->View(0, 0).removalFlags[0] = true;
         f->Content(0, 0).removalTimes[0] = 0;
         f->HitCell(0, 0);
         f->HitTile(0, 0, 0, 0);
         f->HitLock(0, 0, 0);
       },
       [](FieldRig& f) {
         EXPECT_EQ(f.view.Count("pool 0 element_fly_0_"), 0) << "no chip knocked out";
         EXPECT_EQ(f->View(0, 0).tileLayers, 1);
         EXPECT_EQ(f->View(0, 0).lockCount, 0);
         EXPECT_EQ(f.view.Count("sound g_lock_destroy"), 1);
         EXPECT_EQ(f.hud.Count("score"), 0) << "the chain's own entry pays no lock score";
       }},
      {"a lock hit later in the resolution scores score_lock times the combo",
       {"X"},
       [](FieldRig& f) {
         // Of two locks one is left, and its node is named by the count less one, so 1 gives
         // zamok_0.
         f->View(0, 0).lockCount = 2;
         f->Content(0, 0).removalTimes[3] = 150;
         f->HitLock(0, 0, 3);
       },
       [](FieldRig& f) {
         EXPECT_EQ(f.hud.awards, (std::vector<std::string>{"score 5 26 at 100 50"}));
         EXPECT_EQ(f->View(0, 0).lockCount, 1);
         EXPECT_EQ(f.view.Count("load 0 0 lock zamok_0"), 1) << "the lock left shown at rest";
       }},
      {"a coin pays its gold and counts for the coin task; a bundle too",
       {"CN"},
       [](FieldRig& f) {
         f->HitCell(0, 0);
         f->HitCell(1, 0);
       },
       [](FieldRig& f) {
         // The bundle differs from the coin in its gold source, 7 against 6, yet adds the same
         // single step to task 7.
         EXPECT_EQ(f.hud.awards, (std::vector<std::string>{"gold 6 100", "progress 7 1 0",
                                                           "gold 7 100", "progress 7 1 0"}));
         EXPECT_FALSE(f->prizesFlying);
       }},
      {"two chain cells beside one monolith take one step off it",
       {"aMa", "aaa"},
       [](FieldRig& f) {
         InChain(f, 0, 0);
         InChain(f, 2, 0);
         f->DamageNeighbours(0);
       },
       [](FieldRig& f) {
         // The picture's M starts at 1. Both chain cells touch it, but one call takes one step and
         // pays 29 * 2 once; at 0 the monolith still stands, and -1 means it is gone.
         EXPECT_EQ(f->View(1, 0).monolithHits, 0);
         EXPECT_EQ(f.hud.awards, (std::vector<std::string>{"score 5 58 at 154 81"}));
       }},
      {"a mega monolith beside the chain loses nothing",
       {"aMa", "aaa"},
       [](FieldRig& f) {
         // Picture draws ordinary monoliths, so the shell is put on by hand. A chain beside it
         // does nothing, while a scheduled hit through DamageMonoliths breaks it.
         f->View(1, 0).megaMonolith = true;
         InChain(f, 0, 0);
         f->DamageNeighbours(0);
       },
       [](FieldRig& f) {
         EXPECT_EQ(f->View(1, 0).monolithHits, 1);
         EXPECT_TRUE(f.hud.awards.empty());
       }},
      {"a black chip beside the chain becomes a plain chip of its skin and stays",
       {"aBa", "aaa"},
       [](FieldRig& f) {
         InChain(f, 0, 0);
         f->DamageNeighbours(0);
       },
       [](FieldRig& f) {
         EXPECT_FALSE(f->Content(1, 0).blackChip);
         EXPECT_TRUE(f->View(1, 0).occupied);
         EXPECT_EQ(f->Content(1, 0).kind, 0);
         EXPECT_EQ(f.view.Count("load 1 0 element element_0_0"), 1);
         EXPECT_EQ(f.hud.awards, (std::vector<std::string>{"score 5 46 at 154 81"}));
       }},
      {"a cell waiting for a trigger is not damaged by a chain beside it",
       {"aBM", "aaa"},
       [](FieldRig& f) {
         // Without this flag the black chip would turn plain and pay 46, as in the case above;
         // both chain cells touch it.
         f->Content(1, 0).triggerPending = true;
         f->Content(2, 0).triggerPending = true;
         InChain(f, 0, 0);
         InChain(f, 1, 1);
         f->DamageNeighbours(0);
       },
       [](FieldRig& f) {
         EXPECT_TRUE(f->Content(1, 0).blackChip);
         EXPECT_EQ(f->View(2, 0).monolithHits, 1);
         EXPECT_TRUE(f.hud.awards.empty());
       }},
      {"a chain cell already resolved touches nothing",
       {"aMa", "aaa"},
       [](FieldRig& f) {
         InChain(f, 0, 0);
         // This has to follow InChain, which sets the flag to false.
         f->View(0, 0).removalSettled = true;
         f->DamageNeighbours(0);
       },
       [](FieldRig& f) { EXPECT_EQ(f->View(1, 0).monolithHits, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.picture);
    c.act(field);
    c.check(field);
  }
}

TEST(FieldHits, AMonolithEntryNotYetDueKeepsTheDamagePendingUntilAFrameFindsNone) {
  FieldRig field;
  Start(field, {"M", "a"});
  _G_GAMEFIELD::CellView& v = field->View(0, 0);
  // One step from the end: the next hit takes the count to -1. The hit is scheduled in entry 4 for
  // clock 50, and the first call at 20 must leave it alone.
  v.monolithHits = 0;
  v.monolithHitsPending = 1;
  field->Content(0, 0).removalTimes[4] = 50;
  field->monolithDamagePending = true;
  field->chainClock = 20;
  field->DamageMonoliths();
  EXPECT_EQ(v.monolithHits, 0) << "not due yet";
  EXPECT_TRUE(field->monolithDamagePending);
  EXPECT_FALSE(field->monolithRecount);

  // A clock equal to the entry's time is already due. Applying the entry sets its time to -1, so
  // it cannot strike again in a later frame.
  field->chainClock = 50;
  field->DamageMonoliths();
  EXPECT_EQ(v.monolithHits, -1);
  EXPECT_EQ(field->Content(0, 0).removalTimes[4], -1);
  EXPECT_EQ(field.hud.awards, (std::vector<std::string>{"score 5 58 at 100 50"}));
  EXPECT_TRUE(field->monolithDamagePending) << "the entry applied still counted in its frame";

  // Nothing is left to find now, so this call drops the pending flag and asks for the recount.
  field->DamageMonoliths();
  EXPECT_FALSE(field->monolithDamagePending);
  EXPECT_TRUE(field->monolithRecount);
}

TEST(FieldHits, AMegaMonolithLosesItsShellAndAStepToOneScheduledHit) {
  FieldRig field;
  Start(field, {"M", "a"});
  _G_GAMEFIELD::CellView& v = field->View(0, 0);
  v.monolithHits = 1;
  v.megaMonolith = true;
  v.monolithHitsPending = 1;
  // Time 0 is due without moving the clock. The one hit pays for the shell first, 31 * 2, and then
  // for the step, 29 * 2.
  field->Content(0, 0).removalTimes[0] = 0;
  field->DamageMonoliths();
  EXPECT_FALSE(v.megaMonolith);
  EXPECT_EQ(v.monolithHits, 0);
  EXPECT_EQ(field.hud.awards,
            (std::vector<std::string>{"score 5 62 at 100 50", "score 5 58 at 100 50"}));
  EXPECT_EQ(field.view.Count("sound g_megamonolith_destroy"), 1);
}

TEST(FieldHits, ScoresAreReadAtEachUse) {
  FieldRig field;
  Start(field, {"X"});
  field->View(0, 0).lockCount = 2;
  // A later entry is used because the chain's own entry pays no lock score.
  field->Content(0, 0).removalTimes[1] = 10;
  field->HitLock(0, 0, 1);
  field.hud.interfaceValues["score_lock"] = 100;
  field->HitLock(0, 0, 1);
  EXPECT_EQ(field.hud.awards,
            (std::vector<std::string>{"score 5 26 at 100 50", "score 5 200 at 100 50"}));
  field.hud.interfaceValues.erase("score_lock");
  // The two hits before have used up both locks, so one is put back for the third to act on.
  field->View(0, 0).lockCount = 1;
  field->HitLock(0, 0, 1);
  EXPECT_EQ(field.hud.awards.back(), "score 5 0 at 100 50") << "a missing value reads 0";
}

}  // namespace
}  // namespace tolvarin
