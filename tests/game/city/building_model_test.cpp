// One building's rules without nodes: the look codes, the click gate, the hover text's clock and
// side, and the construction phase's two timers.
#include "game/city/building_model.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvarin::city_map {
namespace {

TEST(BuildLookCode, EachCodePushesItsWayOrNotAtAll) {
  const struct {
    int code;
    DrawCall call;
    int row;
    bool noEffect;
  } cases[] = {
      {0, DrawCall::kBottom, 0, false},     {1, DrawCall::kByY, 0, false},
      {2, DrawCall::kTop, 0, false},        {1000, DrawCall::kAtRow, 0, false},
      {1420, DrawCall::kAtRow, 420, false}, {10001, DrawCall::kByY, 0, true},
      {11300, DrawCall::kAtRow, 300, true}, {3, DrawCall::kNone, 0, false},
      {999, DrawCall::kNone, 0, false},     {-1, DrawCall::kNone, 0, false},
      {20000, DrawCall::kNone, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A code of 10000 or more sets noEffect, and what is left after taking off 10000 is read like
    // a plain code: 11300 leaves 1300, which is row 300. From 1000 upwards the row is the part
    // above 1000. For 20000 the rest is 10000, which is no valid code, so nothing is drawn
    // although noEffect is set.
    const LookCode look = DecodeLookCode(c.code);
    EXPECT_EQ(look.call, c.call);
    EXPECT_EQ(look.row, c.row);
    EXPECT_EQ(look.noEffect, c.noEffect);
  }
}

// Every tutorial step locks every building but the guide's, whatever the click; outside them a
// click counts only on a zone (an automatic one needs the building to have one).
TEST(BuildClickGate, TutorialStepsAndMissedZonesLockAllButTheGuidesHouse) {
  const char* const tutorial[] = {"ch_01_level_01", "ch_01_level_01_2", "ch_01_level_01_3",
                                  "ch_01_level_02", "build_house1"};
  const struct {
    const char* savePoint;
    const char* building;
    bool automatic;
    int zoneCount;
    int hitZone;
    bool accepted;
    int zone;
  } cases[] = {
      // savePoint          building          auto  zones hit  accepted zone
      {"ch_01_level_03", "build_well", false, 3, 2, true, 2},
      {"ch_01_level_03", "build_well", false, 3, -1, false, 0},
      {"ch_01_level_03", "build_well", true, 3, -1, true, 0},
      {"ch_01_level_03", "build_well", true, 0, -1, false, 0},
      {"ch_01_level_03", "build_edip", false, 3, -1, true, 0},
      {"ch_01_level_03", "build_edip", true, 0, -1, true, 0},
      {"ch_01_level_03", "any_object_that_no_click", false, 3, 1, false, 1},
      {"ch_01_level_03", "any_object_that_no_click", true, 3, -1, false, 0},
      {"", "build_well", false, 1, 0, true, 0},
      {"default", "build_well", false, 1, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.savePoint) + " " + c.building + (c.automatic ? " auto" : "") +
                 " hit " + std::to_string(c.hitZone));
    // The building goes before the save point here, the other way round from the table's columns.
    // Both are strings, so swapping them would still compile.
    const ClickVerdict v =
        ClickGate({c.building, c.savePoint, c.automatic, c.zoneCount, c.hitZone}, ClickBlocks());
    EXPECT_EQ(v.accepted, c.accepted);
    // A refused click can still carry a zone, as the object that takes no clicks does with zone 1,
    // so accepted has to be read before zone.
    EXPECT_EQ(v.zone, c.zone);
  }
  for (const char* step : tutorial) {
    for (const bool automatic : {false, true}) {
      for (const int hit : {-1, 1}) {
        SCOPED_TRACE(std::string(step) + (automatic ? " auto" : " manual") + " hit " +
                     std::to_string(hit));
        EXPECT_FALSE(ClickGate({"build_well", step, automatic, 3, hit}, ClickBlocks()).accepted);
        const ClickVerdict edip = ClickGate({"build_edip", step, automatic, 3, hit}, ClickBlocks());
        EXPECT_TRUE(edip.accepted);
        // The guide's house is accepted without a hit zone and then falls back to zone 0. An
        // automatic click uses zone 0 even when a zone was hit.
        EXPECT_EQ(edip.zone, automatic || hit < 0 ? 0 : hit);
      }
    }
  }
}

TEST(BuildClickGate, BlockedClicksOrABlockedZoneLockAllButTheGuidesHouse) {
  ClickBlocks noClicks;
  noClicks.clicksAllowed = false;
  ClickBlocks zoneTwo;
  zoneTwo.zoneAllowed[2] = false;
  EXPECT_FALSE(ClickGate({"build_well", "", false, 3, 1}, noClicks).accepted);
  EXPECT_TRUE(ClickGate({"build_edip", "", false, 3, 1}, noClicks).accepted);
  // Blocking one zone refuses clicks on that zone alone; the last check shows zone 1 of the same
  // building still open.
  EXPECT_FALSE(ClickGate({"build_well", "", false, 3, 2}, zoneTwo).accepted);
  EXPECT_TRUE(ClickGate({"build_well", "", false, 3, 1}, zoneTwo).accepted);
}

TEST(BuildHover, TheTextStartsAfterMoreThan500MsOnTheSideThePointerWasIn) {
  const struct {
    int ms;
    float x;
    int shown;  // the side shown, -1 for none
  } cases[] = {{500, 100, -1}, {501, 100, 0}, {501, 511, 0}, {501, 512, 1}, {501, 1023, 1}};
  // The wait has to be more than 500 ms, so 500 shows nothing and 501 does. The screen is split at
  // half of 1024: x 511 belongs to side 0 and 512 to side 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ms << " ms at x " << c.x);
    HoverState hover;
    // Two frames, so that the time sums over the rest.
    EXPECT_EQ(StepHover(hover, true, c.x, 1024, 250).showSide, -1);
    const HoverChange change = StepHover(hover, true, c.x, 1024, c.ms - 250);
    EXPECT_EQ(change.showSide, c.shown);
    EXPECT_EQ(hover.textVisible, c.shown >= 0);
  }
}

TEST(BuildHover, TheSideStaysAndTheTextIsDrawn250MsAfterTheFadeOut) {
  HoverState hover;
  StepHover(hover, true, 700, 1024, 501);
  EXPECT_EQ(hover.side, 1);
  // The text is already up, so no new show is reported although the pointer is now in the other
  // half. A changing side would leave the fade-out aimed at a text that was never shown.
  EXPECT_EQ(StepHover(hover, true, 20, 1024, 100).showSide, -1);
  EXPECT_EQ(hover.side, 1) << "the side is chosen once";
  const HoverChange leave = StepHover(hover, false, 20, 1024, 100);
  // The hide is reported in the frame the pointer leaves, while textVisible stays set so that the
  // fade can still be seen.
  EXPECT_EQ(leave.hideSide, 1);
  EXPECT_TRUE(hover.textVisible);
  // The 100 ms of the leaving frame count too: 100 + 150 makes 250, which is not yet past the
  // limit, and one more millisecond is.
  StepHover(hover, false, 20, 1024, 150);  // 250 ms of tail
  EXPECT_TRUE(hover.textVisible);
  StepHover(hover, false, 20, 1024, 1);
  EXPECT_FALSE(hover.textVisible);
}

TEST(BuildHover, LeavingBeforeTheTextShowedFadesNothingAndStartsAfresh) {
  HoverState hover;
  StepHover(hover, true, 20, 1024, 400);
  const HoverChange leave = StepHover(hover, false, 20, 1024, 10);
  // No text was shown, so there is no side to fade out and no tail to wait for.
  EXPECT_EQ(leave.hideSide, -1);
  EXPECT_FALSE(hover.textVisible);
  // Had the first 400 ms been kept, this step would bring the count to 800 and show the text.
  // Starting from zero it is 400, and the next step makes it 501.
  EXPECT_EQ(StepHover(hover, true, 20, 1024, 400).showSide, -1) << "the count starts again";
  EXPECT_EQ(StepHover(hover, true, 20, 1024, 101).showSide, 0);
}

TEST(BuildConstruction, TheSecondEffectComesAfter4000MsAndThePhaseEndsAfter5500Ms) {
  ConstructionState c;
  StartConstructionClock(c);
  int second = 0, ended = 0;
  // The loop runs on past the end of the phase, and each variable keeps the last time its event
  // was reported, so a repeated report would move the value and fail the checks.
  for (int ms = 10; ms <= 6000; ms += 10) {
    const ConstructionStep step = StepConstruction(c, 10);
    if (step.secondEffect) second = ms;
    if (step.ended) ended = ms;
  }
  // In steps of 10 ms the count stands at exactly 4000 before it passes the limit, so the event
  // falls in the step after, at 4010. The end comes at 5510 for the same reason.
  EXPECT_EQ(second, 4010);
  EXPECT_EQ(ended, 5510);
  EXPECT_FALSE(c.constructing);
  EXPECT_FALSE(StepConstruction(c, 10).ended) << "a phase ends once";
}

TEST(BuildChapterFinal, TheSavePointNamesTheChapterWithALeadingZero) {
  EXPECT_EQ(ChapterFinalSavePoint(1), "ch_01_level_final");
  EXPECT_EQ(ChapterFinalSavePoint(8), "ch_08_level_final");
}

}  // namespace
}  // namespace tolvarin::city_map
