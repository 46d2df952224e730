// Knock-outs and debris: what each burst puts into the effect pool and plays, the monolith sound
// limit, the black chip's change and the knocked-out chip's flight.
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

// The list of asked ranges is cleared along with the calls, because building the level may draw
// random numbers too and the tests count the draws of a single burst.
void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field.view.calls.clear();
  field.random.asked.clear();
}

TEST(FieldKnockout, EachBurstScattersItsDebrisThenSounds) {
  struct Case {
    const char* what;
    std::function<void(_G_GAMEFIELD&)> burst;
    // For BurstMonolith this value also picks the look: 0 gives 27 pieces and a centre effect, 1
    // and 2 give 36 pieces without one, and -1 must give no debris, centre or sound at all.
    int monolith;  // the cell's monolithHits
    const char* debris;
    int count;
    // The highest number a piece's name can end in. With the draw forced to the top, every piece
    // must carry it, so a stone's 40 pieces are all oskolok_kam_6 with motion 10.
    int variants;
    const char* centre;  // "" for none
    const char* sound;   // "" for none
  };
  const Case cases[] = {
      {"stone", [](_G_GAMEFIELD& f) { f.BurstStone(0, 0); }, -1, "oskolok_kam_", 40, 6, "",
       "g_stone_destroy"},
      {"lock", [](_G_GAMEFIELD& f) { f.BurstLock(0, 0); }, -1, "oskolok_zam_", 20, 6, "",
       "g_lock_destroy"},
      {"monolith of size 0", [](_G_GAMEFIELD& f) { f.BurstMonolith(0, 0); }, 0, "oskolok_mono_0_",
       27, 13, "g_monolith_expl", "g_monolith_1_destroy"},
      {"monolith of size 1", [](_G_GAMEFIELD& f) { f.BurstMonolith(0, 0); }, 1, "oskolok_mono_1_",
       36, 8, "", "g_monolith_2_destroy"},
      {"monolith of size 2", [](_G_GAMEFIELD& f) { f.BurstMonolith(0, 0); }, 2, "oskolok_mono_2_",
       36, 8, "", "g_monolith_2_destroy"},
      {"no monolith", [](_G_GAMEFIELD& f) { f.BurstMonolith(0, 0); }, -1, "oskolok_", 0, 1, "", ""},
      {"mega monolith", [](_G_GAMEFIELD& f) { f.BurstMegaMonolith(0, 0); }, 0, "oskolok_megamono_",
       27, 17, "g_monolith_expl", "g_megamonolith_destroy"},
      {"black chip", [](_G_GAMEFIELD& f) { f.BurstBlackChip(0, 0); }, -1, "oskolok_ch_f_", 60, 14,
       "g_blackchip_dis", "g_black_chip_destroy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, {"a"});
    field->View(0, 0).monolithHits = c.monolith;
    field.random.fallback = 1000;  // the highest variant and motion
    c.burst(*field);
    EXPECT_EQ(field.view.Count(std::string("pool 0 ") + c.debris), c.count);
    const std::string last =
        std::string("pool 0 ") + c.debris + std::to_string(c.variants) + " g_debris_lock_10";
    EXPECT_EQ(field.view.Count(last), c.count);
    // Each piece draws twice, once for its variant and once for its motion from 0 to 10, so a
    // stone's 40 pieces ask for 80 ranges. This catches a burst that draws once and reuses the
    // result for all its pieces.
    int ranges = 0;
    for (const auto& [a, b] : field.random.asked)
      ranges += (a == 0 && b == c.variants) || (a == 0 && b == 10);
    EXPECT_EQ(ranges, c.variants > 1 ? 2 * c.count : c.count);
    // With an empty centre the text ends in two spaces, which no real effect name can match, so
    // the same line also serves the bursts without a centre.
    EXPECT_EQ(field.view.Count(std::string("pool 0 ") + c.centre + " "), *c.centre ? 1 : 0);
    EXPECT_EQ(field.view.Count("sound"), *c.sound ? 1 : 0);
    if (*c.sound) {
      EXPECT_EQ(field.view.calls.back(), std::string("sound ") + c.sound) << "the sound comes last";
    }
  }
}

TEST(FieldKnockout, AtMostThreeMonolithSoundsBetweenResetsUnlessScheduledOrByAHero) {
  struct Case {
    const char* what;
    bool scheduled;
    bool hero;
    int sounds;
  };
  const Case cases[] = {
      {"a chain's own damage", false, false, 3},
      {"scheduled removals", true, false, 4},
      {"during a hero power", false, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, {"aaaa"});
    // The limit is counted on the field and not per cell, so it has to start from 0 for the four
    // bursts to be compared: the fourth is silent in the first case and heard in the other two.
    field->monolithSoundCount = 0;
    field->heroPowerRunning = c.hero;
    for (int column = 0; column < 4; ++column) {
      // Alternates between sizes 0 and 1, which have different sounds. The count takes both by
      // their common beginning, so the two sizes are shown to share one limit.
      field->View(column, 0).monolithHits = column % 2;
      // A used first entry is what marks the cell as a scheduled removal; left at its free value,
      // the burst counts as the chain's own damage.
      if (c.scheduled) field->Content(column, 0).removalTimes[0] = 150;
      field->BurstMonolith(column, 0);
    }
    EXPECT_EQ(field.view.Count("sound g_monolith_"), c.sounds);
  }
}

TEST(FieldKnockout, ABlackChipShowsItsChangeUnlessQuietOrWithoutASkin) {
  struct Case {
    const char* what;
    int skin;
    bool quiet;
    bool shown;
  };
  const Case cases[] = {
      {"a chip turning black", 3, false, true},
      {"a black chip of the level file", 3, true, true},
      {"skin 15", 15, false, false},
      {"no skin", -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, {"a"});
    field->Content(0, 0).skin = c.skin;
    field->Content(0, 0).blackChip = true;
    field->ShowBlackChip(0, 0, c.quiet);
    // The flag was raised just before the call, so for skin 15 and for no skin ShowBlackChip has
    // to take it back, not merely skip the drawing.
    EXPECT_EQ(field->Content(0, 0).blackChip, c.shown);
    const std::string skin = std::to_string(c.skin);
    EXPECT_EQ(field.view.Count("load 0 0 element element_bl_0_" + skin), c.shown ? 1 : 0);
    EXPECT_EQ(field.view.Count("fx 0 0 element ch_f_poyavlenie"), c.shown ? 1 : 0);
    // Quiet drops only the burst around the chip and the sound. The black node and its appearing
    // effect are still expected, since a black chip from the level file has to be drawn as well.
    const bool loud = c.shown && !c.quiet;
    EXPECT_EQ(field.view.Count("pool 0 ch_f_poyavl_rom_" + skin + " ch_f_poyavlenie_rom"),
              loud ? 1 : 0);
    EXPECT_EQ(field.view.Count("sound g_black_chip_app"), loud ? 1 : 0);
  }
}

TEST(FieldKnockout, AChipBesideABombIsThrownAwayOnceThenDropsOff) {
  FieldRig field;
  Start(field, {"a"});
  field->View(0, 0).scatterPending = true;
  // Direction 4 is down and to the left, hence the d_l in the effect's name. The first call uses
  // up the pending scatter, so the second takes the free fall, with the 5 given by the random
  // fallback.
  field->View(0, 0).scatterDirection = 4;
  field.random.fallback = 5;
  field->KnockOutChip(0, 0);
  field->KnockOutChip(0, 0);
  // The whole list is compared, not just counted, so both the order and the absence of any further
  // effect are checked.
  EXPECT_EQ(field.view.calls,
            (std::vector<std::string>{"pool 0 element_fly_0_0 razlet_el_ot_bombi_d_l",
                                      "pool 0 element_fly_0_0 padenie_free_el_5"}));
  field.view.calls.clear();
  field->Content(0, 0).skin = -1;
  field->KnockOutChip(0, 0);
  EXPECT_TRUE(field.view.calls.empty()) << "no skin, nothing flies";
}

}  // namespace
}  // namespace tolvarin
