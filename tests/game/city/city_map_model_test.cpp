// The city map's rules without the engine: the clocks of the ambient sounds, the river and the
// wind, the deferred save point, the buildings' ambient events and their picker, the split of a
// builds_done list, the general status and the short names, all through fake ports.
#include "game/city/city_map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tolvarin::city_map {
namespace {

// RandomBelow's contract over a script: each draw takes the next value; a range of one value
// takes none.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {}) : draws_(std::move(draws)) {}
  int Below(int a, int b) override {
    if (b - a < 2) return a;
    // An exhausted script fails the test and hands back the lower bound, so the run goes on
    // without reading past the vector's end.
    if (next_ == draws_.size()) {
      ADD_FAILURE() << "no draw left for [" << a << ", " << b << ")";
      return a;
    }
    const int v = draws_[next_++];
    EXPECT_GE(v, a);
    EXPECT_LT(v, b);
    return v;
  }
  // Tests compare this with the script's length, as a draw that was never asked for would
  // otherwise go unnoticed.
  size_t Used() const { return next_; }

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

// The same contract over a fixed-seed generator, for the picker's long runs.
class SeededRandom final : public RandomSource {
 public:
  int Below(int a, int b) override {
    if (b - a < 2) return a;
    return a + static_cast<int>(gen_() % static_cast<unsigned>(b - a));
  }

 private:
  // The standard fixes the output of std::mt19937 for a seed, so each run makes the same picks and
  // the counted bounds below cannot fail now and then.
  std::mt19937 gen_{5};
};

// The world and the sounds write what the rules make them do into one list, so the order shows.
class FakeWorld final : public MapWorld {
 public:
  explicit FakeWorld(std::vector<std::string>* events) : events_(events) {}
  bool IsBuilt(const std::string& build) const override { return built.count(build) > 0; }
  // Through UpdateClocks only a disaster can make this map busy: the clicked event is always off
  // and the HUD's flags are at their defaults. The other reasons are tested on
  // AmbientEventsAllowed directly.
  bool IsClickEventRunning() const override { return false; }
  bool IsCrashRunning() const override { return crashRunning; }
  HudFlags Hud() const override { return HudFlags(); }
  int Chapter() const override { return chapter; }
  int LevelCommon() const override { return levelCommon; }
  Range ReadRange(const char* key) const override {
    const auto it = ranges.find(key);
    // A key without a range fails the test by name instead of throwing as at() would; the default
    // Range is returned only to let the run go on.
    if (it == ranges.end()) ADD_FAILURE() << "range " << key << " read";
    return it == ranges.end() ? Range() : it->second;
  }
  void AutoClick(const char* build) override { events_->push_back(std::string("click ") + build); }
  void ApplySavePoint(const std::string& name) override { events_->push_back("apply " + name); }

  std::set<std::string> built;
  bool crashRunning = false;
  int chapter = 1;
  int levelCommon = 5;
  std::map<std::string, Range> ranges;

 private:
  std::vector<std::string>* events_;
};

class FakeSound final : public MapSound {
 public:
  explicit FakeSound(std::vector<std::string>* events) : events_(events) {}
  void PlayAmbient(const std::string& name) override { events_->push_back("play " + name); }
  void StartLoop(Loop loop) override { events_->push_back("start " + Name(loop)); }
  // The word slowly tells the slow stop at a phase's end from the immediate one of CloseClocks.
  void StopLoop(Loop loop, bool slow) override {
    events_->push_back("stop " + Name(loop) + (slow ? " slowly" : ""));
  }

 private:
  static std::string Name(Loop loop) { return loop == Loop::kRiver ? "river" : "wind"; }
  std::vector<std::string>* events_;
};

// Gives each test one state and the fakes behind MapPorts. The fixture's random has an empty
// script, so any draw from a range of two or more values fails; tests that expect draws build
// their own source and, where UpdateClocks needs it, their own MapPorts.
class MapModelTest : public ::testing::Test {
 protected:
  // Ranges of one value: no draw, and each phase is its lower bound.
  MapModelTest() {
    world.ranges = {{"ambient_sound_river_play_time", {300, 301}},
                    {"ambient_sound_river_stop_time", {200, 201}},
                    {"ambient_sound_wind_play_time", {400, 401}},
                    {"ambient_sound_wind_stop_time", {500, 501}}};
  }
  // A start with no ambient sound and a building-event clock that never fires in a test's time.
  void StartQuiet() {
    // The river begins in a playing phase of 300 ms and the wind in a silent one of 500 ms, the
    // numbers behind the times expected below. Each range has one value because the fixture's
    // random cannot serve a draw.
    ClockSetup setup;
    setup.riverPlayTime = {300, 301};
    setup.windStopTime = {500, 501};
    setup.ambientEventTime = {1000000, 1000001};
    StartClocks(state, setup, random);
  }
  // Frames of ms until the clock reaches until_ms; each event is noted with its time.
  void RunUntil(int until_ms, int ms, MapPorts& p) {
    // now_ goes on between calls, so the second call of a test picks up where the first ended. The
    // last frame may pass until_ms when ms does not divide the time left.
    while (now_ < until_ms) {
      now_ += ms;
      const size_t before = events.size();
      UpdateClocks(state, ms, p);
      for (size_t i = before; i < events.size(); ++i)
        events[i] = std::to_string(now_) + " " + events[i];
    }
  }

  std::vector<std::string> events;
  ScriptedRandom random;
  FakeWorld world{&events};
  FakeSound sound{&events};
  MapPorts ports{random, world, sound};
  MapState state;

 private:
  int now_ = 0;
};

TEST_F(MapModelTest, TheClocksStartWithTheirDrawsInOrder) {
  ClockSetup setup;
  setup.ambientCount = 2;
  setup.ambient[0] = {"m_ambient_birds", 100, 200, 0, 0};
  setup.ambient[1] = {"m_ambient_sea", 300, 301, 0, 0};
  setup.riverPlayTime = {3000, 4000};
  setup.windStopTime = {5000, 6000};
  setup.ambientEventTime = {60000, 60001};
  // Leftovers of an earlier run, which StartClocks must wipe: the waiting save point and the last
  // picks with their slot.
  state.pendingSavePoint = true;
  state.lastAmbientEvents = {{4, 5, 6}};
  state.lastAmbientEventSlot = 2;
  // The birds' interval, then its elapsed time; the sea's one value draws nothing; the river, the
  // wind; the building-event interval of one value draws nothing either.
  ScriptedRandom draws({150, 120, 3500, 5500});
  StartClocks(state, setup, draws);
  EXPECT_EQ(draws.Used(), 4u);
  EXPECT_EQ(state.ambientCount, 2);
  EXPECT_EQ(state.ambient[0].name, "m_ambient_birds");
  // The elapsed time is a second draw from the sound's own range, so a sound can start well into
  // its interval: the birds at 120 of 150, the sea at 300 of 300.
  EXPECT_EQ(state.ambient[0].intervalMs, 150);
  EXPECT_EQ(state.ambient[0].elapsedMs, 120);
  EXPECT_EQ(state.ambient[1].intervalMs, 300);
  EXPECT_EQ(state.ambient[1].elapsedMs, 300);
  EXPECT_TRUE(state.riverPlaying);
  EXPECT_EQ(state.riverIntervalMs, 3500);
  EXPECT_EQ(state.riverElapsedMs, 0);
  EXPECT_FALSE(state.windPlaying);
  EXPECT_EQ(state.windIntervalMs, 5500);
  EXPECT_FALSE(state.pendingSavePoint);
  EXPECT_TRUE(state.ambientEventsOn);
  EXPECT_EQ(state.ambientEventIntervalMs, 60000);
  EXPECT_EQ(state.lastAmbientEvents, (std::array<int, 3>{{-1, -1, -1}}));
  EXPECT_EQ(state.lastAmbientEventSlot, 0);
}

TEST_F(MapModelTest, TheAmbientSoundCountIsClampedToTheTable) {
  // The table has room for 20 sounds. A count above that is cut and a negative one becomes 0, so
  // loops over ambientCount stay inside the array.
  const struct {
    int given, count;
  } cases[] = {{25, 20}, {21, 20}, {20, 20}, {1, 1}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    ClockSetup setup;
    setup.ambientCount = c.given;
    MapState s;
    SeededRandom seeded;
    StartClocks(s, setup, seeded);
    EXPECT_EQ(s.ambientCount, c.count) << c.given;
  }
}

TEST_F(MapModelTest, TheRiverAndTheWindAlternateAndReadEachPhaseWhenItBegins) {
  StartQuiet();
  // A phase changes once its time is past its length: the river's 300 are reached at 300 but
  // passed at 400, then its silent 200 are passed at 700, 300 ms later. The wind's silent 500 are
  // passed at 600.
  RunUntil(700, 100, ports);
  // The river counts as playing from the start: its first change only begins a silent phase.
  EXPECT_EQ(events, (std::vector<std::string>{"400 stop river slowly", "600 start wind",
                                              "700 start river"}));
  // A phase length changed in the data counts from the next phase that begins.
  world.ranges["ambient_sound_river_stop_time"] = {50, 51};
  // With 50 ms of silence the river, stopped at 1100, is back at 1200; the former 200 would have
  // held it until 1400. The wind, playing 400 ms since 600, stops in the same frame, after the
  // river.
  RunUntil(1200, 100, ports);
  EXPECT_EQ(events, (std::vector<std::string>{"400 stop river slowly", "600 start wind",
                                              "700 start river", "1100 stop river slowly",
                                              "1100 stop wind slowly", "1200 start river"}));
  EXPECT_EQ(random.Used(), 0u);
}

TEST_F(MapModelTest, AfterACloseTheRiverSoundsAtOnceAndTheWindWaitsASilentPhase) {
  StartQuiet();
  RunUntil(700, 100, ports);
  events.clear();
  // Closing stops both at once and sets up the next opening: the river's silent phase is entered
  // already full, 200 of 200, so the first millisecond passes it, while the wind's starts from 0.
  CloseClocks(state, ports);
  EXPECT_EQ(events, (std::vector<std::string>{"stop river", "stop wind"}));
  EXPECT_FALSE(state.riverPlaying);
  EXPECT_FALSE(state.windPlaying);
  EXPECT_EQ(state.riverIntervalMs, 200);
  EXPECT_EQ(state.riverElapsedMs, 200);
  EXPECT_EQ(state.windIntervalMs, 500);
  EXPECT_EQ(state.windElapsedMs, 0);
  events.clear();
  UpdateClocks(state, 1, ports);
  EXPECT_EQ(events, (std::vector<std::string>{"start river"}));
  events.clear();
  UpdateClocks(state, 250, ports);
  EXPECT_TRUE(events.empty()) << "251 ms of the wind's 500";
  UpdateClocks(state, 250, ports);
  EXPECT_EQ(events, (std::vector<std::string>{"stop river slowly", "start wind"}));
}

TEST_F(MapModelTest, AmbientSoundsPlayWhenDueUnlessHeld) {
  const struct {
    int chapter, levelCommon;
    bool crash;
    std::vector<std::string> played;
  } cases[] = {
      {0, 0, false, {"play m_ambient_birds"}},
      {0, 1, false, {"play m_ambient_birds"}},
      {0, 2, false, {"play m_ambient_voices_2", "play m_ambient_birds"}},
      {1, 0, false, {"play m_ambient_voices_2", "play m_ambient_birds"}},
      {3, 9, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chapter << " " << c.levelCommon << " " << c.crash);
    events.clear();
    state = MapState();
    StartQuiet();
    state.ambientCount = 2;
    // The numbers are the bounds 100 and 101, the interval 100 and the elapsed time 90, so one
    // frame of 20 ms makes both sounds due at 110.
    state.ambient[0] = {"m_ambient_voices_2", 100, 101, 100, 90};
    state.ambient[1] = {"m_ambient_birds", 100, 101, 100, 90};
    world.chapter = c.chapter;
    world.levelCommon = c.levelCommon;
    world.crashRunning = c.crash;
    UpdateClocks(state, 20, ports);
    EXPECT_EQ(events, c.played);
    // A held sound's time stands still; one that played starts its next interval.
    for (int i = 0; i < 2; ++i) {
      const bool played = std::find(c.played.begin(), c.played.end(),
                                    "play " + state.ambient[i].name) != c.played.end();
      EXPECT_EQ(state.ambient[i].elapsedMs, played ? 0 : 90) << state.ambient[i].name;
    }
  }
}

TEST_F(MapModelTest, OnlyTheThreeNumberedVoicesAreHeld) {
  // The match is on three whole names and not on a prefix: voices_4 and the bare name are free to
  // play.
  const std::pair<const char*, bool> names[] = {{"m_ambient_voices_1", true},
                                                {"m_ambient_voices_2", true},
                                                {"m_ambient_voices_3", true},
                                                {"m_ambient_voices_4", false},
                                                {"m_ambient_voices", false},
                                                {"m_ambient_birds", false},
                                                {"", false}};
  for (const auto& n : names) EXPECT_EQ(IsAmbientVoice(n.first), n.second) << n.first;
  // Held means chapter 0 and a common level below 2; a later chapter frees the voices even at
  // level 0.
  const struct {
    int chapter, levelCommon;
    bool held;
  } steps[] = {{0, 0, true}, {0, 1, true}, {0, 2, false}, {0, 7, false}, {1, 0, false}};
  for (const auto& s : steps)
    EXPECT_EQ(AreVoicesHeld(s.chapter, s.levelCommon), s.held) << s.chapter << " " << s.levelCommon;
}

TEST_F(MapModelTest, ADeferredSavePointFiresPastItsTimeAndEndsThatFrame) {
  StartQuiet();
  state.ambientCount = 1;
  state.ambient[0] = {"m_ambient_birds", 100000, 100001, 100000, 0};
  state.pendingSavePointName = "build_house1_2";
  state.pendingSavePointTimer.Start(15000);
  state.pendingSavePoint = true;
  // 937 frames of 16 ms stay just short; the next makes 15008, past the 15000.
  for (int i = 0; i < 937; ++i) UpdateClocks(state, 16, ports);  // 14992 ms
  EXPECT_TRUE(state.pendingSavePoint);
  events.clear();
  // Taken before the firing frame, to show that the save point ends the update: neither the
  // sound's nor the river's clock moves until the frame after.
  const int birds = state.ambient[0].elapsedMs;
  const int river = state.riverElapsedMs;
  UpdateClocks(state, 16, ports);
  EXPECT_FALSE(state.pendingSavePoint);
  EXPECT_EQ(events, (std::vector<std::string>{"apply build_house1_2"}));
  EXPECT_EQ(state.ambient[0].elapsedMs, birds);
  EXPECT_EQ(state.riverElapsedMs, river);
  UpdateClocks(state, 16, ports);
  EXPECT_EQ(state.ambient[0].elapsedMs, birds + 16);

  // A flag whose timer never ran fires on the next update.
  events.clear();
  // The name is still the one set above: firing clears the flag and leaves the name.
  state.pendingSavePointTimer = CountdownTimer();
  state.pendingSavePoint = true;
  UpdateClocks(state, 0, ports);
  EXPECT_EQ(events, (std::vector<std::string>{"apply build_house1_2"}));
}

TEST_F(MapModelTest, ABuildingPlaysItsAmbientEventPastTheIntervalAndNotWhileTheMapIsBusy) {
  StartQuiet();
  state.ambientEventMinMs = 100;
  state.ambientEventMaxMs = 200;
  state.ambientEventIntervalMs = 150;
  // Its own ports, since the fixture's random has no draws. With nothing built, 20 candidates
  // stand in the list and position 3 is build_hospital.
  ScriptedRandom draws({120, 3});
  MapPorts p{draws, world, sound};
  UpdateClocks(state, 150, p);
  EXPECT_TRUE(events.empty()) << "150 ms is not past 150";
  // The next interval is drawn first, then the position among the 20 candidates.
  UpdateClocks(state, 1, p);
  EXPECT_EQ(events, (std::vector<std::string>{"click build_hospital"}));
  EXPECT_EQ(draws.Used(), 2u);
  EXPECT_EQ(state.ambientEventIntervalMs, 120);
  EXPECT_EQ(state.ambientEventElapsedMs, 0);
  EXPECT_EQ(state.lastAmbientEvents[0], 3);
  EXPECT_EQ(state.lastAmbientEventSlot, 1);

  world.crashRunning = true;
  // 500 ms is well past the new interval of 120, but a disaster puts the clock back to 0 instead
  // of firing, so the wait begins anew afterwards.
  UpdateClocks(state, 500, p);
  EXPECT_FALSE(state.ambientEventsOn);
  EXPECT_EQ(state.ambientEventElapsedMs, 0);
}

TEST_F(MapModelTest, TheMapIsBusyForBuildingEventsWhileAnythingElsePlays) {
  const auto hud = [](bool open, bool reel, bool danger, int panelMode, bool buying) {
    HudFlags h;
    h.open = open;
    h.reelRunning = reel;
    h.danger = danger;
    h.panelMode = panelMode;
    h.buying = buying;
    return h;
  };
  // A clicked event, a disaster, a reel and the danger music block on their own, with the HUD
  // closed too. The shop, panel mode 1, and the buying flag count only while the HUD is open;
  // panel mode 2 does not block.
  const struct {
    const char* what;
    bool clickEvent, crash;
    HudFlags hud;
    bool allowed;
  } cases[] = {
      {"nothing", false, false, hud(true, false, false, 0, false), true},
      {"a clicked event", true, false, hud(false, false, false, 0, false), false},
      {"a disaster", false, true, hud(false, false, false, 0, false), false},
      {"a reel", false, false, hud(false, true, false, 0, false), false},
      {"the danger music", false, false, hud(false, false, true, 0, false), false},
      {"the shop", false, false, hud(true, false, false, 1, false), false},
      {"a building being raised", false, false, hud(true, false, false, 0, true), false},
      {"the shop flag with the HUD closed", false, false, hud(false, false, false, 1, true), true},
      {"another panel", false, false, hud(true, false, false, 2, false), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AmbientEventsAllowed(c.clickEvent, c.crash, c.hud), c.allowed) << c.what;
}

TEST_F(MapModelTest, TheAmbientEventCandidatesFollowWhichBuildingsStand) {
  std::array<const char*, kMaxAmbientEvents> list{};
  // Every optional one in its unlisted state: forum and wall in ruins, the other three standing.
  world.built = {"build_lighthouse", "build_mill", "build_pottery"};
  // Seventeen names remain without the optional five. The forum and the wall join when standing,
  // the lighthouse, the mill and the pottery while in ruins, which makes 22 at most. Positions
  // shift with them: build_academy is 5 here and 6 once the forum stands.
  EXPECT_EQ(ListAmbientEventBuilds(world, &list), 17);
  EXPECT_STREQ(list[5], "build_academy");
  EXPECT_STREQ(list[16], "build_parfenon");

  world.built = {"build_forum", "build_wall"};
  std::vector<std::string> names;
  const int n = ListAmbientEventBuilds(world, &list);
  for (int i = 0; i < n; ++i) names.push_back(list[i]);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "build_yard",    "build_sheep",      "build_paladium", "build_hospital",
                       "build_bridge",  "build_forum",      "build_academy",  "build_garden",
                       "build_sathene", "build_port",       "build_wall",     "build_stadium",
                       "build_wind",    "build_lighthouse", "build_mill",     "build_ztemple",
                       "build_theatre", "build_szeus",      "build_stable",   "build_philosofy",
                       "build_pottery", "build_parfenon"}));
}

TEST_F(MapModelTest, ThePickerDrawsAgainWhileItHitsTheLastThreeUpToTenDraws) {
  // The pick goes into the slot given and the slot moves on, modulo 3. In the second row 5 and 7
  // are among the last three, so 8 is taken on the third draw and written at slot 1. In the third
  // all ten draws repeat and the tenth, 1, is kept; the cap bounds the work when free positions
  // are few.
  const struct {
    const char* what;
    std::array<int, 3> last;
    int slot, count;
    std::vector<int> draws;
    int pick;
  } cases[] = {
      {"nothing picked yet", {{-1, -1, -1}}, 0, 17, {5}, 5},
      {"two repeats", {{5, 6, 7}}, 1, 17, {5, 7, 8}, 8},
      {"the tenth draw taken though it repeats",
       {{0, 1, 2}},
       2,
       4,
       {0, 1, 2, 0, 1, 2, 0, 1, 2, 1},
       1},
      {"the tenth draw the free one", {{0, 1, 2}}, 0, 4, {0, 1, 2, 0, 1, 2, 0, 1, 2, 3}, 3},
      {"one position: no draw", {{0, -1, -1}}, 1, 1, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MapState s;
    s.lastAmbientEvents = c.last;
    s.lastAmbientEventSlot = c.slot;
    ScriptedRandom draws(c.draws);
    EXPECT_EQ(PickAmbientEvent(s, c.count, draws), c.pick);
    EXPECT_EQ(draws.Used(), c.draws.size());
    EXPECT_EQ(s.lastAmbientEvents[c.slot], c.pick);
    EXPECT_EQ(s.lastAmbientEventSlot, (c.slot + 1) % 3);
  }
}

TEST_F(MapModelTest, TheAmbientEventPickerAvoidsTheLastThreePositions) {
  SeededRandom seeded;
  std::vector<int> picks;
  // With 17 positions ten repeats in a row have a chance of (3/17)^10, about 3 in 100 million, so
  // the forced tenth draw does not come into play here.
  for (int i = 0; i < 2000; ++i) {
    const int r = PickAmbientEvent(state, 17, seeded);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 17);
    for (int back = 1; back <= 3 && back <= static_cast<int>(picks.size()); ++back)
      ASSERT_NE(r, picks[picks.size() - back]) << "pick " << i;
    picks.push_back(r);
  }
  EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 17u);
  // The three last picks, newest written at the slot that then moves on.
  EXPECT_EQ(state.lastAmbientEventSlot, 2000 % 3);
  EXPECT_EQ(state.lastAmbientEvents[(2000 - 1) % 3], picks.back());

  // With four positions nearly every pick is the one left, but ten draws in a row may all hit the
  // last three; the tenth is taken then.
  int repeats = 0;
  // Each pick repeats with a chance of (3/4)^10, about 5.6 percent, or some 113 in 2000; the
  // bounds of 20 and 250 lie well to both sides.
  for (int i = 0; i < 2000; ++i) {
    const int r = PickAmbientEvent(state, 4, seeded);
    for (int back = 1; back <= 3; ++back)
      if (r == picks[picks.size() - back]) {
        ++repeats;
        break;
      }
    picks.push_back(r);
  }
  EXPECT_GT(repeats, 20);
  EXPECT_LT(repeats, 250);
  // One position: always it.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PickAmbientEvent(state, 1, seeded), 0);
}

TEST_F(MapModelTest, ABuildsDoneListIsSplitInOrderAndOnlyFourOfEachSideCount) {
  std::array<std::string, kBuildsDoneRoom> names;
  const char* const all[] = {"build_port",  "build_mill",  "build_well",  "build_wind",
                             "build_yard",  "build_road",  "build_forum", "build_wall",
                             "build_sheep", "build_garden"};
  for (int i = 0; i < kBuildsDoneRoom; ++i) names[i] = all[i];
  // listed is how many names of the array the row uses, total how long the whole list is; only the
  // former are split, the latter is kept as buildsDoneCount. In the last row the tenth name still
  // reaches the standing side though the missing side is full: each side has its own limit of
  // four.
  const struct {
    const char* what;
    int listed, total;
    std::set<std::string> built;
    std::vector<std::string> standing, missing;
  } cases[] = {
      {"empty", 0, 0, {}, {}, {}},
      {"six missing", 6, 6, {}, {}, {"build_port", "build_mill", "build_well", "build_wind"}},
      {"mixed",
       5,
       5,
       {"build_mill", "build_wind"},
       {"build_mill", "build_wind"},
       {"build_port", "build_well", "build_yard"}},
      {"a longer list counts whole but splits its first ten",
       10,
       14,
       {"build_garden"},
       {"build_garden"},
       {"build_port", "build_mill", "build_well", "build_wind"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.built = c.built;
    const BuildsDone b = SplitBuildsDone(names, c.listed, c.total, world);
    EXPECT_EQ(b.buildsDoneCount, c.total);
    EXPECT_EQ(b.standingCount, static_cast<int>(c.standing.size()));
    EXPECT_EQ(b.missingCount, static_cast<int>(c.missing.size()));
    for (size_t i = 0; i < c.standing.size(); ++i) EXPECT_EQ(b.standingBuilds[i], c.standing[i]);
    for (size_t i = 0; i < c.missing.size(); ++i) EXPECT_EQ(b.missingBuilds[i], c.missing[i]);
    for (int i = 0; i < c.listed; ++i) EXPECT_EQ(b.buildsDone[i], all[i]);
  }
}

TEST_F(MapModelTest, APerBadOfZeroOrMoreReplacesTheTablesPercent) {
  // Any negative perBad leaves the table's percent; 0 is a real value and means never bad.
  const struct {
    int table, perBad, percent;
  } cases[] = {{70, -1, 70}, {70, -5, 70}, {70, 0, 0}, {70, 30, 30}, {0, 100, 100}};
  for (const auto& c : cases) EXPECT_EQ(BadPercent(c.table, c.perBad), c.percent) << c.perBad;
}

TEST_F(MapModelTest, TheGeneralStatusIsDrawnBadOrGoodThenAboutABuildingOrTheKind) {
  // All counts differ and several scripted draws are the top of their range, 4 for 5 bad icons or
  // 7 for 8 good ones, so a draw made against a smaller count fails the range check.
  MapSettings settings;
  settings.generalStextBuildBadNum = 3;
  settings.generalIconBuildBadNum = 2;
  settings.generalStextBadNum = 4;
  settings.generalIconBadNum = 5;
  settings.generalStextBuildGoodNum = 6;
  settings.generalStextGoodNum = 7;
  settings.generalIconGoodNum = 8;
  BuildsDone some;
  some.missingBuilds[0] = "build_port";
  some.missingBuilds[1] = "build_mill";
  some.missingCount = 2;
  some.standingBuilds[0] = "build_well";
  some.standingCount = 1;
  const BuildsDone none;
  StatusChances chances;
  chances.badPercent = 50;
  chances.badBuildPercent = 30;
  chances.goodBuildPercent = 40;

  // Draws: bad (below 50), about a building (below 30 or 40), which building, the text's number,
  // the icon's number.
  const struct {
    const char* what;
    const BuildsDone& builds;
    std::vector<int> draws;
    bool good;
    const char* text;
    const char* icon;
  } cases[] = {
      {"bad about a missing building",
       some,
       {49, 29, 1, 2, 1},
       false,
       "general_build_mill_bad_3",
       "icon_build_mill_bad_2"},
      {"bad about the kind", some, {0, 30, 3, 4}, false, "general_fisher_bad_4", "icon_bad_5"},
      {"bad about a building but none missing",
       none,
       {0, 0, 0, 0},
       false,
       "general_fisher_bad_1",
       "icon_bad_1"},
      // One standing building: its position is not drawn.
      {"good about a standing building",
       some,
       {50, 39, 5, 7},
       true,
       "general_build_well_good_6",
       "icon_good_8"},
      {"good about the kind", some, {99, 40, 6, 0}, true, "general_fisher_good_7", "icon_good_1"},
      {"good about a building but none standing",
       none,
       {60, 0, 2, 3},
       true,
       "general_fisher_good_3",
       "icon_good_4"},
  };
  // The first row by its draws: 49 is below 50, so bad; 29 is below 30, so about a building; 1
  // picks build_mill of the two missing; 2 and 1 are printed one higher, as bad_3 and bad_2. With
  // an empty side the second draw is still made and the text falls back to the kind. The good icon
  // does not name the building.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRandom draws(c.draws);
    const GeneralStatus s = ChooseGeneralStatus(chances, c.builds, settings, "fisher", draws);
    EXPECT_EQ(draws.Used(), c.draws.size());
    EXPECT_EQ(s.good, c.good);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.icon, c.icon);
  }
}

TEST_F(MapModelTest, ShortNamesOfTheCitysBuildings) {
  // A short name exists for known buildings alone; the build_ prefix is not simply cut off, as
  // build_edip and build_tree1 give an empty string. Names keep their spelling, philosofy too.
  const std::pair<const char*, const char*> cases[] = {
      {"build_house1", "house1"},
      {"build_philosofy", "philosofy"},
      {"build_ztemple", "ztemple"},
      {"build_landscape", ""},
      {"build_edip", ""},
      {"build_tree1", ""},
      {"house1", ""},
      {"", ""},
      {"build_", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetBuildShortName(c.first), c.second);
}

}  // namespace
}  // namespace tolvarin::city_map
