// The background manager on the headless back end: which kind each name selects, what a name
// without scenery draws, the texture groups loaded and unloaded, the ambient sounds' timing, and
// the files that do not run or lack what the manager reads.
#include "game/backgrounds/background_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/backgrounds/background_kinds.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/game/backgrounds/background_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::BackTest;

// False for a name the engine does not know as well as for a known texture that is not in memory.
// An EXPECT_FALSE therefore says something only for a name that Start defines.
bool Loaded(const std::string& texture) {
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  return t && t->IsLoaded();
}

// One ambient sound "s" with the interval bounds.
std::string OneSound(int min, int max) {
  // The text sets max_textures to 0 first. Tests that also want texture groups append their own
  // max_textures and tex_num, which win because Lua runs the later assignment last.
  return "max_textures = 0\nsounds = { sound_surr_num = 1, sound_surr_name = { 's' },\n"
         "  sound_surr_time = { { " +
         std::to_string(min) + ", " + std::to_string(max) + " } } }\n";
}

class BackManagerTest : public BackTest {
 protected:
  // Pictures in groups 401 and 402 of their own.
  void Start() {
    // The three extra textures share one picture file and differ in their group, so each shows
    // whether its group was loaded. StartWith puts the meadow's own picture in group 401. The p0
    // entry is there to reveal a bad group entry that is read as 0.
    StartWith({"g_back_meadow"}, R"(
      TEXTURES.p401 = { file = 'g_back_meadow.png', group = '401' }
      TEXTURES.p402 = { file = 'g_back_meadow.png', group = '402' }
      TEXTURES.p0 = { file = 'g_back_meadow.png', group = '0' }
    )");
  }
};

// Loads the names one after another with files that hold no effects or sounds, as only the choice
// of kind and the scenario passed to it are checked.
TEST_F(BackManagerTest, EachOfTheTwentyFourNamesSelectsItsKind) {
  Start();
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {
      {"g_back_sea_boats", "_G_BACK_SEA_BOATS"}, {"g_back_sea_boats_blue", "_G_BACK_SEA_BOATS"},
      {"g_back_atlant", "_G_BACK_ATLANT"},       {"g_back_zeus_night", "_G_BACK_ZEUS"},
      {"g_back_zeus_day", "_G_BACK_ZEUS"},       {"g_back_pompeii", "_G_BACK_POMPEII"},
      {"g_back_meadow", "_G_BACK_MEADOW"},       {"g_back_cave", "_G_BACK_CAVE"},
      {"g_back_coast", "_G_BACK_COAST"},         {"g_back_lab", "_G_BACK_LAB"},
      {"g_back_poseidon", "_G_BACK_POSEIDON"},   {"g_back_ship", "_G_BACK_SHIP"},
      {"g_back_bonus", "_G_BACK_BONUS"},         {"g_back_serene", "_G_BACK_SERENE"},
      {"g_back_hydra", "_G_BACK_HYDRA"},         {"g_back_stimf", "_G_BACK_STIMF"},
      {"g_back_cyclop", "_G_BACK_CYCLOP"},       {"g_back_minotaur", "_G_BACK_MINOTAUR"},
      {"g_back_stix", "_G_BACK_STIX"},           {"g_back_vortex", "_G_BACK_VORTEX"},
      {"g_back_octopus", "_G_BACK_OCTOPUS"},     {"g_back_olimp", "_G_BACK_OLIMP"},
      {"g_back_ehidna", "_G_BACK_EHIDNA"},       {"g_back_favn", "_G_BACK_FAVN"},
  };
  // Collects the expected ids so that the count below checks the table itself.
  std::set<std::string> kinds;
  for (const auto& c : cases) {
    WriteBack(c.name, "max_textures = 0 sounds = {}");
    _G_BACK::Load(c.name, 3);
    ASSERT_NE(_G_BACK::State().kind, nullptr) << c.name;
    EXPECT_EQ(_G_BACK::State().kind->id(), c.kind) << c.name;
    EXPECT_EQ(_G_BACK::State().kind->scenario, 3) << c.name;
    EXPECT_EQ(_G_BACK::State().kind->scenarioTable, "scenario_3") << c.name;
    kinds.insert(c.kind);
  }
  // Two fewer than the names: both sea_boats names share a kind, and so do zeus_night and
  // zeus_day.
  EXPECT_EQ(kinds.size(), 22u);
  // Exact matches only.
  for (const char* near : {"g_back_sea", "g_back_coast ", "G_BACK_COAST", "g_back_coast_1"})
    EXPECT_EQ(KindOfBackground(near), nullptr) << near;
}

TEST_F(BackManagerTest, ANameWithoutSceneryDrawsItsStillPictureAndAnUnknownNameNothing) {
  Start();
  WriteBack("g_back_meadow", "max_textures = 1 tex_num = { 402 } sounds = {}");
  _G_BACK::Load("g_back_meadow", 1);
  Frame(16);
  EXPECT_EQ(DrawnNames(), std::vector<std::string>({"g_back_meadow"}));

  // The name has no kind, but its file is still read: the group is loaded and the sound plays,
  // while nothing is drawn. The max_textures = 1 at the end overrides the 0 that OneSound wrote.
  WriteBack("g_back_elsewhere", OneSound(0, 0) + "max_textures = 1 tex_num = { 401 }");
  _G_BACK::Load("g_back_elsewhere", 1);
  EXPECT_TRUE(_G_BACK::State().loaded);
  EXPECT_EQ(_G_BACK::State().kind, nullptr);
  EXPECT_TRUE(Loaded("p401"));
  EXPECT_FALSE(Loaded("p402"));
  Frame(16);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  EXPECT_EQ(Played("s"), 1);
}

// No Unload stands between the loads, so Load itself has to drop the groups of the background
// before. The files use 401, then 402 with 401, then 402 alone.
TEST_F(BackManagerTest, ASecondLoadUnloadsTheOldGroupsBeforeLoadingTheNewOnes) {
  Start();
  WriteBack("g_back_a", "max_textures = 1 tex_num = { 401 } sounds = {}");
  WriteBack("g_back_b", "max_textures = 2 tex_num = { 402, 401 } sounds = {}");
  WriteBack("g_back_c", "max_textures = 1 tex_num = { 402 } sounds = {}");
  _G_BACK::Load("g_back_a", 1);
  EXPECT_TRUE(Loaded("p401"));
  // 401 in both: had the new groups come first, unloading the old would have taken it.
  _G_BACK::Load("g_back_b", 1);
  EXPECT_TRUE(Loaded("p401"));
  EXPECT_TRUE(Loaded("p402"));
  _G_BACK::Load("g_back_c", 1);
  // Group 401 belonged to the second file only, so its absence shows that the old list was
  // unloaded; 402 is in both lists and has to be back in memory.
  EXPECT_FALSE(Loaded("p401"));
  EXPECT_TRUE(Loaded("p402"));
  _G_BACK::Unload();
  EXPECT_FALSE(Loaded("p402"));
  EXPECT_FALSE(_G_BACK::State().loaded);
}

TEST_F(BackManagerTest, NothingHappensAfterUnloadUntilTheNextLoad) {
  Start();
  WriteBack("g_back_meadow", OneSound(0, 0));
  _G_BACK::Load("g_back_meadow", 2);
  Frame(16);
  ASSERT_EQ(Played("s"), 1);
  _G_BACK::Unload();
  EXPECT_EQ(_G_BACK::LoadedName(), "");
  // With the bounds 0 and 0 the sound is due on any frame that takes time, so an update still
  // running would add five plays here.
  for (int i = 0; i < 5; ++i) Frame(16);
  EXPECT_EQ(Played("s"), 1);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  _G_BACK::Unload();  // twice is harmless
  _G_BACK::Load("g_back_meadow", 2);
  Frame(16);
  // The log is not cleared in this test, so the count runs on: one play before the unload and one
  // after the new load.
  EXPECT_EQ(Played("s"), 2);
  EXPECT_EQ(DrawnNames(), std::vector<std::string>({"g_back_meadow"}));
}

// The upper bound is exclusive, so 5000 and 5001 can give only 5000; equal bounds give that same
// value. Both pairs must therefore behave alike.
TEST_F(BackManagerTest, ASoundWithBoundsOneApartPlaysAtOnceThenAfterMoreThanItsInterval) {
  Start();
  for (const auto& bounds : {std::pair{5000, 5001}, std::pair{5000, 5000}}) {
    SCOPED_TRACE(bounds.second);
    WriteBack("g_back_meadow", OneSound(bounds.first, bounds.second));
    // Plays are counted from log lines, so the lines of the first pair have to go before the
    // second is counted.
    hge_->ClearLogLines();
    _G_BACK::Load("g_back_meadow", 1);
    EXPECT_EQ(_G_BACK::State().sounds.intervalMs[0], 5000);
    // The elapsed time starts at the full interval, which makes the sound due on the first frame:
    // 5000 + 100 is more than 5000.
    EXPECT_EQ(_G_BACK::State().sounds.elapsedMs[0], 5000);
    Frame(100);
    EXPECT_EQ(Played("s"), 1);
    for (int i = 0; i < 50; ++i) Frame(100);  // 5000 ms: not more than the interval
    EXPECT_EQ(Played("s"), 1);
    // One more millisecond brings the elapsed time to 5001, the first value above the interval.
    Frame(1);
    EXPECT_EQ(Played("s"), 2);
  }
}

TEST_F(BackManagerTest, EachPlayDrawsANewIntervalWithinTheBounds) {
  Start();
  WriteBack("g_back_meadow", OneSound(3000, 8000));
  _G_BACK::Load("g_back_meadow", 1);
  std::set<int> intervals;
  int plays = 0;
  // 200 seconds in steps of 100 ms. Even the longest interval, 7999, is passed after 80 frames, so
  // at least 25 plays follow and the limit of 20 below leaves room.
  for (int i = 0; i < 2000; ++i) {
    Frame(100);
    // The state is examined only on a frame in which the sound has just played, before another
    // update can add to the elapsed time.
    if (Played("s") == plays) continue;
    plays = Played("s");
    const int interval = _G_BACK::State().sounds.intervalMs[0];
    EXPECT_GE(interval, 3000);
    EXPECT_LE(interval, 7999);
    // The count restarts at zero and the overshoot is dropped: an interval of 3000 is passed at
    // 3100, and the extra 100 ms do not carry over.
    EXPECT_EQ(_G_BACK::State().sounds.elapsedMs[0], 0);
    intervals.insert(interval);
  }
  EXPECT_GE(plays, 20);
  EXPECT_GE(intervals.size(), 10u);
}

TEST_F(BackManagerTest, TwentyFiveSoundsLoadTheFirstTwentyAndANegativeCountNone) {
  Start();
  std::string lua =
      "sounds = { sound_surr_num = 25, sound_surr_name = {}, sound_surr_time = {} }\n"
      "for i = 1, 25 do\n"
      "  sounds.sound_surr_name[i] = 'amb_' .. i\n"
      "  sounds.sound_surr_time[i] = { 0, 0 }\n"
      "end\n";
  WriteBack("g_back_meadow", lua);
  _G_BACK::Load("g_back_meadow", 1);
  EXPECT_EQ(_G_BACK::State().sounds.count, 20);
  Frame(16);
  // Bounds of 0 and 0 make all loaded sounds play on this one frame, so a missing play means that
  // the sound was not loaded: amb_20 is the last one heard.
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(Played("amb_" + std::to_string(i)), i <= 20 ? 1 : 0) << i;

  WriteBack("g_back_meadow", lua + "sounds.sound_surr_num = -3");
  _G_BACK::Load("g_back_meadow", 1);
  EXPECT_EQ(_G_BACK::State().sounds.count, 0);
}

TEST_F(BackManagerTest, WithoutUpdatesTheSoundsCountNothing) {
  Start();
  WriteBack("g_back_meadow", OneSound(300, 301));
  _G_BACK::Load("g_back_meadow", 1);
  // Stops the call to the manager's Update while ticks and drawing go on. The fixture's TearDown
  // sets the flag back, so a failure before the end does not affect later tests.
  tolvarin_test::g_back_updates = false;
  for (int i = 0; i < 20; ++i) Frame(100);
  // Still the starting value, though 2000 ms have passed; the frame after updates resume makes it
  // 301, and the sound plays.
  EXPECT_EQ(_G_BACK::State().sounds.elapsedMs[0], 300);
  EXPECT_EQ(Played("s"), 0);
  // Drawing goes on meanwhile.
  EXPECT_EQ(DrawnNames(), std::vector<std::string>({"g_back_meadow"}));
  tolvarin_test::g_back_updates = true;
  Frame(1);
  EXPECT_EQ(Played("s"), 1);
}

// The meadow's tables are still Lua globals when the next file fails, so the manager must not read
// them then. The result is a background that counts as loaded but has no groups, sounds or kind.
TEST_F(BackManagerTest, AFileThatDoesNotRunLoadsNothingOfAnEarlierOne) {
  Start();
  WriteBack("g_back_meadow", OneSound(0, 0) + "max_textures = 1 tex_num = { 401 }");
  WriteBack("g_back_cave", "max_textures = = 2");
  const char* const broken[] = {"g_back_cave", "g_back_stix"};  // bad Lua; no file at all
  for (const char* name : broken) {
    SCOPED_TRACE(name);
    // Repeated for both broken files, so that there is an earlier group, sound and picture that
    // could wrongly survive.
    _G_BACK::Load("g_back_meadow", 1);
    Frame(16);
    ASSERT_EQ(DrawnNames().size(), 1u);
    hge_->ClearLogLines();
    _G_BACK::Load(name, 1);
    EXPECT_EQ(CountLogLines("can't do lua file [config_gamedata\\g_back\\" + std::string(name)), 1);
    EXPECT_EQ(CountLogLines("background [" + std::string(name) + "] not loaded"), 1);
    EXPECT_TRUE(_G_BACK::State().loaded);
    EXPECT_EQ(_G_BACK::State().textureGroupCount, 0);
    EXPECT_EQ(_G_BACK::State().sounds.count, 0);
    EXPECT_EQ(_G_BACK::State().kind, nullptr);
    // The old group is released even though the new file gives nothing to replace it.
    EXPECT_FALSE(Loaded("p401"));
    for (int i = 0; i < 5; ++i) Frame(16);
    EXPECT_EQ(Played("s"), 0);
    EXPECT_TRUE(hge_->last_frame_quads().empty());
    _G_BACK::Unload();
  }
}

// The counterpart of the test above: a file that runs is read together with the globals already
// there. The second file defines no sounds, so the first one's table still counts, in the same Lua
// state.
TEST_F(BackManagerTest, AGoodFileKeepsWhatEarlierFilesDefined) {
  Start();
  WriteBack("g_back_a", OneSound(0, 0));
  WriteBack("g_back_b", "max_textures = 0");
  _G_BACK::Load("g_back_a", 1);
  _G_BACK::Load("g_back_b", 1);
  EXPECT_EQ(_G_BACK::State().sounds.count, 1);
  EXPECT_EQ(_G_BACK::State().sounds.names[0], "s");
}

// A bad entry is skipped and the good ones close up: { 401, 'x', 402 } gives two groups, and a
// sound without its times leaves the other one as the single sound. A missing max_textures or list
// of names gives no warning.
TEST_F(BackManagerTest, WhatAFileLacksReadsAsNoneWithOneWarning) {
  Start();
  const struct {
    const char* lua;
    const char* warning;  // empty: none
    int groups;
    int sounds;
  } cases[] = {
      {"max_textures = 1 tex_num = { 401 }", "sounds: table not found", 1, 0},
      {"max_textures = 2 sounds = {}", "tex_num: table not found", 0, 0},
      {"max_textures = 3 tex_num = { 401, 'x', 402 } sounds = {}", "tex_num[2]:", 2, 0},
      {"max_textures = 2 tex_num = { '0', 401 } sounds = {}", "tex_num[1]:", 1, 0},
      {"sounds = { sound_surr_num = 2, sound_surr_name = { 'a', 's' },"
       " sound_surr_time = { [2] = { 0, 0 } } }",
       "sounds.sound_surr_time[1]:", 0, 1},
      {"sounds = { sound_surr_num = 1, sound_surr_time = { { 0, 0 } } }", "", 0, 1},
      {"max_textures = 0 sounds = { sound_surr_num = 0 }", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lua);
    // The state of an earlier file would hide what this one lacks.
    ResetBackLuaForTests();
    WriteBack("g_back_meadow", c.lua);
    hge_->ClearLogLines();
    _G_BACK::Load("g_back_meadow", 1);
    // Counts all log lines that name this file. Together with the check of the text below, it
    // shows that the expected warning came and no second one with it.
    EXPECT_EQ(CountLogLines("[config_gamedata\\g_back\\g_back_meadow.lua]"), *c.warning ? 1 : 0);
    if (*c.warning) {
      EXPECT_EQ(CountLogLines(c.warning), 1);
    }
    EXPECT_EQ(_G_BACK::State().textureGroupCount, c.groups);
    EXPECT_EQ(_G_BACK::State().sounds.count, c.sounds);
    // Neither 'x' nor '0' may be taken as group 0, which would bring this texture into memory.
    EXPECT_FALSE(Loaded("p0"));
    _G_BACK::Unload();
  }
}

TEST_F(BackManagerTest, MoreThanTwentyGroupsAreCutToTwentyWithOneWarning) {
  Start();
  WriteBack("g_back_meadow",
            "max_textures = 25 tex_num = {} for i = 1, 25 do tex_num[i] = 380 + i end sounds = {}");
  _G_BACK::Load("g_back_meadow", 1);
  EXPECT_EQ(_G_BACK::State().textureGroupCount, 20);
  // The twentieth entry is 380 + 20. Group 401 is entry 21, the first one cut, which is why p401
  // must not be loaded.
  EXPECT_EQ(_G_BACK::State().textureGroups[19], 400);
  EXPECT_EQ(CountLogLines("max_textures: 25 texture groups, read as 20"), 1);
  EXPECT_FALSE(Loaded("p401"));
}

}  // namespace
}  // namespace tolvarin
