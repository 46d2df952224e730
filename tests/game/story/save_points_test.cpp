// The story driver: which calls a save point makes, in which order, and what the name, the HUD
// and the data's shape change about them.
#include "game/story/save_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

using Calls = std::vector<std::string>;

// ch_01_level_03 fills in the whole set of steps, and build_house1 only redirects the stored save
// point. "broken" has numbers where tables belong. "many" gives effect i the tout i, so the test
// can tell which effects were kept.
constexpr const char* kStory = R"(
  default = { events = {} }
  ch_01_level_03 = {
    events = { man = "m3", edip = "e3", status = "s3", reel = "r3" },
    effect = { { del_all_old = false, eff = {
      { name = "crash_1_start", tout = 0 }, { name = "crash_2_start", tout = 500 } } } },
  }
  build_house1 = { save_point = "ch_01_level_02" }
  broken = { events = 5, effect = { 7 } }
  many = { effect = { { del_all_old = true, eff = {} } } }
  for i = 1, 25 do many.effect[1].eff[i] = { name = "crash_3_work", tout = i } end
)";

constexpr const char* kCommands = R"(
  m3 = { { mode = "start_normal", name = { "man_ann" }, quest = "q_talk", ver = 101 } }
)";

// The chances expected in chapter 0 while none of its buildings stands. They belong to the place
// in the list of missing buildings, not to the building.
const Calls kChances = {
    "_M_BUILD_LIST::ClearEventChances",
    "_M_BUILD_LIST::SetEventChance(build_house1, 40)",
    "_M_BUILD_LIST::SetEventChance(build_house2, 30)",
    "_M_BUILD_LIST::SetEventChance(build_house3, 20)",
    "_M_BUILD_LIST::SetEventChance(build_academy, 10)",
};

Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class SavePointTest : public tolvarin_test::StoryTest {
 protected:
  // The scripts are loaded on top of the base fixture's data. The chapter is set to 0 because the
  // building chances are looked up by chapter.
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_EQ(MapLua(kMapEventMain).DoString(kStory), 0);
    ASSERT_EQ(MapLua(kMapEventMan).DoString(kCommands), 0);
    _M_MAN_LIST::Init();
    CurrentProfile.chapter = 0;
  }

  // The log covers only the save point's own steps, so calls made while a test sets itself up do
  // not show in the comparison.
  Calls Apply(const std::string& name) {
    CallLog::Start();
    ApplySavePointSteps(name);
    Calls calls = CallLog::Entries();
    CallLog::Stop();
    return calls;
  }
};

// The HUD is closed here, so the reel is only noted in PendingReel, early in the sequence. No
// _M_CRASH::Clear is expected because the entry has del_all_old = false. Without a save_point
// field the entry's own name goes into the profile.
TEST_F(SavePointTest, AnEntryRunsItsStepsInOrderAndItsReelWaitsForTheHud) {
  const Calls calls = Apply("ch_01_level_03");
  EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh", "PendingReel := r3"},
                         kChances,
                         {"_M_MAN_LIST::AddQuest(man_ann, q_talk, 101)",
                          "_M_CRASH::Add(crash_1_start, 0)", "_M_CRASH::Add(crash_2_start, 500)",
                          "_M_EDIP::ApplySavePoint(e3)", "_M_MAIN::UpdateGeneralStatus(s3)"}}));
  EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_03");
  EXPECT_EQ(LastSavePoint(), "ch_01_level_03");
  EXPECT_TRUE(PendingReel.armed);
  EXPECT_EQ(PendingReel.name, "r3");
}

TEST_F(SavePointTest, WithTheHudOpenTheReelStartsLastAndIsDisarmed) {
  // The type 'wait' is unknown to the reel, so it acts as a pause, and ttime -2 keeps it waiting.
  ASSERT_EQ(
      GameLua().DoString("a30_reel = { r3 = { actions = { { type = 'wait', ttime = -2 } } } }"), 0);
  OpenScreen(ScreenId::MapHud);
  const Calls calls = Apply("ch_01_level_03");
  // The reel's start comes after the save point's other steps.
  const auto start = std::find(calls.begin(), calls.end(), "_A30_REEL::Start(r3)");
  ASSERT_NE(start, calls.end());
  // Makes sure there is an entry before start, which the next check reads.
  ASSERT_NE(start, calls.begin());
  EXPECT_EQ(*(start - 1), "_M_MAIN::UpdateGeneralStatus(s3)");
  EXPECT_FALSE(PendingReel.armed);
}

// "string", "_G" and "math" are Lua's own global tables. A plain lookup by name would find them
// and take them for save points, so they must read as unknown too. The name asked for stays in
// LastSavePoint, while the profile stores "default".
TEST_F(SavePointTest, AnUnknownNameReadsDefaultWithOneLineButKeepsItsName) {
  for (const std::string name : {"ch_09_unknown", "string", "_G", "math"}) {
    hge_->ClearLogLines();
    const Calls calls = Apply(name);
    EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh"},
                           kChances,
                           {"_M_CRASH::Clear", "_M_EDIP::ApplySavePoint(default)",
                            "_M_MAIN::UpdateGeneralStatus(default)"}}))
        << name;
    EXPECT_EQ(CountLogLines("[m_event_main.lua] " + name + ": save point not found"), 1) << name;
    EXPECT_EQ(LastSavePoint(), name);
    EXPECT_EQ(CurrentProfile.save_point, "default");
  }
}

TEST_F(SavePointTest, RestoredRenewsTheMapButLeavesCommandsEffectsAndAnArmedReel) {
  Apply("ch_01_level_03");
  // Armed by hand under a name the data does not have, with the HUD open, so a start or a change
  // of the pending reel would show.
  PendingReel = {true, "waiting"};
  OpenScreen(ScreenId::MapHud);
  const Calls calls = Apply("restored");
  // "restored" takes e3 and s3 from the save point applied before it. The man, crash and reel
  // steps are missing, since running them again would repeat their effects on the map.
  EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh"},
                         kChances,
                         {"_M_EDIP::ApplySavePoint(e3)", "_M_MAIN::UpdateGeneralStatus(s3)"}}));
  EXPECT_TRUE(PendingReel.armed);
  EXPECT_EQ(PendingReel.name, "waiting");
  EXPECT_EQ(LastSavePoint(), "ch_01_level_03");
}

// The chances are first set as usual and then cleared again, so none is left in force for this
// step. The guide and the status get the entry's own name because it has no events. The profile
// gets the name in save_point, so a later load would not begin at the tutorial step.
TEST_F(SavePointTest, ATutorialStepClearsTheChancesAgainAndStoresItsOwnSavePoint) {
  const Calls calls = Apply("build_house1");
  EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh"},
                         kChances,
                         {"_M_BUILD_LIST::ClearEventChances", "_M_CRASH::Clear",
                          "_M_EDIP::ApplySavePoint(build_house1)",
                          "_M_MAIN::UpdateGeneralStatus(build_house1)"}}));
  EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_02");
}

// With build_house1 and build_house3 standing, build_house2 moves up to the first chance, 40, and
// build_academy to the second, 30.
TEST_F(SavePointTest, ChancesGoByPositionAmongTheMissingBuildings) {
  Stand("build_house1");
  Stand("build_house3");
  const Calls calls = Apply("ch_01_level_03");
  const Calls expected = {"_M_BUILD_LIST::ClearEventChances",
                          "_M_BUILD_LIST::SetEventChance(build_house2, 40)",
                          "_M_BUILD_LIST::SetEventChance(build_academy, 30)"};
  // Keeps the range below inside the list. It skips the first two entries, the refresh and the
  // pending reel.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(Calls(calls.begin() + 2, calls.begin() + 5), expected);
}

TEST_F(SavePointTest, AMissingChapterTableGivesNoChances) {
  // The old chances are still cleared when the chapter has no table, so none from an earlier
  // chapter stays in force.
  CurrentProfile.chapter = 5;
  const Calls calls = Apply("default");
  EXPECT_EQ(calls,
            (Calls{"_M_MAIN::Refresh", "_M_BUILD_LIST::ClearEventChances", "_M_CRASH::Clear",
                   "_M_EDIP::ApplySavePoint(default)", "_M_MAIN::UpdateGeneralStatus(default)"}));
}

// The first twenty are kept: tout runs from 1, so the last one added is crash_3_work with 20. As
// del_all_old is true, the old effects are cleared as well.
TEST_F(SavePointTest, TwentyFiveEffectsAreCutToTwenty) {
  const Calls calls = Apply("many");
  int adds = 0;
  for (const std::string& c : calls)
    if (c.rfind("_M_CRASH::Add(", 0) == 0) ++adds;
  EXPECT_EQ(adds, 20);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "_M_CRASH::Add(crash_3_work, 20)"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "_M_CRASH::Clear"), calls.end());
}

// Shapes the story file must not have cost a log line each, never a Lua error.
TEST_F(SavePointTest, BrokenShapesReadAsEmptyWithALine) {
  // The last call shows that the steps ran through to their end. The guide and status names fall
  // back to the entry's name when events cannot be read.
  const Calls calls = Apply("broken");
  EXPECT_EQ(calls.back(), "_M_MAIN::UpdateGeneralStatus(broken)");
  EXPECT_EQ(CountLogLines("broken.events"), 1);

  // Takes away the fallback itself: an unknown name then finds no default either, and the steps
  // still run to the end with one line about it.
  ASSERT_EQ(MapLua(kMapEventMain).DoString("default = nil"), 0);
  hge_->ClearLogLines();
  EXPECT_EQ(Apply("ch_09_unknown").back(), "_M_MAIN::UpdateGeneralStatus(default)");
  EXPECT_EQ(CountLogLines("[m_event_main.lua] default: table not found"), 1);
}

// Each command mode on the small cast: man_ann and man_cid present, both man_bob records absent.
TEST_F(SavePointTest, CommandModesActOnTheirTownspeople) {
  // commands is the inside of a Lua table and is wrapped as "cmd" below. check runs after the save
  // point has been applied.
  struct Case {
    const char* what;
    const char* commands;
    std::function<void()> check;
  };
  // Returns a reference to the live record, so a check sees its state after the commands. Indexes
  // 0 and 2 are man_ann and man_cid, 1 and 3 the two man_bob records.
  auto man = [](int i) -> _M_MAN& { return _M_MAN_LIST::At(i); };
  // Version 101 makes an added quest a priority, so a restart picks q_talk over q_walk. Adding
  // without is_restart changes no running quest. The stop cases build on this: both townspeople
  // get q_talk, but only the one restarted by the second command runs it, and the other stays on
  // q_walk.
  const Case cases[] = {
      {"start_normal with a restart runs the priority quest at once",
       "{ mode = 'start_normal', name = { 'man_ann' }, quest = 'q_talk', ver = 101, is_restart = "
       "true }",
       [&] {
         EXPECT_EQ(man(0).questName, "q_talk");
         EXPECT_EQ(man(2).questName, "q_walk");
       }},
      {"start_normal to an absent townsperson is lost",
       "{ mode = 'start_normal', name = { 'man_bob' }, quest = 'q_talk', ver = 101 }",
       [&] { EXPECT_FALSE(man(1).slots[1].enabled); }},
      {"start_all adds to the present only, then restarts them",
       "{ mode = 'start_all', quest = 'q_talk', ver = 102, is_restart = true }",
       [&] {
         EXPECT_EQ(man(0).questName, "q_talk");
         EXPECT_EQ(man(2).questName, "q_talk");
         EXPECT_FALSE(man(1).slots[1].enabled);
       }},
      {"start_except spares the listed",
       "{ mode = 'start_except', name = { 'man_ann' }, quest = 'q_talk', ver = 101, is_restart = "
       "true }",
       [&] {
         EXPECT_EQ(man(0).questName, "q_walk");
         EXPECT_EQ(man(2).questName, "q_talk");
       }},
      {"stop_except restarts the unlisted from their slots",
       "{ mode = 'start_normal', name = { 'man_ann', 'man_cid' }, quest = 'q_talk', ver = 101 },"
       "{ mode = 'stop_except', name = { 'man_cid' } }",
       [&] {
         EXPECT_EQ(man(0).questName, "q_talk");
         EXPECT_EQ(man(2).questName, "q_walk");
       }},
      {"stop_normal and stop_all restart",
       "{ mode = 'start_normal', name = { 'man_ann', 'man_cid' }, quest = 'q_talk', ver = 101 },"
       "{ mode = 'stop_normal', name = { 'man_ann' } }",
       [&] {
         EXPECT_EQ(man(0).questName, "q_talk");
         EXPECT_EQ(man(2).questName, "q_walk");
       }},
      {"set_live_no and set_live_yes",
       "{ mode = 'set_live_no', name = { 'man_ann' } }, { mode = 'set_live_yes', name = { "
       "'man_bob' } }",
       [&] {
         EXPECT_FALSE(man(0).exists);
         EXPECT_TRUE(man(1).exists);
         EXPECT_FALSE(man(3).exists) << "only the first namesake";
       }},
      {"an unknown mode does nothing", "{ mode = 'dance', name = { 'man_ann' } }",
       [&] { EXPECT_TRUE(man(0).exists); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Commands change quests, slots and presence, so each case needs the cast as it was at the
    // start.
    _M_MAN_LIST::Init();
    ASSERT_EQ(MapLua(kMapEventMan).DoString(std::string("cmd = { ") + c.commands + " }"), 0);
    ASSERT_EQ(MapLua(kMapEventMain).DoString("step = { events = { man = 'cmd' } }"), 0);
    ApplySavePointSteps("step");
    c.check();
  }
}

// The unknown name comes first in the list, so the test also shows that the names after it are
// still handled: man_ann is set absent.
TEST_F(SavePointTest, ANameNoTownspersonCarriesDoesNothingWithOneLine) {
  ASSERT_EQ(MapLua(kMapEventMan)
                .DoString("cmd = { { mode = 'set_live_no', name = { 'nobody', 'man_ann' } } }"),
            0);
  ASSERT_EQ(MapLua(kMapEventMain).DoString("step = { events = { man = 'cmd' } }"), 0);
  ApplySavePointSteps("step");
  EXPECT_EQ(CountLogLines("no townsperson named [nobody]"), 1);
  EXPECT_EQ(CountLogLines("no townsperson named"), 1) << "the list's unused places say nothing";
  EXPECT_FALSE(_M_MAN_LIST::At(0).exists);
}

// A reel armed for one player never runs in the next player's profile.
TEST_F(SavePointTest, AMapResetDisarmsThePendingReel) {
  Apply("ch_01_level_03");
  ASSERT_TRUE(PendingReel.armed);
  _M_MAIN.Reset();
  EXPECT_FALSE(PendingReel.armed);
}

// The numbers count from 0 and the names from 1, so chapter 3 with level 11 is ch_04_level_12. At
// level 0 of a later chapter the name is the finish of the one before: chapter 1 gives
// ch_01_level_finish. Only chapter 0 has the numbered reserve name, level_extra shares the reserve
// name, and an unknown type gives an empty text.
TEST(SavePointName, FollowsTheProgress) {
  const struct {
    int chapter;
    const char* type;
    int num;
    const char* name;
  } cases[] = {
      {0, "level_basic", 0, "ch_01_level_01"},
      {1, "level_basic", 0, "ch_01_level_finish"},
      {2, "level_basic", 0, "ch_02_level_finish"},
      {0, "level_basic", 8, "ch_01_level_09"},
      {0, "level_basic", 9, "ch_01_level_10"},
      {3, "level_basic", 11, "ch_04_level_12"},
      {0, "level_reserve", 0, "ch_01_level_reserve_01"},
      {4, "level_reserve", 3, "ch_05_level_reserve"},
      {6, "level_extra", 0, "ch_07_level_reserve"},
      {7, "level_final", 0, "ch_08_level_final"},
      {2, "level_med", 0, ""},
      {0, "", 0, ""},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh profile, so nothing set for the one before can change the
    // name.
    CurrentProfile = PlayerProfile();
    CurrentProfile.chapter = c.chapter;
    CurrentProfile.level_type = c.type;
    CurrentProfile.level_num = c.num;
    EXPECT_EQ(GetSavePointName(), c.name) << c.chapter << " " << c.type << " " << c.num;
  }
  // This test has no fixture to restore the global profile, so it leaves a fresh one for the tests
  // after it.
  CurrentProfile = PlayerProfile();
}

}  // namespace
}  // namespace tolvarin
