// The roster's first-record rules and a townsperson's presence, quest slots and set-up, on a
// small cast.
#include "game/story/townspeople.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/timers.h"
#include "game/city/city_map.h"
#include "game/story/guide.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

// Loads small Lua tables, builds the roster from them with Init, and checks the records through
// Man, which returns a roster entry by reference, so a test can also write a field by hand to set
// up a state. A test that replaces tables runs Init again, since the records were built from the
// old ones. Time passes when Frame advances the clock and an Update then acts on it. A building
// raised by Stand shows in the townspeople's presence after RefreshPresence. ManRules at the end
// needs no roster and calls two lookup functions directly.
class ManListTest : public tolvarin_test::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The names must be loaded before Init, which takes the display names from them. Each name
    // carries its own number, counted from 1 as Lua does, so name = 2 in the cast shows as "n2".
    std::string names = "texts = { man_names = {";
    for (int i = 1; i <= 63; ++i) names += "'n" + std::to_string(i) + "',";
    // The comma left after the last name is legal in a Lua table, so the loop needs no special
    // case.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(names + "} }"), 0);
    _M_MAN_LIST::Init();
  }
  _M_MAN& Man(int i) { return _M_MAN_LIST::At(i); }
};

TEST_F(ManListTest, TheCastIsReadInOrderWithPresenceByBuildings) {
  // The list names man_bob twice and both entries count: a duplicate gets its own record, with its
  // own presence and quest slots.
  ASSERT_EQ(_M_MAN_LIST::Count(), 4);
  EXPECT_TRUE(Man(0).exists);
  EXPECT_FALSE(Man(1).exists) << "build_house2 does not stand";
  EXPECT_TRUE(Man(2).exists) << "build_house3 does not stand";
  EXPECT_EQ(Man(0).displayName, "n2");
  EXPECT_EQ(Man(2).displayName, "n63") << "99 is taken as 63";
  EXPECT_EQ(Man(0).stype, "fisher");
  EXPECT_EQ(Man(2).shadowNode, "m_sheep_shadow");
  EXPECT_EQ(Man(0).questName, "q_walk");
  // The start rectangle is given by its corners: { 10, 20, 30, 40 } allows an x from 10 to just
  // below 30. Read as a width, the third number would allow an x up to 40.
  EXPECT_GE(Man(0).startX, 10);
  EXPECT_LT(Man(0).startX, 30);
  // The two conditions are opposite, { "build_house2", true } and { "build_house3", false }, so
  // one refresh must bring man_bob in and send man_cid away.
  Stand("build_house2");
  Stand("build_house3");
  _M_MAN_LIST::RefreshPresence();
  EXPECT_TRUE(Man(1).exists);
  EXPECT_FALSE(Man(2).exists);
}

TEST_F(ManListTest, EachOperationTakesItsFirstRecord) {
  // Record 1 is an absent man_bob, record 3 a present one.
  Man(3).SetLive(true);
  // The cast's own q_walk is in slot 0, so this quest goes to slot 1. Adding it does not interrupt
  // q_walk; it waits for the next pick.
  Man(3).AddQuest("q_talk", 101);
  EXPECT_EQ(_M_MAN_LIST::IndexOf("man_bob"), 1);
  // An unknown name gives 0, which is also man_ann's index, so the result alone cannot tell a
  // missing name from the first record.
  EXPECT_EQ(_M_MAN_LIST::IndexOf("nobody"), 0);

  // The slots checked below are the next free ones: slot 1 in record 1, which holds its q_walk
  // alone, and slot 2 in record 3, which already holds q_talk.
  _M_MAN_LIST::AddQuest("man_bob", "q_free", 102);
  EXPECT_FALSE(Man(1).slots[1].enabled) << "the first namesake is absent: the quest is lost";
  EXPECT_FALSE(Man(3).slots[2].enabled) << "and never goes to a later one";

  // Record 3 has q_talk waiting at 101, so any restart that reached it would change its quest.
  // That makes the two restart calls distinguishable.
  _M_MAN_LIST::RestartQuestIfPresent("man_bob");
  EXPECT_EQ(Man(3).questName, "q_walk") << "stops at the absent first namesake";
  _M_MAN_LIST::RestartQuest("man_bob");
  EXPECT_EQ(Man(3).questName, "q_talk") << "passes over the absent first namesake";

  // The quest name is written by hand instead of being picked, and the Update after it works out
  // the free state that IsFree is then asked for.
  Man(3).questName = "q_free";
  Man(3).Update();
  EXPECT_TRUE(_M_MAN_LIST::IsFree("man_bob"));
  EXPECT_FALSE(_M_MAN_LIST::IsFree("nobody"));

  _M_MAN_LIST::SetLive("man_bob", false);
  EXPECT_TRUE(Man(3).exists) << "SetLive acts on the first namesake only";
  // build_house2 still does not stand, so SetLive(true) makes the townsperson present against the
  // condition in its table.
  _M_MAN_LIST::SetLive("man_bob", true);
  EXPECT_TRUE(Man(1).exists);
}

TEST_F(ManListTest, RefreshDropsAddedQuestsAndGivesAUsedPriorityBack) {
  _M_MAN& ann = Man(0);
  // A weight above 100 is a priority: 101 wins the next pick over q_walk's 50. StopQuest and
  // PickQuest are both called because adding a quest leaves the running one alone.
  ann.AddQuest("q_talk", 101);
  ann.StopQuest();
  ann.PickQuest();
  ASSERT_EQ(ann.questName, "q_talk");
  ann.StopQuest();
  EXPECT_FALSE(ann.slots[1].enabled) << "a priority quest runs once";
  ann.PickQuest();
  EXPECT_EQ(ann.questName, "q_walk");
  ann.AddQuest("q_free", 100);
  // Refresh goes back to the quests of the cast table, here q_walk alone, so q_free is dropped
  // although it never ran.
  ann.Refresh();
  EXPECT_EQ(ann.questCount, 1);
  EXPECT_FALSE(ann.slots[1].enabled);
  EXPECT_EQ(ann.questName, "q_walk") << "the running quest is not touched";
}

TEST_F(ManListTest, ATermIsJudgedWhenTheSlotIsFilled) {
  _M_MAN& ann = Man(0);
  ann.AddQuest("q_needs_house1", 101);
  // The answer is stored in the slot as termHolds, and a pick reads the stored answer instead of
  // looking at the buildings again.
  EXPECT_FALSE(ann.slots[1].termHolds);
  Stand("build_house1");
  ann.StopQuest();
  ann.PickQuest();
  EXPECT_EQ(ann.questName, "q_walk") << "the building rose after the slot was filled";
  // Adding the quest a second time judges its term anew, now with build_house1 standing, and at
  // 101 it then wins the pick.
  ann.AddQuest("q_needs_house1", 101);
  ann.StopQuest();
  ann.PickQuest();
  EXPECT_EQ(ann.questName, "q_needs_house1");
}

// One player's SetLive(false) must not keep the townsperson off the map for the next player.
TEST_F(ManListTest, ResetAfterSetLiveFalseRestoresTheFilesCondition) {
  // The building must stand first: man_bob is then present through his condition, and a return
  // after Reset shows that the condition works again.
  Stand("build_house2");
  _M_MAN_LIST::RefreshPresence();
  ASSERT_TRUE(Man(1).exists);
  _M_MAN_LIST::SetLive("man_bob", false);
  EXPECT_FALSE(Man(1).exists);
  _M_MAN_LIST::Reset();
  EXPECT_TRUE(Man(1).exists);
  // Presence alone would not prove enough: a record made present without its condition would no
  // longer follow the building at later refreshes.
  EXPECT_EQ(Man(1).conditionBuildings[0], "build_house2");
}

TEST_F(ManListTest, MissingTablesLeaveTheTownspersonAbsentWithOneLine) {
  // Just the list and man_ann's quests are replaced. The rest of her table stays from the cast, so
  // her quest is her one broken part and man_ghost is the one without a table.
  ASSERT_EQ(MapLua(kMapMan).DoString(R"(
    different_man = { "man_ghost", "man_ann" }
    man_ann.quests = { { "q_nowhere", 50 } }
  )"),
            0);
  hge_->ClearLogLines();
  _M_MAN_LIST::Init();
  // Repeated refreshes and a reset meet the same missing tables again, so a message not remembered
  // by name would be logged several times.
  for (int i = 0; i < 3; ++i) _M_MAN_LIST::RefreshPresence();
  _M_MAN_LIST::Reset();
  EXPECT_FALSE(Man(0).exists);
  EXPECT_TRUE(Man(1).exists);
  EXPECT_EQ(CountLogLines("man_ghost: townsperson table not found"), 1);
  EXPECT_EQ(CountLogLines("q_nowhere: quest table not found"), 1);
}

// Broken quests end on the next tick, one line per name: a cast whose every quest is broken
// never re-picks within one call, however many frames run.
TEST_F(ManListTest, BrokenQuestsEndOnALaterFrameWithOneLineEach) {
  ASSERT_EQ(MapLua(kMapMan).DoString(R"(
    different_man = { "man_ann" }
    man_ann.quests = { { "q_nowhere", 50 }, { "q_empty", 50 } }
  )"),
            0);
  // The second kind of broken quest: q_empty has a table but no actions, while q_nowhere has no
  // table at all. Both must take the same way out.
  ASSERT_EQ(MapLua(kMapQuest).DoString("q_empty = { term = {}, actions = {} }"), 0);
  hge_->ClearLogLines();
  _M_MAN_LIST::Init();
  _M_MAN& ann = Man(0);
  // A broken quest still counts as running after the pick; it is only marked to end. Ending it
  // inside the pick would lead straight to another broken one.
  ASSERT_TRUE(ann.questRunning);
  EXPECT_TRUE(ann.endQuestNextTick);
  for (int frame = 0; frame < 50; ++frame) {
    Frame(16);
    _M_MAN_LIST::Update();
    EXPECT_TRUE(ann.endQuestNextTick) << "picked again, ending on the next frame";
  }
  // A count of exactly 1 also needs both quests to have been picked at least once during the run.
  EXPECT_EQ(CountLogLines("q_nowhere: quest table not found"), 1);
  EXPECT_EQ(CountLogLines("q_empty.actions: no actions"), 1);
}

TEST_F(ManListTest, ActionsEndByTheirOwnRules) {
  ASSERT_EQ(MapLua(kMapQuest).DoString(R"(
    q_walk = { term = {}, actions = {
      { type = "qa_rndrect", fx = "nowhere" },
      { type = "qa_pause", ttime = { 100, 101 } },
      { type = "qa_dance" },
    } }
  )"),
            0);
  hge_->ClearLogLines();
  _M_MAN_LIST::Init();
  _M_MAN& ann = Man(0);
  ASSERT_EQ(ann.actionType, QuestActionType::kRndRect);
  Frame(16);
  _M_MAN_LIST::Update();
  // actionIndex counts from 1, so 2 is the pause.
  EXPECT_EQ(ann.actionIndex, 2) << "qa_rndrect without rectangles ends at once";
  // Six frames of 16 ms make 96, and the seventh makes 112, past either end of { 100, 101 }. The
  // frame that ended qa_rndrect must not count towards the pause, or the time here would already
  // be 112.
  for (int t = 0; t < 6; ++t) {
    Frame(16);
    _M_MAN_LIST::Update();
  }
  EXPECT_EQ(ann.actionIndex, 2) << "96 ms is not past 100";
  Frame(16);
  _M_MAN_LIST::Update();
  EXPECT_EQ(ann.actionIndex, 3);
  for (int t = 0; t < 100; ++t) {
    Frame(16);
    _M_MAN_LIST::Update();
  }
  EXPECT_EQ(ann.actionIndex, 3) << "an unknown type never ends";
  EXPECT_EQ(CountLogLines("unknown action type [qa_dance]"), 1)
      << "once, however many townspeople play it";
}

TEST_F(ManListTest, RandomRectanglesAreEachReached) {
  ASSERT_EQ(MapLua(kMapQuest).DoString(R"(
    q_walk = { term = {}, actions = {
      { type = "qa_rndrect", dest_rect = { { 0, 0, 1, 1 }, { 100, 100, 101, 101 },
        { 200, 200, 201, 201 } } },
    } }
  )"),
            0);
  _M_MAN_LIST::Init();
  _M_MAN& ann = Man(0);
  EXPECT_EQ(ann.rectCount, 3);
  // The last row is the telling one: stored from 1, the rectangles would leave 100 at index 2.
  EXPECT_EQ(ann.rects[2][0], 200.0f) << "stored from 0";
}

TEST_F(ManListTest, ClosingSpeechWindowsSparesTheSpeakerAndTheQuestsOwnLines) {
  // Both open at once, as an opening would close the other's.
  Man(0).ShowSpeechWindow("hello", "full", -1);
  Man(2).speech.open = true;
  _M_MAN_LIST::CloseSpeechWindows("man_ann");
  EXPECT_TRUE(Man(0).speech.open);
  EXPECT_FALSE(Man(2).speech.open);
  Man(2).speech.open = true;
  // The exemption depends on the current action: the same window that was closed above now stays
  // open.
  Man(2).actionType = QuestActionType::kDText;
  _M_MAN_LIST::CloseSpeechWindows("");
  EXPECT_FALSE(Man(0).speech.open);
  EXPECT_TRUE(Man(2).speech.open) << "qa_dtext closes its own window";
}

TEST_F(ManListTest, AnOpeningHidesItsIconAndClosesTheOthersButAQuestsLines) {
  Man(0).ShowSpeechWindow("hello", "full", -1);
  Man(2).actionType = QuestActionType::kDText;
  Man(2).ShowSpeechWindow("baa", "full", -1);
  EXPECT_FALSE(Man(0).speech.open) << "closed by cid's opening";
  EXPECT_TRUE(Man(2).speech.open);

  Man(0).SetIcon(1, "icon_good_1", 1000);
  Man(0).ShowSpeechWindow("hello again", "full", 0);
  EXPECT_FALSE(Man(0).iconShown) << "a speaker hides its own status icon";
  EXPECT_TRUE(Man(0).speech.open);
  EXPECT_TRUE(Man(2).speech.open) << "saying its quest's line";
  EXPECT_EQ(Man(0).speech.displayTime, 3000) << "time 0: the default";

  // A recognisable value, so that a close which cleared the elapsed time would show. The text
  // "empty" closes the window instead of opening one.
  Man(0).speech.elapsed = 1234;
  Man(0).ShowSpeechWindow("empty", "full", -1);
  EXPECT_FALSE(Man(0).speech.open);
  EXPECT_EQ(Man(0).speech.elapsed, 1234) << "closing leaves the times";
  EXPECT_EQ(Man(0).speech.displayTime, 3000);
}

// The guide's window is one more owner's: his opening closes the townspeople's as theirs closes
// another's, and a townsperson's closes his; each spares a quest's line, and none touches an icon.
TEST_F(ManListTest, TheGuideAndTheTownspeopleCloseEachOthersWindowsButAQuestsLines) {
  EdipRecord& guide = _M_EDIP::RecordForTests();
  Man(2).actionType = QuestActionType::kDText;
  Man(2).ShowSpeechWindow("baa", "full", -1);
  Man(0).ShowSpeechWindow("hello", "full", -1);
  // The icon is set after the speech, because man_ann's own opening would have hidden it.
  Man(0).SetIcon(1, "icon_good_1", 1000);
  ASSERT_TRUE(Man(2).speech.open);
  guide.actionType = QuestActionType::kDText;
  _M_EDIP::ShowSpeechWindow("I am the guide", "full", -1);
  EXPECT_TRUE(guide.speech.open);
  EXPECT_FALSE(Man(0).speech.open) << "a remark closes under the guide's word";
  EXPECT_TRUE(Man(0).iconShown);
  EXPECT_TRUE(Man(2).speech.open) << "saying its quest's line";

  Man(0).ShowSpeechWindow("hello again", "full", -1);
  EXPECT_TRUE(guide.speech.open) << "he says his quest's line";
  // With another action his open window is no longer a quest's line, so the next opening may close
  // it.
  guide.actionType = QuestActionType::kPause;
  Man(0).ShowSpeechWindow("and again", "full", -1);
  EXPECT_FALSE(guide.speech.open) << "a townsperson's word closes his";

  // A window, the menu or the shop opening over the map closes all of them, quest lines too.
  _M_EDIP::ShowSpeechWindow("once more", "full", -1);
  // Opened by hand, since ShowSpeechWindow would close the guide's window, and all three must be
  // open before the call.
  Man(0).speech.open = true;
  _M_MAIN.CloseSpeechWindows();
  EXPECT_FALSE(guide.speech.open);
  EXPECT_FALSE(Man(0).speech.open);
  EXPECT_FALSE(Man(2).speech.open);
}

TEST_F(ManListTest, TheGeneralStatusKeepsAFixedMoodAndNeverChangesAShownIcon) {
  const struct {
    int noSicon;
    const char* icon;
    int chance;
    bool good;
  } cases[] = {{0, "icon_bad_2", 40, false},
               {-3, "icon_bad_2", 40, false},
               {1, "empty", 100, true},
               {2, "empty", 100, false},
               {5, "empty", 100, false}};
  for (const auto& c : cases) {
    _M_MAN& ann = Man(0);
    // Init gives every case a fresh record, so nothing carries over from the one before.
    ann.Init("man_ann");
    ann.noSicon = c.noSicon;
    // The flag starts as the opposite of the expected value, so a call that never wrote it would
    // fail. A noSicon of 0 or less lets the given mood through, 1 fixes a good one and the larger
    // values a bad one.
    ann.generalGood = !c.good;
    ann.SetGeneralStatus("icon_bad_2", 40, "general_fisher_bad_1", false);
    EXPECT_EQ(ann.generalIcon, c.icon) << c.noSicon;
    EXPECT_EQ(ann.generalIconChance, c.chance) << c.noSicon;
    EXPECT_EQ(ann.generalGood, c.good) << c.noSicon;
    EXPECT_EQ(ann.generalText, "general_fisher_bad_1") << "the text in every case";
  }
  Man(2).SetIcon(1, "icon_good_1", 5000);
  Man(2).SetGeneralStatus("icon_bad_1", 1, "t", false);
  EXPECT_EQ(Man(2).iconId, "icon_good_1");
  EXPECT_TRUE(Man(2).iconShown);
}

TEST_F(ManListTest, AnIconHidesWhenItsTimeIsPast) {
  _M_MAN& cid = Man(2);
  cid.SetIcon(0, "icon_good_1", 100);
  for (int i = 0; i < 6; ++i) {
    Frame(16);
    cid.Update();
  }
  EXPECT_TRUE(cid.iconShown) << "96 ms";
  Frame(16);
  cid.Update();
  EXPECT_FALSE(cid.iconShown);
  EXPECT_EQ(cid.iconId, "empty");
}

TEST_F(ManListTest, AQuestIconShowsOncePerTwoSecondsUpToItsMaxShows) {
  // The pause lasts far longer than the 8000 ms played below, so the quest and its icon settings
  // stay the same throughout.
  ASSERT_EQ(MapLua(kMapQuest).DoString(R"(
    q_walk = { term = {}, actions = {
      { type = "qa_pause", ttime = { 100000, 100001 }, icon = { "icon_good_rnd", 50, 100, 2 } },
    } }
  )"),
            0);
  _M_MAN_LIST::Init();
  _M_MAN& ann = Man(0);
  ASSERT_TRUE(ann.questIconPending);
  int shows = 0;
  for (int frame = 1; frame <= 80; ++frame) {
    Frame(100);
    ann.Update();
    // This holds just on the frame an icon appears. It lasts 50 ms and a frame takes 100, so it is
    // gone by the next one and no show is counted twice.
    if (ann.iconShown && ann.iconElapsed == 0) {
      ++shows;
      // The wait must pass 2000 ms, which happens on frame 21 at 2100. It then starts again from
      // 0, giving frame 42; carrying the extra 100 over would give 41. A third show would fall on
      // frame 63, inside the 80 played.
      EXPECT_TRUE(frame == 21 || frame == 42) << "at frame " << frame;
      EXPECT_EQ(ann.iconId.rfind("icon_good_", 0), 0u);
      const char n = ann.iconId.back();
      EXPECT_TRUE(n >= '1' && n <= '5') << ann.iconId;
      EXPECT_EQ(ann.iconDuration, 50);
    }
  }
  EXPECT_EQ(shows, 2);
  EXPECT_FALSE(ann.questIconPending) << "two shows, then no more";
}

TEST_F(ManListTest, GeneralIconsKeepToTheMapsLimitAndQuestIconsDoNotCount) {
  // Three townspeople are now present, one more than the limit set below, so the limit has
  // something to hold back.
  Man(3).SetLive(true);
  _M_MAN_LIST::Update();  // the free flags
  _M_MAIN.state.maxManIcons = 2;
  Man(0).SetIcon(0, "icon_bad_1", 100000);
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    Man(i).SetGeneralStatus("icon_good_1", 1, "general_fisher_good_1", true);
    Man(i).iconGeneralTime = 100000;
  }
  for (int frame = 0; frame < 20; ++frame) {
    Frame(40);
    UpdateTick();
    // The count is taken before the list's Update, which compares it with maxManIcons when a
    // general icon wants to show.
    _M_MAIN.state.shownManIcons = _M_MAN_LIST::CountIconsShown();
    _M_MAN_LIST::Update();
  }
  EXPECT_EQ(_M_MAN_LIST::CountIconsShown(), 2);
  EXPECT_TRUE(Man(0).iconShown) << "its quest icon, not counted";
  EXPECT_EQ(Man(0).iconKind, 0);
  EXPECT_TRUE(Man(2).iconShown && Man(3).iconShown);

  Man(2).SetIcon(0, "empty", 0);
  Man(3).SetIcon(0, "empty", 0);
  Man(0).SetIcon(0, "empty", 0);
  // All three icons are cleared and the count is 0, so several townspeople could want the single
  // place in one pass. The count has to rise as icons appear, or each would still see a free
  // place.
  _M_MAIN.state.shownManIcons = 0;
  _M_MAIN.state.maxManIcons = 1;
  Frame(40);
  UpdateTick();
  _M_MAN_LIST::Update();
  EXPECT_EQ(_M_MAN_LIST::CountIconsShown(), 1) << "within one frame too";
  // The map's state is global and outlives the test, so the changed limits are put back.
  _M_MAIN.state = city_map::MapState();
}

TEST(ManRules, FixedRowsAndShadowsByName) {
  // A row of 0 means no fixed row. For the shadow the name comes before the type:
  // man_theatre_sim_spec_5 gets "empty" although its type is a horse. Names are matched whole:
  // man_stadium_sim_spec_2 has no shadow, while man_stadium_sim_spec_24, which begins the same
  // way, has one.
  struct Case {
    const char* name;
    const char* type;
    int row;
    const char* shadow;
  } const cases[] = {
      {"man_tower_sim_spear_2", "man_m_1", 766, "m_man_shadow"},
      {"man_wind_sim_look_3", "man_m_1", 340, "m_man_shadow"},
      {"man_wind_sim_look_4", "man_m_1", 0, "m_man_shadow"},
      {"man_stadium_sim_spec_14", "man_m_1", 323, "empty"},
      {"man_stadium_sim_spec_13", "man_m_1", 324, "empty"},
      {"man_stadium_sim_spec_2", "man_m_1", 0, "empty"},
      {"man_stadium_sim_spec_24", "man_m_1", 0, "m_man_shadow"},
      {"man_stadium_cue_1", "man_m_1", 421, "m_man_shadow"},
      {"man_theatre_sim_spec_5", "horse_m_1", 0, "empty"},
      {"man_yard_m_sim_boat_1", "man_m_1", 0, "empty"},
      {"man_any", "horse_m_2", 0, "m_horse_shadow"},
      {"man_any", "sheep_m_1", 0, "m_sheep_shadow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedRowOf(c.name), c.row) << c.name;
    // The shadows are C strings, so they are compared by their characters and not by address.
    EXPECT_STREQ(ShadowNodeOf(c.name, c.type), c.shadow) << c.name;
  }
}

}  // namespace
}  // namespace tolvarin
