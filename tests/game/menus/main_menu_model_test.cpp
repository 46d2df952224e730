// The main menu's rules without its nodes: the hidden click sequence, the play button's choice,
// the castle tip's steps over time, the idle watch and the spark clock.
#include "game/menus/main_menu_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/profile/player_profile.h"
#include "tests/support/shell_test.h"

namespace tolvarin::main_menu {
namespace {

using O = ClickSequenceOutcome;

// AdvanceClickSequence takes the step by reference and writes the next one back, so a case checks
// both the outcome and the step left behind. A wrong click does not count as a new first click
// either: at step 1 a click in the first place ends at 0, not at 1.
TEST(MainMenuClickSequence, EachReleaseAdvancesCompletesOrRestartsTheSequence) {
  struct Case {
    int step;
    bool in1, in2, in3;
    O outcome;
    int next;
  };
  const std::vector<Case> cases = {
      {0, true, false, false, O::kAdvanced, 1},
      {1, false, true, false, O::kAdvanced, 2},
      {2, false, false, true, O::kCompleted, 0},
      // The wrong place for the step restarts, and the click goes on to the menu.
      {0, false, true, false, O::kRestarted, 0},
      {0, false, false, true, O::kRestarted, 0},
      {1, true, false, false, O::kRestarted, 0},
      {1, false, false, true, O::kRestarted, 0},
      {2, true, false, false, O::kRestarted, 0},
      {2, false, true, false, O::kRestarted, 0},
      {1, false, false, false, O::kRestarted, 0},
      {2, false, false, false, O::kRestarted, 0},
      // Places that overlap: the step decides which one counts.
      {0, true, true, true, O::kAdvanced, 1},
      {1, true, true, true, O::kAdvanced, 2},
      {2, true, true, true, O::kCompleted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << " in " << c.in1 << c.in2 << c.in3);
    // A local copy, since the call changes the step and the case is const.
    int step = c.step;
    EXPECT_EQ(AdvanceClickSequence(step, c.in1, c.in2, c.in3), c.outcome);
    EXPECT_EQ(step, c.next);
  }
}

// The two flags give four combinations. With both set the won game decides, so the final comes up
// with is_game_ending alone.
TEST(MainMenuPlay, AWonGameAsksForANewLapBeforeTheDueFinalAndTheMap) {
  struct Case {
    bool win, ending;
    PlayChoice choice;
  };
  for (const Case& c :
       {Case{true, false, PlayChoice::kNewLap}, Case{true, true, PlayChoice::kNewLap},
        Case{false, true, PlayChoice::kFinalComics}, Case{false, false, PlayChoice::kMap}}) {
    PlayerProfile profile;
    profile.is_game_win = c.win;
    profile.is_game_ending = c.ending;
    EXPECT_EQ(ChoosePlay(profile), c.choice) << c.win << c.ending;
  }
}

TEST(MainMenuIdle, OnlyTwoPixelsOrMoreOnEitherAxisCountAsMovement) {
  struct Case {
    float dx, dy;
    bool moved;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, -1, false}, Case{1, 1, false},
                        Case{1.9f, -1.9f, false}, Case{2, 0, true}, Case{0, -2, true},
                        Case{-2.5f, 0.5f, true}, Case{300, 200, true}}) {
    // The axes are compared one by one: (1.9, -1.9) is about 2.7 pixels away in a straight line
    // and still counts as rest, while (-2.5, 0.5) moves by its x alone.
    EXPECT_EQ(IsMouseMovement(500.0f, 400.0f, 500.0f + c.dx, 400.0f + c.dy), c.moved)
        << c.dx << ", " << c.dy;
  }
}

TEST(MainMenuIdle, AJitterOfOnePixelKeepsCountingAndAMoveStartsAgain) {
  MainMenuState s;
  s.idleTime = 100;
  s.lastMouseX = 300.0f;
  s.lastMouseY = 300.0f;
  // A hand that trembles by a pixel, frame by frame, is still at rest.
  const float jitter[] = {301, 300, 301, 300, 301, 300};
  for (const float x : jitter) EXPECT_FALSE(UpdateIdle(s, x, 300.0f, 16));
  EXPECT_EQ(s.idleMs, 96);
  EXPECT_TRUE(UpdateIdle(s, 301.0f, 300.0f, 16)) << "112 ms of rest";
  EXPECT_EQ(s.idleMs, 0) << "the count starts anew";

  // Five frames bring the count to 80 ms. The moving frame then sets it to 0 without adding its
  // own 16 ms: six more frames give 96, and the seventh, at 112, passes 100.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(UpdateIdle(s, 301.0f, 300.0f, 16));
  EXPECT_FALSE(UpdateIdle(s, 303.0f, 300.0f, 16)) << "a real move";
  EXPECT_EQ(s.idleMs, 0);
  EXPECT_EQ(s.lastMouseX, 303.0f);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(UpdateIdle(s, 303.0f, 300.0f, 16));
  EXPECT_TRUE(UpdateIdle(s, 303.0f, 300.0f, 16));
}

TEST(MainMenuIdle, WithoutARestTimeTheMenuNeverSwitches) {
  MainMenuState s;
  // A rest time of 0 turns the switch off. Taken as a limit, it would be passed as soon as the
  // mouse rested for a frame.
  s.idleTime = 0;
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(UpdateIdle(s, 10.0f, 10.0f, 16));
}

TEST(MainMenuSparks, TheFirstCascadeComesAfterTwoSecondsThenAfterARandomWait) {
  MainMenuState s;
  s.sparkTimeMin = 3000;
  s.sparkTimeMax = 3001;  // one value: no draw
  int frames = 0;
  while (!UpdateSparkClock(s, 16)) ++frames;
  EXPECT_EQ(frames, 125) << "the 126th frame passes 2000 ms";
  EXPECT_EQ(s.sparkWaitMs, 3000);
  EXPECT_EQ(s.sparkElapsedMs, 0);
  frames = 0;
  while (!UpdateSparkClock(s, 16)) ++frames;
  // The clock went back to 0 without carrying over the 16 ms by which 2016 passed 2000. So 187
  // frames give 2992 ms and the 188th, at 3008, passes the wait of 3000.
  EXPECT_EQ(frames, 187);
}

class MainMenuCastleTipTest : public tolvarin_test::ShellTest {};

TEST_F(MainMenuCastleTipTest, TheTipAppearsAfterASecondWaitsTwoForAClickAndGoesInHalfASecond) {
  MainMenuState s;
  ClickCastleTip(s);
  EXPECT_EQ(s.castleTipStep, 0) << "no tip, no click";
  StartCastleTip(s);
  EXPECT_TRUE(s.castleTipShown);

  std::vector<CastleTipEvent> events;
  int ms = 0;
  // Takes a point in time, not a length: ms runs on between calls, so run(3000) after run(1010)
  // adds 1990 ms. One update follows each frame of 10 ms, and kNone is left out of the events.
  const auto run = [&](int until_ms) {
    while (ms < until_ms) {
      Frame(10);
      ms += 10;
      const CastleTipEvent e = UpdateCastleTip(s);
      if (e != CastleTipEvent::kNone) events.push_back(e);
    }
  };
  run(1000);
  EXPECT_EQ(s.castleTipStep, 0);
  EXPECT_TRUE(events.empty());
  run(1010);
  EXPECT_EQ(s.castleTipStep, 1);
  EXPECT_EQ(events, std::vector<CastleTipEvent>{CastleTipEvent::kAppear});

  // A click while it comes into view does nothing.
  ClickCastleTip(s);
  EXPECT_EQ(s.castleTipStep, 1);
  run(3000);
  EXPECT_EQ(s.castleTipStep, 1);
  // The tip came at 1010 ms, so its two seconds end at 3010, between the check at 3000 and this
  // one.
  run(3020);
  EXPECT_EQ(s.castleTipStep, 2);
  // It waits for the click as long as it takes.
  run(10000);
  EXPECT_EQ(s.castleTipStep, 2);
  EXPECT_EQ(events.size(), 1u);

  // The click just sets step 3. kDisappear comes from the next update, which moves on to step 4 at
  // 10010 ms; the half second therefore ends at 10510, between the last two checks of
  // castleTipShown.
  ClickCastleTip(s);
  EXPECT_EQ(s.castleTipStep, 3);
  run(10010);
  EXPECT_EQ(s.castleTipStep, 4);
  EXPECT_EQ(events.back(), CastleTipEvent::kDisappear);
  run(10500);
  EXPECT_TRUE(s.castleTipShown);
  run(10520);
  EXPECT_FALSE(s.castleTipShown);
  EXPECT_EQ(events,
            (std::vector<CastleTipEvent>{CastleTipEvent::kAppear, CastleTipEvent::kDisappear,
                                         CastleTipEvent::kHidden}));
  run(11000);
  EXPECT_EQ(events.size(), 3u) << "nothing more once hidden";
}

}  // namespace
}  // namespace tolvarin::main_menu
