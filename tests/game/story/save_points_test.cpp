// The story driver: which calls a save point makes, in which order, and what the name, the HUD
// and the data's shape change about them.
#include "game/story/save_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/screens.h"
#include "game/story/a30_reel.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

using Calls = std::vector<std::string>;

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
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_EQ(MapLua(kMapEventMain).DoString(kStory), 0);
    ASSERT_EQ(MapLua(kMapEventMan).DoString(kCommands), 0);
    _M_MAN_LIST::Init();
    CurrentProfile.chapter = 0;
  }

  Calls Apply(const std::string& name) {
    CallLog::Start();
    ApplySavePointSteps(name);
    Calls calls = CallLog::Entries();
    CallLog::Stop();
    return calls;
  }
};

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
  OpenScreen(ScreenId::MapHud);
  const Calls calls = Apply("ch_01_level_03");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "_A30_REEL::Start(r3)");
  EXPECT_FALSE(PendingReel.armed);
}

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
  PendingReel = {true, "waiting"};
  OpenScreen(ScreenId::MapHud);
  const Calls calls = Apply("restored");
  EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh"},
                         kChances,
                         {"_M_EDIP::ApplySavePoint(e3)", "_M_MAIN::UpdateGeneralStatus(s3)"}}));
  EXPECT_TRUE(PendingReel.armed);
  EXPECT_EQ(PendingReel.name, "waiting");
  EXPECT_EQ(LastSavePoint(), "ch_01_level_03");
}

TEST_F(SavePointTest, ATutorialStepClearsTheChancesAgainAndStoresItsOwnSavePoint) {
  const Calls calls = Apply("build_house1");
  EXPECT_EQ(calls, Join({{"_M_MAIN::Refresh"},
                         kChances,
                         {"_M_BUILD_LIST::ClearEventChances", "_M_CRASH::Clear",
                          "_M_EDIP::ApplySavePoint(build_house1)",
                          "_M_MAIN::UpdateGeneralStatus(build_house1)"}}));
  EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_02");
}

TEST_F(SavePointTest, ChancesGoByPositionAmongTheMissingBuildings) {
  Stand("build_house1");
  Stand("build_house3");
  const Calls calls = Apply("ch_01_level_03");
  const Calls expected = {"_M_BUILD_LIST::ClearEventChances",
                          "_M_BUILD_LIST::SetEventChance(build_house2, 40)",
                          "_M_BUILD_LIST::SetEventChance(build_academy, 30)"};
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(Calls(calls.begin() + 2, calls.begin() + 5), expected);
}

TEST_F(SavePointTest, AMissingChapterTableGivesNoChances) {
  CurrentProfile.chapter = 5;
  const Calls calls = Apply("default");
  EXPECT_EQ(calls,
            (Calls{"_M_MAIN::Refresh", "_M_BUILD_LIST::ClearEventChances", "_M_CRASH::Clear",
                   "_M_EDIP::ApplySavePoint(default)", "_M_MAIN::UpdateGeneralStatus(default)"}));
}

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
  const Calls calls = Apply("broken");
  EXPECT_EQ(calls.back(), "_M_MAIN::UpdateGeneralStatus(broken)");
  EXPECT_EQ(CountLogLines("broken.events"), 1);

  ASSERT_EQ(MapLua(kMapEventMain).DoString("default = nil"), 0);
  hge_->ClearLogLines();
  EXPECT_EQ(Apply("ch_09_unknown").back(), "_M_MAIN::UpdateGeneralStatus(default)");
  EXPECT_EQ(CountLogLines("[m_event_main.lua] default: table not found"), 1);
}

}  // namespace
}  // namespace tolvarin
