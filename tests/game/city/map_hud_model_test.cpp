// The map HUD's rules without the engine: the gold counter, the controls a reel's filter lets
// through, the blocked play button and its reels, the idle switch, the trophy wait, the mini-game
// countdown and the music, all through a port that writes down what the rules make it do.
#include "game/city/map_hud_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace tolvarin::map_hud {
namespace {

// Commands are written down as text in call order, so a test can compare a whole frame's sequence.
// The two queries, PointerIn and SlotHovered, answer from fields the test sets and leave no event;
// an empty list therefore means that the rules commanded nothing.
class FakePort final : public HudPort {
 public:
  // Areas are independent here: listing kInterface does not put the pointer in kPlay or
  // kInterfaceNoBuy as well.
  bool PointerIn(Area area) const override { return inside.count(area) > 0; }
  void ProcessButton(Button b) override { Add(std::string("button ") + Name(b)); }
  // Ids are written as numbers. In the tests below 13 leads to the trophies, 14 to the main menu
  // and 15 to the crash puzzle, while 48 and 49 belong to the developer keys. Renumbering
  // TransitionId breaks these strings.
  void StartTransition(TransitionId id) override {
    Add("transition " + std::to_string(static_cast<int>(id)));
  }
  void HidePanels() override { Add("hide panels"); }
  // The panel is not written down, so tests can count slides but not tell which panel moved.
  void HidePanel(Panel) override { Add("hide panel"); }
  void EnableMap(bool on) override { Add(on ? "map on" : "map off"); }
  void StartReel(const std::string& name) override { Add("reel " + name); }
  void HintsInput() override { Add("hints"); }
  void OpenIdleView() override { Add("idle view"); }
  void PlayMusic(const char* name) override { Add(std::string("music ") + name); }
  void PlayGoldSound(bool down) override { Add(down ? "gold dec" : "gold inc"); }
  void RefreshGold() override { Add("refresh gold"); }
  void UpdateReminder() override { Add("reminder"); }
  bool SlotHovered() const override { return slotHovered; }

  // Matches the whole text: "reel " counts only a reel started with an empty name, not every reel.
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  bool Has(const std::string& event) const { return Count(event) > 0; }

  std::set<Area> inside;
  bool slotHovered = false;
  std::vector<std::string> events;

 private:
  // kBack leaves the switch and shares the final return, which also gives the function a result
  // for a value outside the enum.
  static const char* Name(Button b) {
    switch (b) {
      case Button::kMenu: return "menu";
      case Button::kView: return "view";
      case Button::kHelp: return "help";
      case Button::kPlay: return "play";
      case Button::kBack: break;
    }
    return "back";
  }
  void Add(const std::string& e) { events.push_back(e); }
};

// The steps a, b and c serve a small, a middle and a large gap, in that order. A stepMs of 0 makes
// every frame with a gap due for a step.
GoldCounter Counter(int stepMs, int a, int b, int c) {
  GoldCounter counter;
  SetGoldSteps(counter, stepMs, a, b, c);
  return counter;
}

TEST(MapHudGold, TheGapChoosesTheStep) {
  struct Case {
    int gold, draw;
    int expectedDraw;
  };
  // change_gold_num {7, 50, 400}: up to a gap of 3000 the first, above it the second, above 6000
  // the third; the same counting down.
  const std::vector<Case> cases = {
      {3000, 0, 7},         {3001, 0, 50},   {6000, 0, 50},    {6001, 0, 400},
      {0, 3000, 2993},      {0, 3001, 2951}, {0, 6001, 5601},  {-3001, 0, -50},
      {10000, 9999, 10000}, {1, 0, 1},       {100000, 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.draw) + " towards " + std::to_string(c.gold));
    // The interval of 0 gives exactly one step per call. From 3001 towards 0 the gap is above
    // 3000, so the step is 50 and draw becomes 2951. From 9999 towards 10000 the step of 7 is cut
    // to the 1 that is left.
    GoldCounter counter = Counter(0, 7, 50, 400);
    int draw = c.draw;
    const GoldFrame f = AdvanceGold(counter, c.gold, draw, 16);
    EXPECT_TRUE(f.stepped);
    EXPECT_EQ(draw, c.expectedDraw);
  }
}

TEST(MapHudGold, ALongFrameTakesOneStepAndTheRestWaitsForTheNextFrames) {
  GoldCounter counter = Counter(50, 10, 10, 10);
  int draw = 0;
  // 5000 ms hold 100 intervals of 50 ms, enough to reach 100 at once, yet draw moves by a single
  // step of 10.
  AdvanceGold(counter, 100, draw, 5000);
  EXPECT_EQ(draw, 10);
  // The long frame's time is still owed: one step a frame until it is used up.
  AdvanceGold(counter, 100, draw, 0);
  // The call before this added 0 ms, so its step can come only from time left over by the first
  // frame.
  EXPECT_EQ(draw, 20);
  AdvanceGold(counter, 100, draw, 0);
  EXPECT_EQ(draw, 30);
}

TEST(MapHudGold, ItArrivesExactlyAndNeverStepsPastTheGold) {
  for (const int gold : {5, -5}) {
    SCOPED_TRACE(gold);
    // The step of 10 is larger than the gap of 5 in both directions, so an uncut step would
    // overshoot and swing around the target.
    GoldCounter counter = Counter(0, 10, 10, 10);
    int draw = 0;
    GoldFrame f = AdvanceGold(counter, gold, draw, 16);
    EXPECT_EQ(draw, gold);
    EXPECT_TRUE(f.arrived);
    // Arrival belongs to the frame of the last step. A further frame at the target neither steps
    // nor sounds, so the caller gets no repeated events.
    f = AdvanceGold(counter, gold, draw, 16);
    EXPECT_EQ(draw, gold);
    EXPECT_FALSE(f.stepped);
    EXPECT_FALSE(f.soundPlayed);
  }
}

TEST(MapHudGold, ItStandsStillFor600MsAfterAHold) {
  GoldCounter counter = Counter(0, 10, 10, 10);
  HoldGold(counter);
  int draw = 0;
  // Six frames of 100 ms make exactly 600, which still holds. The single millisecond below makes
  // 601 and releases the first step together with its sound.
  for (int i = 0; i < 6; ++i) AdvanceGold(counter, 100, draw, 100);
  EXPECT_EQ(draw, 0) << "600 ms is not past the hold";
  const GoldFrame f = AdvanceGold(counter, 100, draw, 1);
  EXPECT_TRUE(f.soundPlayed);
  EXPECT_EQ(draw, 10);
}

TEST(MapHudGold, EachRunPlaysOneSoundOfItsDirection) {
  GoldCounter counter = Counter(20, 10, 10, 10);
  int draw = 0;
  int ups = 0, downs = 0, frames = 0;
  // Counts until draw meets the gold. The frame limit is shared by both runs and turns a counter
  // that never arrives into a failed test rather than an endless loop. Frames of 16 ms against an
  // interval of 20 leave some frames without a step, and such a pause must not start the sound
  // again.
  const auto run = [&](int gold) {
    for (; draw != gold && frames < 10000; ++frames) {
      const GoldFrame f = AdvanceGold(counter, gold, draw, 16);
      if (f.soundPlayed) (f.soundDown ? downs : ups)++;
    }
  };
  run(200);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 0);
  // From 200 down to 50 is a new run in the other direction, so it earns its own sound; the 15
  // steps of 10 share it.
  run(50);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(counter.counting);
}

TEST(MapHudGold, StepsThatTheDataLacksCountAsOneSoTheCounterStillArrives) {
  // A gap of 40 picks the first step, which is 0 here. Taken literally it would leave draw at 0
  // for good; counted as 1 it arrives after 40 of the 100 frames allowed.
  GoldCounter counter = Counter(0, 0, 0, -3);
  int draw = 0;
  for (int i = 0; i < 100 && draw != 40; ++i) AdvanceGold(counter, 40, draw, 16);
  EXPECT_EQ(draw, 40);
}

TEST(MapHudGold, TheGapOfExtremeGoldDoesNotOverflow) {
  GoldCounter counter = Counter(0, 1, 2, 1000);
  int draw = INT_MIN;
  // From INT_MIN to INT_MAX the gap is 4294967295 with a 32-bit int, more than an int holds, so it
  // has to be worked out in a wider type. A wrapped gap would be -1 and choose the wrong direction
  // or step.
  AdvanceGold(counter, INT_MAX, draw, 16);
  EXPECT_EQ(draw, INT_MIN + 1000);
  draw = INT_MAX - 3;
  AdvanceGold(counter, INT_MIN, draw, 16);
  EXPECT_EQ(draw, INT_MAX - 1003);
}

// One frame of input with nothing but the filter and the keys given.
struct FilterFrame {
  // Calls fill these fields by position, as in {c.filter, 0, false, true} for the chapter end
  // keys. A new field belongs at the end, or the existing calls change their meaning.
  std::string filter;
  int panelMode = 0;
  bool esc = false;
  bool chapterEnd = false;
  bool gameEnd = false;
};
// State and port are new on each call, so no hover, visit or idle time carries over from one
// combination to the next. A filter that is not empty also marks a reel as running, and the
// pointer is in no area.
std::vector<std::string> InputEvents(const FilterFrame& in) {
  HudState s;
  s.buttonFilter = in.filter;
  s.panelMode = in.panelMode;
  s.reelRunning = !in.filter.empty();
  InputFrame f;
  f.escReleased = in.esc;
  f.chapterEndKeys = in.chapterEnd;
  f.gameEndKeys = in.gameEnd;
  FakePort port;
  RunInput(s, f, port);
  return port.events;
}

TEST(MapHudInput, TheFilterLetsThroughOnlyItsOwnControl) {
  struct Case {
    const char* filter;
    std::set<std::string> controls;  // of menu, view, help, play, back
    // Esc goes with the menu button: it works without a filter and under "menu". The hints run
    // only when there is no filter.
    bool esc, hints;
  };
  const std::vector<Case> cases = {
      {"", {"menu", "view", "help", "play", "back"}, true, true},
      {"all", {}, false, false},
      {"menu", {"menu"}, true, false},
      {"play", {"play"}, false, false},
      {"help", {"help"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("filter \"") + c.filter + "\"");
    const std::vector<std::string> normal = InputEvents({c.filter});
    // Panel mode 1 is the shop. The back button is looked for there, the other four in mode 0.
    const std::vector<std::string> shop = InputEvents({c.filter, 1});
    for (const char* control : {"menu", "view", "help", "play"}) {
      const bool ran = std::count(normal.begin(), normal.end(), std::string("button ") + control);
      EXPECT_EQ(ran, c.controls.count(control) > 0) << control;
    }
    EXPECT_EQ(std::count(shop.begin(), shop.end(), "button back") > 0,
              c.controls.count("back") > 0);
    EXPECT_EQ(std::count(normal.begin(), normal.end(), "hints") > 0, c.hints);

    const std::vector<std::string> esc = InputEvents({c.filter, 0, true});
    EXPECT_EQ(std::count(esc.begin(), esc.end(), "transition 14") > 0, c.esc);

    // The developer keys work under every filter.
    EXPECT_EQ(InputEvents({c.filter, 0, false, true}), std::vector<std::string>{"transition 48"});
    // Comparing the whole list also shows that the developer keys end the frame: with an empty
    // filter the buttons and hints would otherwise follow the transition.
    EXPECT_EQ(InputEvents({c.filter, 0, false, false, true}),
              std::vector<std::string>{"transition 49"});
  }
}

TEST(MapHudInput, EscSlidesThePanelsOutAndLeavesForTheMenuBeforeAnyButton) {
  // The filter is empty, so buttons and hints would show up here if the input went on after the
  // transition. The panels have to be told to leave before it starts.
  EXPECT_EQ(InputEvents({"", 0, true}), (std::vector<std::string>{"hide panels", "transition 14"}));
}

TEST(MapHudInput, NothingRunsWhileTheHudIsHeld) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; each one sets a
    // single cause, so every cause is shown to hold the HUD by itself.
    const char* what;
    void (*hold)(HudState&, InputFrame&);
  };
  const std::vector<Case> cases = {
      {"a transition", [](HudState&, InputFrame& f) { f.transitionRunning = true; }},
      {"a window over the HUD", [](HudState& s, InputFrame&) { s.suspended = true; }},
      {"the countdown", [](HudState& s, InputFrame&) { s.minigameTimer.Start(100); }},
      {"the trophy wait", [](HudState& s, InputFrame&) { s.trophyWait = true; }},
      {"the shop closing", [](HudState& s, InputFrame&) { s.shopClosing = true; }},
      {"a purchase", [](HudState& s, InputFrame&) { s.buying = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HudState s;
    // Starts true to show that a held frame clears it; a value left from an earlier frame would
    // report the play button as live while nothing is handled.
    s.playLive = true;
    InputFrame f;
    // Developer keys, Esc and a pointer over the HUD are all offered at once, so an empty event
    // list shows that the hold is checked before any of them.
    f.chapterEndKeys = true;
    f.escReleased = true;
    c.hold(s, f);
    FakePort port;
    port.inside = {Area::kInterface};
    RunInput(s, f, port);
    EXPECT_TRUE(port.events.empty());
    EXPECT_FALSE(s.playLive);
  }
}

TEST(MapHudInput, TheMapSwitchesOffOverTheHudUsingTheAreaWithoutTheBuyStripWhileItIsWithheld) {
  struct Case {
    bool withheld;
    Area pointer;
    bool mapOff;
  };
  // The port reports one area at a time, so the second and fourth cases show that the area not in
  // use is ignored rather than merged with the other.
  const std::vector<Case> cases = {
      {false, Area::kInterface, true},
      {false, Area::kInterfaceNoBuy, false},
      {true, Area::kInterfaceNoBuy, true},
      {true, Area::kInterface, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withheld);
    HudState s;
    s.buyWithheld = c.withheld;
    FakePort port;
    port.inside = {c.pointer};
    RunInput(s, InputFrame(), port);
    EXPECT_EQ(port.Has("map off"), c.mapOff);
    // The flag remembers who switched the map off. Without it, leaving the HUD could enable a map
    // that something else had disabled.
    EXPECT_EQ(s.hoverDisabledMap, c.mapOff);
    // Off again: the map comes back once, and only when this HUD switched it off.
    port.inside.clear();
    port.events.clear();
    RunInput(s, InputFrame(), port);
    EXPECT_EQ(port.Count("map on"), c.mapOff ? 1 : 0);
  }
  // While a reel runs the HUD leaves the map's switch alone.
  HudState s;
  s.reelRunning = true;
  s.buttonFilter = "all";
  FakePort port;
  port.inside = {Area::kInterface};
  RunInput(s, InputFrame(), port);
  EXPECT_FALSE(port.Has("map off"));
}

TEST(MapHudPlay, AnExtraLevelIsBlockedOnlyWhileTheGoldCoversTheBuildingsItStillNeeds) {
  struct Case {
    const char* levelType;
    std::int64_t gold, sum;
    int missing;
    bool blocked;
  };
  const std::vector<Case> cases = {
      {"level_basic", 5000, 100, 1, false}, {"level_final", 5000, 100, 1, false},
      {"level_extra", 99, 100, 1, false},   {"level_extra", 100, 100, 1, true},
      {"level_extra", 5000, 900, 3, true},  {"level_extra", 0, 0, 0, false},
      {"level_extra", 5000, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.levelType) + " gold " + std::to_string(c.gold) + " sum " +
                 std::to_string(c.sum) + " missing " + std::to_string(c.missing));
    // All three conditions must hold: an extra level, something missing, and gold of at least the
    // sum. Gold 99 against 100 leaves the button open and 100 blocks it. With nothing missing, 0
    // gold does cover a sum of 0, and the count of 0 is what keeps play open.
    EXPECT_EQ(IsPlayBlocked(c.levelType, c.gold, c.sum, c.missing), c.blocked);
  }
}

TEST(MapHudPlay, PointingAtTheBlockedButtonStartsTheReelOfTheFirstUnbuiltSlotOncePerVisit) {
  struct Case {
    // The reel's number is one more than the index of the first false. In {true, true, false,
    // true} that is index 2, so reel 3, although the fourth slot is built.
    std::array<bool, kSlots> built;
    const char* reel;  // nullptr: all four stand, no reel
  };
  const std::vector<Case> cases = {
      {{{false, false, false, false}}, "button_play_forb_1"},
      {{{true, false, false, false}}, "button_play_forb_2"},
      {{{true, true, false, true}}, "button_play_forb_3"},
      {{{true, true, true, false}}, "button_play_forb_4"},
      {{{true, true, true, true}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reel ? c.reel : "no reel");
    HudState s;
    s.playBlocked = true;
    s.slotBuilt = c.built;
    FakePort port;
    port.inside = {Area::kPlay};
    RunInput(s, InputFrame(), port);
    const std::string reel = c.reel ? std::string("reel ") + c.reel : std::string();
    const int per_visit = c.reel ? 1 : 0;
    EXPECT_EQ(port.Count(reel), per_visit);
    // Without a reel the text searched for above is empty and matches no event. This line catches
    // a reel started with an empty name.
    EXPECT_EQ(port.Count("reel "), 0);
    // The frame's input ends there, and the greyed button takes nothing.
    EXPECT_FALSE(port.Has("hints"));
    EXPECT_FALSE(port.Has("button play"));
    EXPECT_FALSE(s.playLive);

    // The fake port starts no real reel and reelRunning stays false, so it is the remembered visit
    // that prevents a second start here.
    RunInput(s, InputFrame(), port);
    EXPECT_EQ(port.Count(reel), per_visit) << "still the same visit";
    EXPECT_TRUE(port.Has("hints"));
    // A frame with the pointer outside is needed to end the visit; without it the next pointing
    // would count as the same one.
    port.inside.clear();
    RunInput(s, InputFrame(), port);
    port.inside = {Area::kPlay};
    RunInput(s, InputFrame(), port);
    EXPECT_EQ(port.Count(reel), 2 * per_visit) << "a new visit";
    EXPECT_FALSE(port.Has("button play"));
  }
}

TEST(MapHudPlay, TheOpenButtonTakesThePointerAndMarksTheInputLive) {
  HudState s;
  FakePort port;
  // The pointer is in no area, and still the button is processed: the rules hand it over in every
  // open frame instead of waiting for a hover.
  RunInput(s, InputFrame(), port);
  EXPECT_TRUE(port.Has("button play"));
  EXPECT_TRUE(s.playLive);
  // Pointing at the play button is pointing at the reminder's target.
  port.inside = {Area::kPlay};
  RunInput(s, InputFrame(), port);
  EXPECT_TRUE(s.targetHovered);
  // The reminder now points at a building slot, so the play button is no longer its target.
  s.reminderOnSlot = true;
  RunInput(s, InputFrame(), port);
  EXPECT_FALSE(s.targetHovered);
}

TEST(MapHudIdle, OnlyAMoveOfMoreThanOnePixelCountsAsMovement) {
  struct Case {
    float dx, dy;
    bool moved;
  };
  // A move of 1.9 on both axes is about 2.7 px long and still counts as rest, while 2 on one axis
  // counts as movement. The axes are therefore judged separately, not by distance.
  const std::vector<Case> cases = {
      {0, 0, false}, {1, 0, false}, {1, 1, false},    {1.9f, -1.9f, false},
      {2, 0, true},  {0, -2, true}, {-2.5f, 0, true}, {-1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    EXPECT_EQ(PointerMoved(100, 100, 100 + c.dx, 100 + c.dy), c.moved);
  }
}

TEST(MapHudIdle, ARestLongerThanIdleTimeOpensTheViewButNotWhileTheHudIsBusy) {
  // Returns the number of switches since the port was made, not just those of this call. Each
  // frame is 500 ms and the pointer stays at its default place.
  const auto rest = [](HudState& s, FakePort& port, int frames) {
    InputFrame f;
    f.frameMs = 500;
    for (int i = 0; i < frames; ++i) RunInput(s, f, port);
    return port.Count("idle view");
  };
  HudState s;
  s.idleTime = 1000;
  FakePort port;
  EXPECT_EQ(rest(s, port, 2), 0) << "1000 ms is not longer than idle_time";
  EXPECT_EQ(rest(s, port, 1), 1);
  // Opening the view uses up the rest. If the time stayed above the limit, the next frame would
  // ask for the view again.
  EXPECT_EQ(s.idleMs, 0);

  // A move of 2 px starts the rest over; a 1 px jitter does not.
  HudState t;
  t.idleTime = 1000;
  FakePort q;
  InputFrame f;
  f.frameMs = 500;
  RunInput(t, f, q);
  RunInput(t, f, q);
  f.mouseX = 2;
  RunInput(t, f, q);
  // The frame that sees the move starts from 0 and does not add its own 500 ms.
  EXPECT_EQ(t.idleMs, 0);
  // From 2 to 3 is 1 px, so the rest goes on: 500, 1000 and 1500 ms after the three frames, and
  // the last passes the limit. Had the jitter reset it, the count would stand at 1000 and no view
  // would open.
  f.mouseX = 3;
  RunInput(t, f, q);
  RunInput(t, f, q);
  RunInput(t, f, q);
  EXPECT_EQ(q.Count("idle view"), 1);

  // An idle time the data lacks never switches.
  HudState none;
  FakePort n;
  EXPECT_EQ(rest(none, n, 10), 0);

  struct Busy {
    const char* what;
    void (*set)(HudState&, FakePort&);
  };
  const std::vector<Busy> busy = {
      {"a hovered slot", [](HudState&, FakePort& p) { p.slotHovered = true; }},
      {"a reel", [](HudState& h, FakePort&) { h.reelRunning = true; }},
      {"the shop", [](HudState& h, FakePort&) { h.panelMode = 1; }},
  };
  for (const Busy& b : busy) {
    SCOPED_TRACE(b.what);
    HudState h;
    h.idleTime = 1000;
    FakePort p;
    b.set(h, p);
    // Ten frames are 5000 ms, five times the limit, so a rest that was merely delayed would show
    // up too.
    EXPECT_EQ(rest(h, p, 10), 0);
  }
}

UpdateFrame Frame(int ms) {
  UpdateFrame f;
  f.frameMs = ms;
  return f;
}

TEST(MapHudTrophies, NewTrophiesLeadToTheTrophiesScreenAfterASecondWithTheInputHeld) {
  HudState s;
  FakePort port;
  UpdateFrame f = Frame(100);
  f.newTrophies = true;
  int draw = 0;
  // This frame arms the wait without counting its own 100 ms. The ten frames of the loop bring it
  // to exactly 1000, and the one after them passes it.
  RunUpdate(s, f, draw, port);
  EXPECT_TRUE(s.trophyWait);
  // With no filter and no hold this frame would process the menu button.
  RunInput(s, InputFrame(), port);
  EXPECT_FALSE(port.Has("button menu"));
  for (int i = 0; i < 10; ++i) RunUpdate(s, f, draw, port);
  EXPECT_FALSE(port.Has("transition 13")) << "1000 ms is not past the wait";
  RunUpdate(s, f, draw, port);
  EXPECT_EQ(port.Count("transition 13"), 1);
  EXPECT_FALSE(s.trophyWait);
}

TEST(MapHudTrophies, AReelStartedDuringTheWaitGetsItsClickAndTheWaitComesBackAfterIt) {
  HudState s;
  FakePort port;
  UpdateFrame f = Frame(100);
  f.newTrophies = true;
  int draw = 0;
  RunUpdate(s, f, draw, port);
  ASSERT_TRUE(s.trophyWait);
  // A reel takes the HUD and waits for the menu button.
  s.reelRunning = true;
  s.buttonFilter = "menu";
  // The wait has to give way here. It holds all input, so a reel that waits for a click on the
  // menu button would never receive it and the two would block each other.
  RunUpdate(s, f, draw, port);
  EXPECT_FALSE(s.trophyWait);
  RunInput(s, InputFrame(), port);
  EXPECT_TRUE(port.Has("button menu"));
  // The reel ends: the wait is armed afresh and runs its whole second.
  s.reelRunning = false;
  s.buttonFilter.clear();
  // newTrophies is still set, so the first of these frames arms the wait again and the other ten
  // add up to 1000 ms. The twelfth frame leaves for the trophies.
  for (int i = 0; i < 11; ++i) RunUpdate(s, f, draw, port);
  EXPECT_FALSE(port.Has("transition 13"));
  RunUpdate(s, f, draw, port);
  EXPECT_TRUE(port.Has("transition 13"));

  // A window over the HUD drops the wait the same way.
  HudState t;
  FakePort q;
  RunUpdate(t, f, draw, q);
  t.suspended = true;
  RunUpdate(t, f, draw, q);
  EXPECT_FALSE(t.trophyWait);
}

TEST(MapHudCountdown, ARunningCountdownHoldsTheRestOfTheFrameAndEndsInTheCrashPuzzle) {
  HudState s;
  s.minigameDelay = 300;
  // The second argument asks for the short delay and the third says whether a mini-game is
  // pending. Here one is pending and takes the full 300 ms of minigameDelay.
  StartMinigameTimer(s, false, true);
  FakePort port;
  UpdateFrame f = Frame(100);
  f.crashRunning = true;
  f.newTrophies = true;
  f.gold = 500;
  int draw = 0;
  // Three frames make 300 ms, which is not past the delay. A disaster, new trophies and 500 gold
  // all ask for a reaction meanwhile, so silence shows that the countdown comes first.
  for (int i = 0; i < 3; ++i) RunUpdate(s, f, draw, port);
  // No music, no trophy wait, no gold while it runs.
  EXPECT_TRUE(port.events.empty());
  EXPECT_FALSE(s.danger);
  EXPECT_EQ(draw, 0);
  RunInput(s, InputFrame(), port);
  EXPECT_TRUE(port.events.empty());
  RunUpdate(s, f, draw, port);
  // The frame that ends the countdown does nothing else either: no music or gold event stands
  // beside the transition.
  EXPECT_EQ(port.events, std::vector<std::string>{"transition 15"});

  // Immediate: 10 ms; without a pending mini-game nothing starts.
  HudState t;
  StartMinigameTimer(t, true, true);
  EXPECT_EQ(t.minigameTimer.duration, kMinigameSoonMs);
  HudState u;
  StartMinigameTimer(u, true, false);
  EXPECT_FALSE(u.minigameTimer.IsRunning());
}

TEST(MapHudMusic, TheMusicChangesOnlyWhenTheDangerChanges) {
  HudState s;
  FakePort port;
  UpdateFrame f = Frame(16);
  int draw = 0;
  // The state starts without danger, so these frames match it and start no music. The first entry
  // in the list below comes from the change to danger.
  for (int i = 0; i < 5; ++i) RunUpdate(s, f, draw, port);
  f.crashRunning = true;
  for (int i = 0; i < 5; ++i) RunUpdate(s, f, draw, port);
  f.crashRunning = false;
  for (int i = 0; i < 5; ++i) RunUpdate(s, f, draw, port);
  EXPECT_EQ(port.events, (std::vector<std::string>{"music music_map_danger", "music music_map"}));
  // During the countdown the flag follows but the music stays.
  HudState t;
  t.minigameTimer.Start(1000);
  FakePort q;
  // The flag has to keep up during the countdown because other rules read the danger state, even
  // while no music may start.
  SetMusic(t, true, q);
  EXPECT_TRUE(t.danger);
  EXPECT_TRUE(q.events.empty());
}

TEST(MapHudUpdate, TheGoldCounterTellsTheScreenOfItsSoundItsStepsAndItsArrival) {
  HudState s;
  SetGoldSteps(s.gold, 0, 50, 50, 50);
  FakePort port;
  UpdateFrame f = Frame(16);
  f.gold = 100;
  int draw = 0;
  // The first frame plays the sound and steps to 50, the second steps to 100 and tells the
  // reminder. The remaining three are at the target and add nothing.
  for (int i = 0; i < 5; ++i) RunUpdate(s, f, draw, port);
  EXPECT_EQ(draw, 100);
  EXPECT_EQ(port.events,
            (std::vector<std::string>{"gold inc", "refresh gold", "refresh gold", "reminder"}));
}

TEST(MapHudUpdate, AfterTheLastBuildingTheBuyStripIsWithheldTwoSecondsLater) {
  HudState s;
  s.finalBuyAllowed = true;
  s.finalBuyTimer.Start(kFinalBuyMs);
  FakePort port;
  int draw = 0;
  // 2000 ms is exactly the time and not yet past it; the first of the 1 ms frames below passes it.
  // The other four check that the slide is not started again.
  RunUpdate(s, Frame(2000), draw, port);
  EXPECT_FALSE(s.buyWithheld);
  for (int i = 0; i < 5; ++i) RunUpdate(s, Frame(1), draw, port);
  EXPECT_TRUE(s.buyWithheld);
  EXPECT_EQ(port.Count("hide panel"), 1) << "one slide out: restarted each frame it never arrives";
}

}  // namespace
}  // namespace tolvarin::map_hud
