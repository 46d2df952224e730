// The field appearing in waves, vanishing, hidden and shown, and the boreas target preview.
#include <gtest/gtest.h>

#include "tests/game/field/field_test_support.h"

namespace tolvarin_test {
namespace {

// Starts a small field from a letter picture with chosen wave origins and time per step, then
// drives the appearance, disappearance, hide, show and target preview by hand. StartAppear only
// gives each cell its step and time; UpdateAppearance plays the cells whose time has come and
// returns true while it still runs. RunFrames repeats that and adds up the time, so tests can
// compare the whole length of a run with the step times. Effects are checked through the lines the
// view recorded, which the constructor clears once the level has started.
struct AppearRig : FieldRig {
  explicit AppearRig(const std::vector<std::string>& rows, std::vector<std::pair<int, int>> origins,
                     int tileTime = 100) {
    hud.appearance.tileTimeMs = tileTime;
    hud.appearance.origins = std::move(origins);
    EXPECT_TRUE(field->StartLevel(Picture(rows)));
    view.calls.clear();
  }
  // Frames of frameMs until nothing runs; the milliseconds they took.
  int RunFrames(int frameMs) {
    int ms = 0;
    for (int i = 0; i < 10000 && field->UpdateAppearance(frameMs); ++i) ms += frameMs;
    return ms;
  }
};

TEST(FieldAppear, WavesSpreadThroughExistingCellsOnly) {
  // (1, 0) is a hole, so the wave to (2, 0) goes round through the lower row: (0, 1), (1, 1), (2,
  // 1), then up. That is four steps at 100 ms, hence 400.
  AppearRig rig({"o.o", "ooo"}, {{0, 0}});
  rig->StartAppear();
  const struct {
    int column, row, time;
  } cases[] = {{0, 0, 0}, {0, 1, 100}, {1, 1, 200}, {2, 1, 300}, {2, 0, 400}};
  for (const auto& k : cases)
    EXPECT_EQ(rig->View(k.column, k.row).appearTime, k.time) << k.column << " " << k.row;
}

TEST(FieldAppear, WithoutOriginsTheFieldComesInTwoLateWaves) {
  AppearRig rig({"ooo"}, {});
  rig->StartAppear();
  EXPECT_EQ(rig->View(0, 0).appearStep, 18);
  EXPECT_EQ(rig->View(1, 0).appearStep, 17);
  EXPECT_EQ(rig->View(2, 0).appearStep, 18);
  // The time is the step times the tile time: 17 * 100.
  EXPECT_EQ(rig->View(1, 0).appearTime, 1700);
}

TEST(FieldAppear, OriginsOutsideTheGridAreSkipped) {
  // Columns run from 0 to 15, so -1 and 16 both fall outside. Only (1, 0) starts a wave, and (0,
  // 0) follows one step later.
  AppearRig rig({"oo"}, {{-1, 0}, {16, 3}, {1, 0}});
  rig->StartAppear();
  EXPECT_EQ(rig->View(1, 0).appearStep, 0);
  EXPECT_EQ(rig->View(0, 0).appearStep, 1);
}

TEST(FieldAppear, AnIsolatedCellComesWithTheLastWave) {
  AppearRig rig({"oo.o"}, {{0, 0}});
  rig->StartAppear();
  // The hole at (2, 0) cuts (3, 0) off from the origin. The last wave that spreads is step 1 at
  // (1, 0), so the isolated cell shares it instead of adding a later one.
  EXPECT_EQ(rig->View(3, 0).appearStep, 1);
  EXPECT_EQ(rig->View(3, 0).appearTime, 100);
  EXPECT_LT(rig.RunFrames(10), 200);
  EXPECT_TRUE(rig->View(3, 0).appeared);
  EXPECT_TRUE(rig->fieldShown);
}

TEST(FieldAppear, OriginPlaysInTheFirstFrameAndTheRestOnTime) {
  AppearRig rig({"oo"}, {{0, 0}});
  // Set by hand, so that the check after the run proves the end of the appearance clears it.
  rig->blinksStopped = true;
  rig->StartAppear();
  EXPECT_TRUE(rig->UpdateAppearance(10));
  EXPECT_TRUE(rig->View(0, 0).appeared);
  EXPECT_FALSE(rig->View(1, 0).appeared);
  EXPECT_EQ(rig.view.Count("fx 0 0 tile Poyavlenie"), 1);
  EXPECT_EQ(rig.view.Count("fx 0 0 element Poyavlenie"), 1);
  // Nine more frames bring the clock to 100 ms, exactly the time of step 1.
  for (int i = 0; i < 9; ++i) rig->UpdateAppearance(10);
  EXPECT_TRUE(rig->View(1, 0).appeared);
  EXPECT_FALSE(rig->appearRunning);
  EXPECT_TRUE(rig->fieldShown);
  EXPECT_FALSE(rig->blinksStopped);
  EXPECT_FALSE(rig->UpdateAppearance(10)) << "the rest of the update has the frame again";
}

TEST(FieldAppear, DisappearanceRunsAtTwiceTheFrameTime) {
  AppearRig rig({"ooooooooooo"}, {{0, 0}});
  rig->StartAppear();
  // Eleven cells in a row make the last step 10, due at 10 * 100 ms.
  EXPECT_EQ(rig.RunFrames(10), 1000);
  rig->Disappear(10);
  EXPECT_TRUE(rig->disappearStarted);
  EXPECT_FALSE(rig->fieldShown);
  // Disappear already uses up a first frame of 10 ms, which RunFrames can't see.
  const int ms = 10 + rig.RunFrames(10);
  EXPECT_NEAR(ms, 500, 10);
  EXPECT_EQ(rig.view.Count("fx 10 0 tile Poyavl_LevelFailed"), 1);
  EXPECT_FALSE(rig->View(10, 0).disappeared) << "cleared once every cell has gone";
}

TEST(FieldAppear, HideThenShowKeepsTheAppearanceAndSkipsTheChain) {
  AppearRig rig({"oo"}, {{0, 0}});
  rig->StartAppear();
  rig.RunFrames(10);
  // Hide must drop this mark, and Show must not bring back the selected effect with the cell.
  rig->View(1, 0).inChain = true;
  const int step = rig->View(1, 0).appearStep, time = rig->View(1, 0).appearTime;
  rig.view.calls.clear();
  rig->Hide();
  rig->Show();
  EXPECT_EQ(rig->View(1, 0).appearStep, step);
  EXPECT_EQ(rig->View(1, 0).appearTime, time);
  EXPECT_TRUE(rig->View(1, 0).appeared);
  EXPECT_FALSE(rig->View(1, 0).inChain);
  EXPECT_EQ(rig.view.Count("fx 1 0 selected"), 0);
  for (const char* node : {"tile", "element"})
    for (const char* fx : {"Poyavl_Hide", "Poyavl_Show"})
      EXPECT_EQ(rig.view.Count(std::string("fx 1 0 ") + node + " " + fx), 1) << node << fx;
  EXPECT_TRUE(rig->fieldShown);
}

TEST(FieldAppear, BoreasPreviewMarksTheNearestChipsOfTheCentresKind) {
  // Each pair is the strike count and the chips expected to be marked: a count of 1 still marks
  // two.
  for (const auto& k : {std::make_pair(5, 5), std::make_pair(1, 2)}) {
    AppearRig rig({"aaaaaaaaaa", "bbbbbbbbbb"}, {{0, 0}});
    rig->strikeCount = k.first;
    rig->ShakeFromHero(0, 0);
    int marked = 0;
    // Counts over the whole grid, so a mark on a chip of the other kind in row 1 would show up in
    // the total.
    for (int column = 0; column < 16; ++column)
      for (int row = 0; row < 11; ++row) marked += rig->Content(column, row).heroTarget ? 1 : 0;
    EXPECT_EQ(marked, k.second) << "strike count " << k.first;
    for (int column = 0; column < k.second; ++column)
      EXPECT_TRUE(rig->Content(column, 0).heroTarget) << column;
  }
}

TEST(FieldAppear, ASecondPreviewPutsTheMarkedChipsBack) {
  AppearRig rig({"aab"}, {{0, 0}});
  rig->strikeCount = 2;
  rig->ShakeFromHero(0, 0);
  rig.view.calls.clear();
  // The new centre is the only b, so the marks on both a chips have to go, each with one nofx,
  // before (2, 0) is marked.
  rig->ShakeFromHero(2, 0);
  EXPECT_EQ(rig.view.Count("fx 0 0 element nofx"), 1);
  EXPECT_EQ(rig.view.Count("fx 1 0 element nofx"), 1);
  EXPECT_FALSE(rig->Content(0, 0).heroTarget);
  EXPECT_TRUE(rig->Content(2, 0).heroTarget);
}

}  // namespace
}  // namespace tolvarin_test
