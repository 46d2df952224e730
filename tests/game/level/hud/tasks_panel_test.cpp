// The tasks panel on the small level set: what a level's tasks load as, how they progress from the
// level counters, when their completion pays and asks for the win, and how a slot opens under the
// pointer.
#include "game/level/hud/tasks_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/resources/qelt_sprite.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

namespace T = _G_INT_TASK;

// Writes task lists as Lua text, loads them into the panel, moves the level counters with
// AddProgress and steps frames to see the slots react. A counter reaches its slot only in a panel
// frame, so the tests add progress, call Step and then read progress, completing and the win
// request. A slot that has reached its target goes through its completion steps until completed is
// set, and a prize is paid on the way. The panel, the timer, the statistics, the current level and
// the debug flags are shared global state, which SetUp or the cases put back to known values.
std::string Narrow(const std::wstring& w) { return qelt_engine::ToNarrow(w); }

class TaskPanelTest : public tolvarin_test::LevelTest {
 protected:
  // Input runs before Update, so a press or release is already handled when the slots advance in
  // the same frame.
  static bool PanelFrame() {
    _G_INT_TASK::Input();
    _G_INT_TASK::Update();
    return false;
  }
  // Drawing steps the slides' effects.
  static bool PanelRender() {
    _G_INT_TASK::Render();
    return false;
  }

  void SetUp() override {
    LevelTest::SetUp();
    InitKeyBindings();
    qelt_engine::Core::SetFrameFunc(PanelFrame);
    qelt_engine::Core::SetRenderFunc(PanelRender);
    // The table has no text for the combo task, and one of the description cases expects an empty
    // string for it.
    ASSERT_EQ(
        qelt_engine::Lua::State::Instance().DoString(
            "texts = texts or {}\n"
            "texts.g_int_task_desc = {\n"
            "  task_tile_all_desc2 = 'All tiles', task_tile_num_desc2 = '%1% tiles',\n"
            "  task_gem_num_desc2 = '%1% gems', task_crash_all_desc2 = 'All the parts',\n"
            "  task_star_all_desc2 = 'All the stars', task_score_num_desc2 = '%1% points',\n"
            "  task_chip_4_num_desc2 = '%1% red chips',\n"
            "  task_hero_1_num_desc2_1 = 'Zeus once', task_hero_1_num_desc2_2 = 'Zeus %1% times',\n"
            "  task_hero_1_num_desc2_3 = 'Zeus %1% times!',\n"
            "  task_prize_score_num = '+%1%', task_prize_gold_num = '%1% gold',\n"
            "  task_prize_time_num = '+%1% s', task_prize_man_num_2 = '%1% folk' }\n"
            "NODES.g_int_task_main = { type = 0, node_data = { x = 0, y = 0, hscale = 1,\n"
            "  vscale = 1, color = { 255, 255, 255, 255 } } }\n"),
        0);
    // Each slot gets a hidden, a shown and an opened position, 100 further down than the slot
    // before: slot 2 is hidden at (-200, 200) and shown at (100, 200).
    Game(
        "g_interface = g_interface or {}\n"
        "for i = 1, 4 do\n"
        "  g_interface['pos_task_slot_hide_' .. i] = { -200, 100 * i }\n"
        "  g_interface['pos_task_slot_show_' .. i] = { 100, 100 * i }\n"
        "  g_interface['pos_task_slot_open_' .. i] = { 180, 100 * i }\n"
        "end\n"
        "g_interface.dpos_task_slot_coins = { 10, 0 }\n"
        "g_interface.dpos_task_complete_effect = { 0, 5 }\n");
    // These rules choose among the numbered text variants. With them 1 takes the text ending in _1
    // and 3 the one ending in _2, as the hero and townsfolk cases expect.
    TextNumberRules = {2, 4, 5};
    CurrentLevel.file = "t";
    CurrentLevel.mode = "normal";
    CurrentLevel.castle = false;
    CurrentProfile.level_type = "level_basic";
    DebugFlags.is_task_prize = false;
    // An idle field lets a coin prize be paid at once; one test clears this flag to hold the
    // payment back.
    LevelStats::field_idle = true;
  }

  // The engine's state outlives the test: what it added goes.
  void TearDown() override {
    qelt_engine::Lua::State::Instance().DoString(
        "texts.g_int_task_desc = nil\nNODES.g_int_task_main = nil\n");
    LevelTest::TearDown();
  }

  // levels_task.t = { <entries> }, then the panel loads it.
  void Load(const std::string& entries) {
    // The current level's file is t, so the entries become its task list. The log is cleared
    // before the load, so Warnings counts only what the load and later steps write.
    Game("levels_task = { t = { " + entries + " } }");
    hge_->ClearLogLines();
    // A failed assertion leaves only this helper and not the test, so several tests check present
    // before they look into a slot.
    ASSERT_TRUE(T::Load());
  }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Slightly more than 10 ms, so the sum of n frames comes out above n * 10 ms and not a
      // rounding error below it.
      hge_->SetFrameDelta(0.01001f);
      hge_->StepFrame();
    }
  }
  // Frames until the slot's completion step changes (or it is done); the milliseconds run.
  int MsUntilStepChanges(int k) {
    const int step = T::slots[k].completion_step;
    // The last step ends by setting completed, so either change stops the wait. The result counts
    // 10 ms a frame, and -1 means that nothing changed within 20 s.
    for (int ms = 10; ms <= 20000; ms += 10) {
      Step();
      if (T::slots[k].completion_step != step || T::slots[k].completed) return ms;
    }
    return -1;
  }
  int Warnings() const { return CountLogLines("| Warning"); }
};

TEST_F(TaskPanelTest, ATaskWithoutANumberTakesItsTypesDefaultFromTheField) {
  LevelCounts& c = GameField().levelCounts;
  // The counts all differ, so each target tells which field it came from: type 1 takes 11 and type
  // 5 takes 15. They are set before Load, which reads them. Types 13 and 14 take a fixed 100, and
  // the types without a default get 0.
  c = {11, 12, 13, 15, 16, 19, 21, 22};
  const std::vector<std::pair<int, int>> cases = {{1, 11}, {2, 12},  {3, 13},  {5, 15},   {6, 16},
                                                  {9, 19}, {11, 21}, {12, 22}, {13, 100}, {14, 100},
                                                  {4, 0},  {7, 0},   {8, 0},   {10, 0}};
  for (const auto& [type, target] : cases) {
    SCOPED_TRACE(type);
    Load("{ type = " + std::to_string(type) + ", prize = { 0, 1 } }");
    ASSERT_TRUE(T::present[0]);
    EXPECT_EQ(T::slots[0].target, target);
    // The flag is set even where the default is 0, so it tells a missing number from a given one.
    EXPECT_TRUE(T::slots[0].default_target);
  }
}

TEST_F(TaskPanelTest, TheDescriptionFollowsTheTypeTheModeAndTheNumber) {
  struct Case {
    const char* what;
    const char* mode;
    bool castle;
    const char* entry;
    const char* icon;
    const char* text;
  };
  // Params count from 0 while the names of icons and texts count from 1, so param 3 leads to
  // chip_4 and param 0 to hero_1. For the gem task the mode is looked at before the castle flag,
  // and either one replaces both icon and text.
  const Case cases[] = {
      {"a tile task with a number", "normal", false, "type = 1, num = 7", "g_int_task_icon_tile",
       "7 tiles"},
      {"a tile task without", "normal", false, "type = 1", "g_int_task_icon_tile", "All tiles"},
      {"a gem task", "normal", false, "type = 2, num = 3", "g_int_task_icon_gem", "3 gems"},
      // The crash text has no place for the number: it shows as it is.
      {"a crash gem task with a number", "crash", false, "type = 2, num = 3",
       "g_int_task_icon_crash", "All the parts"},
      {"a castle gem task", "normal", true, "type = 2, num = 3", "g_int_task_icon_star",
       "All the stars"},
      {"crash wins over the castle", "crash", true, "type = 2", "g_int_task_icon_crash",
       "All the parts"},
      {"a score task of 100 shows its text unformatted", "normal", false, "type = 13",
       "g_int_task_icon_score", "%1% points"},
      {"a chip task names its skin from 1", "normal", false, "type = 8, num = 9, param = 3",
       "g_int_task_icon_chip_4", "9 red chips"},
      {"zeus three times", "normal", false, "type = 10, num = 3, param = 0",
       "g_int_task_icon_hero_1", "Zeus 3 times"},
      {"zeus once", "normal", false, "type = 10, num = 1, param = 0", "g_int_task_icon_hero_1",
       "Zeus once"},
      {"zeus without a number", "normal", false, "type = 10, param = 0", "g_int_task_icon_hero_1",
       ""},
      {"a text key the data lacks", "normal", false, "type = 12, num = 4", "g_int_task_icon_combo",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentLevel.mode = c.mode;
    CurrentLevel.castle = c.castle;
    Load(std::string("{ ") + c.entry + ", prize = { 0, 1 } }");
    ASSERT_TRUE(T::present[0]);
    EXPECT_EQ(T::slots[0].description, c.text);
    EXPECT_EQ(Narrow(T::slots[0].desc_text->GetText()), c.text);
    // The icon is worked out again from the fields the slot has stored, so this check also fails
    // if the load kept a wrong number, param or default flag.
    EXPECT_EQ(
        TaskLookFor(T::slots[0].type, T::slots[0].num, T::slots[0].default_target,
                    T::slots[0].param, c.mode == std::string("crash"), c.castle, TextNumberRules)
            .icon,
        c.icon);
  }
}

TEST_F(TaskPanelTest, FormattingNeverThrowsAndShowsATextWithoutPlaceholderAsItIs) {
  EXPECT_EQ(FormatTaskText("%1% gems", 4), "4 gems");
  EXPECT_EQ(FormatTaskText("All the parts", 4), "All the parts");
  EXPECT_EQ(FormatTaskText("", 4), "");
  // A percent sign that does not begin a placeholder must come back unchanged instead of counting
  // as a format error.
  EXPECT_EQ(FormatTaskText("Full 50%", 4), "Full 50%");
}

TEST_F(TaskPanelTest, FiveTasksFillFourSlotsCountFiveAndWarnOnce) {
  Load(
      "{ type = 13, num = 1 }, { type = 13, num = 2 }, { type = 13, num = 3 },"
      "{ type = 13, num = 4 }, { type = 13, num = 5 }");
  // The count is that of the entries in the data, not of the filled slots, so it is no bound for
  // an index into slots.
  EXPECT_EQ(T::task_count, 5);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(T::present[k]);
    // The indexes run from 0, and the targets 1 to 4 show that the entries keep their order and
    // the fifth is the one left out.
    EXPECT_EQ(T::slots[k].index, k);
    EXPECT_EQ(T::slots[k].target, k + 1);
  }
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(TaskPanelTest, ThePrizeShownDependsOnTheFlagTheKindAndTheLevelList) {
  struct Case {
    const char* what;
    bool prizes;
    const char* level_type;
    const char* prize;
    int kind;
    int amount;
    const char* text;
  };
  // A prize is a kind and an amount. Kind 3 is held in milliseconds and shown in seconds, so 15000
  // becomes "+15 s". On level_reserve the townsfolk prize is rewritten during the load, from kind
  // 5 with 3 to kind 0 with 1000. Without the flag only the text stays empty; kind and amount are
  // still stored.
  const Case cases[] = {
      {"no prizes shown without the flag", false, "level_basic", "{ 3, 15000 }", 3, 15000, ""},
      {"a time prize in seconds", true, "level_basic", "{ 3, 15000 }", 3, 15000, "+15 s"},
      {"townsfolk on a basic level", true, "level_basic", "{ 5, 3 }", 5, 3, "3 folk"},
      {"townsfolk elsewhere become score", true, "level_reserve", "{ 5, 3 }", 0, 1000, "+1000"},
      {"a kind outside the table", true, "level_basic", "{ 9, 50 }", 9, 50, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DebugFlags.is_task_prize = c.prizes;
    CurrentProfile.level_type = c.level_type;
    Load(std::string("{ type = 13, num = 10, prize = ") + c.prize + " }");
    EXPECT_EQ(T::slots[0].prize_kind, c.kind);
    EXPECT_EQ(T::slots[0].prize_amount, c.amount);
    EXPECT_EQ(Narrow(T::slots[0].prize_text->GetText()), c.text);
  }
}

TEST_F(TaskPanelTest, ATaskWithoutPrizeLoadsAndPaysNothing) {
  DebugFlags.is_task_prize = true;
  Load("{ type = 13, num = 10 }");
  ASSERT_TRUE(T::present[0]);
  // None has to differ from kind 0, because 0 is already the score prize.
  EXPECT_EQ(T::slots[0].prize_kind, TaskPrizeKind::None);
  EXPECT_EQ(Narrow(T::slots[0].prize_text->GetText()), "");
  T::AddProgress(TaskType::Score, 10, 0);
  // 600 frames are about 6 s, more than the longest completion timed below, which takes 1010 +
  // 2000 + 2000 = 5010 ms.
  Step(600);
  EXPECT_TRUE(T::slots[0].completed);
  EXPECT_EQ(_G_INT_TIMER::score, 0);
  EXPECT_EQ(_G_INT_TIMER::gold, 0);
}

TEST_F(TaskPanelTest, TheTimerPanelsCountUpsOfScoreAndGoldCompleteTheirTasks) {
  Load("{ type = 13, num = 100 }, { type = 14, num = 20 }");
  namespace Timer = _G_INT_TIMER;
  Timer::need_num_score_time = Timer::need_num_gold_time = 5;
  // In portions of 25 and 4, the 100 points are gone after four count-ups and the 20 gold after
  // five, within the 40 frames below.
  Timer::need_num_score_d = 25;
  Timer::need_num_gold_d = 4;
  Timer::score = 100;
  Timer::gold = 20;
  for (int i = 0; i < 40; ++i) {
    // The count-ups run after the panel's frame, so what they add is seen by the tasks one frame
    // later. The long Step after the loop covers the last portion.
    Step();
    Timer::CountUpScore();
    Timer::CountUpGold();
  }
  EXPECT_EQ(Timer::score, 0);
  EXPECT_EQ(Timer::gold, 0);
  Step(600);
  EXPECT_TRUE(T::slots[0].completed) << T::slots[0].progress;
  EXPECT_TRUE(T::slots[1].completed) << T::slots[1].progress;
  // The portions and times set above are global and would otherwise stay for the next test.
  Timer::ResetForTests();
}

TEST_F(TaskPanelTest, AParamOutsideItsCounterDropsTheTaskAndTheLevelCanStillBeWon) {
  Load(
      "{ type = 8, num = 3, param = 16 }, { type = 10, num = 1, param = -1 },"
      "{ type = 8, num = 3, param = 15 }");
  // One warning comes for each dropped task. Chip params go up to 15 and hero params up to 7, so
  // 16 and -1 are both out of range, and the one valid task moves up into slot 0.
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(T::present[0]);
  EXPECT_FALSE(T::present[1]);
  EXPECT_EQ(T::slots[0].param, 15);
  // Out of range at the counter too: nothing is written.
  T::AddProgress(TaskType::Chip, 5, 16);
  T::AddProgress(TaskType::Hero, 1, 8);
  T::AddProgress(TaskType::Chip, 3, 15);
  Step();
  // Only the task that was kept decides the win. A dropped one that still counted could never be
  // reached, and the level could not be won.
  EXPECT_TRUE(_G_GAME::win_requested);
}

TEST_F(TaskPanelTest, AnObligatoryTypeFourTaskReadsTheMonolithCounter) {
  Load("{ type = 4, num = 2 }");
  // Types 3 and 4 add to the same counter, so one call for each makes the 2 that the task needs.
  T::AddProgress(4, 1, 0);
  T::AddProgress(3, 1, 0);
  Step();
  EXPECT_EQ(T::slots[0].progress, 2);
  EXPECT_TRUE(T::slots[0].completing);
  EXPECT_TRUE(_G_GAME::win_requested);
}

TEST_F(TaskPanelTest, TheBarIsCutByProgressAtLeastOnePixelAndWholeForATargetOfZero) {
  struct Case {
    int progress, target;
    float shown;
  };
  // Over a width of 100, 5 of 10 gives 50 and 12 of 10 is held at 100. Targets of 0 and -3 give
  // the full width instead of a quotient.
  for (const Case& c : std::vector<Case>{{0, 10, 1.0f},
                                         {5, 10, 50.0f},
                                         {10, 10, 100.0f},
                                         {12, 10, 100.0f},
                                         {0, 0, 100.0f},
                                         {0, -3, 100.0f}}) {
    SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.target));
    EXPECT_FLOAT_EQ(TaskBarWidth(c.progress, c.target, 100.0f), c.shown);
  }
  Load("{ type = 13, num = 40 }");
  // The rectangle is 100 wide and 10 high. Against the target of 40, progress 0 shows the minimum
  // of 1 and progress 10 shows 100 * 10 / 40 = 25.
  T::slots[0].bar_rect = {10.0f, 20.0f, 110.0f, 30.0f};
  T::slots[0].Render();
  const qelt_engine::Sprite& bar = T::slots[0].progress_bar->GetSprite();
  EXPECT_FLOAT_EQ(bar.GetX(), 10.0f);
  EXPECT_FLOAT_EQ(bar.GetWidth(), 1.0f);
  EXPECT_FLOAT_EQ(bar.GetHeight(), 10.0f);
  T::slots[0].progress = 10;
  T::slots[0].Render();
  EXPECT_FLOAT_EQ(bar.GetWidth(), 25.0f);
}

// --- progress and completion

TEST_F(TaskPanelTest, ProgressFollowsTheCountersAndTheWinRuleTakesOnlyObligatoryTasks) {
  // The act runs straight after the load and only moves counters or flags in most cases, while the
  // check steps the frames in which the slots notice.
  struct Case {
    const char* what;
    const char* mode;
    const char* tasks;
    std::function<void()> act;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a counter past the target shows the target and pays once", "normal",
       "{ type = 13, num = 5, prize = { 1, 7 } }",
       [] {
         // The loop loads the task with this flag off, so the 7 gold are paid only because the
         // flag is looked at again after the load.
         DebugFlags.is_task_prize = true;
         T::AddProgress(13, 3, 0);
       },
       [this] {
         Step();
         EXPECT_EQ(T::slots[0].progress, 3);
         // The counter now stands at 3 + 6 = 9, past the target, and the slot has to stop at 5.
         T::AddProgress(13, 6, 0);
         Step();
         EXPECT_EQ(T::slots[0].progress, 5);
         CallLog::Start();
         Step(600);
         CallLog::Stop();
         EXPECT_EQ(T::slots[0].progress, 5);
         EXPECT_EQ(_G_INT_TIMER::gold, 7);
         int pays = 0;
         // The prefix matches every pay function, so this counts the payments of all kinds
         // together.
         for (const std::string& e : CallLog::Entries())
           pays += e.rfind("_G_INT_TASK::Pay", 0) == 0;
         EXPECT_EQ(pays, 1);
       }},
      {"a monolith task is reached the frame after the counter is filled", "normal",
       "{ type = 3, num = 999 }", [] { T::FillMonolithCounter(); },
       [this] {
         Step();
         EXPECT_TRUE(T::slots[0].completing);
         EXPECT_EQ(T::slots[0].progress, 999);
       }},
      {"two obligatory tasks win while the optional one is open", "normal",
       "{ type = 13, num = 5 }, { type = 14, num = 5, optional = true }, { type = 1, num = 2 }",
       [] {
         CurrentLevel.running = true;
         // The optional task is reached first and begins its completion, but it must not ask for
         // the win. That comes only once both other tasks, types 13 and 1, are reached.
         T::AddProgress(14, 5, 0);
       },
       [this] {
         Step();
         EXPECT_TRUE(T::slots[1].completing);
         EXPECT_FALSE(_G_GAME::win_requested);
         T::AddProgress(13, 5, 0);
         Step();
         EXPECT_FALSE(_G_GAME::win_requested);
         T::AddProgress(1, 2, 0);
         Step();
         EXPECT_TRUE(_G_GAME::win_requested);
         // In a normal level the request leaves the level running, unlike in the puzzle case that
         // follows.
         EXPECT_TRUE(CurrentLevel.running);
       }},
      {"a puzzle stops taking moves in the frame its last task is reached", "puzzle",
       "{ type = 8, num = 3, param = 2 }",
       [] {
         CurrentLevel.running = true;
         T::AddProgress(8, 3, 2);
       },
       [this] {
         Step();
         EXPECT_TRUE(_G_GAME::win_requested);
         EXPECT_FALSE(CurrentLevel.running);
       }},
      {"only optional tasks never ask for the win", "normal",
       "{ type = 13, num = 1, optional = true }", [] { T::AddProgress(13, 1, 0); },
       [this] {
         Step();
         EXPECT_TRUE(T::slots[0].completing);
         EXPECT_FALSE(_G_GAME::win_requested);
       }},
      {"an open task matches its type, and chips and heroes their param", "normal",
       "{ type = 8, num = 4, param = 3 }, { type = 5, num = 6 }", [] {},
       [this] {
         // For type 8 the second argument has to equal the task's param. Type 5 ignores it, so 99
         // matches as well.
         EXPECT_FALSE(T::HasOpenTask(8, 2));
         EXPECT_TRUE(T::HasOpenTask(8, 3));
         EXPECT_TRUE(T::HasOpenTask(5, 99));
         EXPECT_FALSE(T::HasOpenTask(9, 0));
         T::AddProgress(5, 2, 0);
         Step();
         // 6 wanted less 2 counted.
         EXPECT_EQ(T::GetRemaining(5, 0), 4);
         T::AddProgress(8, 4, 3);
         T::AddProgress(5, 4, 0);
         Step();
         EXPECT_FALSE(T::HasOpenTask(8, 3));
         EXPECT_EQ(T::GetRemaining(5, 0), 0);
         // A type without a task gives 0 as well, so 0 alone does not tell a finished task from
         // one the level never had.
         EXPECT_EQ(T::GetRemaining(9, 0), 0);
       }},
      {"all complete without tasks, and then only with every task reached", "normal",
       "{ type = 13, num = 1 }, { type = 14, num = 1, optional = true }",
       [] {
         // The loop has already loaded the tasks. They are dropped to ask the empty panel, and
         // then read again from the same levels_task.
         T::ResetForTests();
         EXPECT_TRUE(T::AllComplete());
         ASSERT_TRUE(T::Load());
       },
       [this] {
         EXPECT_FALSE(T::AllComplete());
         T::AddProgress(13, 1, 0);
         Step();
         // The optional task counts here, while the win request leaves it out.
         EXPECT_FALSE(T::AllComplete());
         EXPECT_TRUE(T::IsCompleting());
         T::AddProgress(14, 1, 0);
         Step();
         // Being reached is enough: the second task has had a single frame and is still in its
         // completion.
         EXPECT_TRUE(T::AllComplete());
       }},
      {"a zeus power counts for the hero and for the statistics", "normal",
       "{ type = 10, num = 2, param = 0 }",
       [] {
         T::AddProgress(10, 1, 0);
         T::AddProgress(10, 1, 1);
       },
       [this] {
         // Both powers count as heroes, but only the one with param 0 adds to zeus_help, which
         // gives 2 and 1.
         EXPECT_EQ(T::hero_count[0], 1);
         EXPECT_EQ(T::hero_count[1], 1);
         EXPECT_EQ(LevelStats::heroes, 2);
         EXPECT_EQ(LevelStats::zeus_help, 1);
         Step();
         EXPECT_EQ(T::slots[0].progress, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The win request, the statistics and the timer's score and gold outlive a case, so they are
    // reset before the next load.
    _G_GAME::ResetForTests();
    LevelStats::Reset();
    LevelStats::field_idle = true;
    _G_INT_TIMER::ResetForTests();
    DebugFlags.is_task_prize = false;
    CurrentLevel.mode = c.mode;
    CurrentLevel.running = false;
    Load(c.tasks);
    c.act();
    c.check();
  }
}

TEST_F(TaskPanelTest, ACompletionTakesItsTimesAndACoinPrizeWaitsForTheIdleField) {
  struct Case {
    const char* what;
    bool prizes;
    const char* prize;
    // From the reach to step 1, then to step 3 and to done: a step's timer takes the time of the
    // frame it starts in.
    std::vector<int> steps_ms;
  };
  // The flag changes only the last part, which takes 2000 ms with prizes and 500 ms without. The
  // first part is one frame longer than a second.
  const Case cases[] = {
      {"with prizes", true, "{ 0, 50 }", {1010, 2000, 2000}},
      {"without prizes", false, "{ 0, 50 }", {1010, 2000, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DebugFlags.is_task_prize = c.prizes;
    Load(std::string("{ type = 13, num = 1, prize = ") + c.prize + " }");
    T::AddProgress(13, 1, 0);
    Step();
    ASSERT_TRUE(T::slots[0].completing);
    std::vector<int> ms;
    for (int i = 0; i < 3; ++i) ms.push_back(MsUntilStepChanges(0));
    EXPECT_EQ(ms, c.steps_ms);
    EXPECT_TRUE(T::slots[0].completed);
    EXPECT_FALSE(T::IsCompleting());
  }

  DebugFlags.is_task_prize = true;
  Load("{ type = 13, num = 1, prize = { 4, 3 } }");
  T::AddProgress(13, 1, 0);
  // With a busy field the completion waits at step 2, which the runs above pass within a single
  // frame. The 400 frames, about 4 s, are far more than it needs to get there.
  LevelStats::field_idle = false;
  Step(400);
  EXPECT_EQ(T::slots[0].completion_step, 2);
  // The log opens just before the field turns idle, so it holds the one frame in which the coins
  // are paid.
  CallLog::Start();
  LevelStats::field_idle = true;
  Step();
  CallLog::Stop();
  EXPECT_EQ(T::slots[0].completion_step, 3);
  EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"_G_INT_TASK::PayCoins(3)"}));
}

// --- the developer keys

TEST_F(TaskPanelTest, ShiftWithASlotsDigitOrAAndRightCompletesTasksOnlyWithTheCheatsFlag) {
  struct Case {
    const char* what;
    bool cheats;
    const char* mode;
    std::vector<int> keys;
    std::vector<bool> reached;
  };
  // A digit picks its slot and A picks all of them. With 1 and 3 held together only slot 3 is
  // completed, not both.
  const Case cases[] = {
      {"slot 2", true, "normal", {'2'}, {false, true, false}},
      {"the highest slot of two", true, "crash", {'1', '3'}, {false, false, true}},
      {"every slot", true, "puzzle", {'A'}, {true, true, true}},
      {"without the flag", false, "normal", {'A'}, {false, false, false}},
      {"not in a bonus level", true, "bonus", {'A'}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DebugFlags.is_cheats = c.cheats;
    CurrentLevel.mode = c.mode;
    // A case that completes a task sets this flag, so it is cleared before the next one.
    CurrentLevel.cheat_win = false;
    Load("{ type = 13, num = 10 }, { type = 14, num = 10 }, { type = 1, num = 10 }");
    // Shift and the slot keys go down before Right, so all of them are held in the frame that sees
    // Right pressed.
    hge_->KeyDown(platform::HGEK_SHIFT);
    for (int key : c.keys) hge_->KeyDown(key);
    hge_->KeyDown(platform::HGEK_RIGHT);
    Step();
    hge_->KeyUp(platform::HGEK_RIGHT);
    Step();
    for (int key : c.keys) hge_->KeyUp(key);
    hge_->KeyUp(platform::HGEK_SHIFT);
    // One more frame without any key lets the panel see them released before the next case presses
    // them again.
    Step();
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(T::slots[k].completing, c.reached[k]) << k;
      if (c.reached[k]) {
        // The keys fill the progress up to the target of 10 and do not merely start the
        // completion.
        EXPECT_EQ(T::slots[k].progress, 10);
      }
    }
    // The flag follows the completed slots: it stays clear when the keys had no effect.
    EXPECT_EQ(CurrentLevel.cheat_win, c.reached[0] || c.reached[1] || c.reached[2]);
  }
}

// --- the pointer

TEST_F(TaskPanelTest, ASlotOpensOnPressAndReleaseInsideAndClosesOnLeavingOrAClick) {
  // The closed slot takes the pointer in an area of 100 by 50 and the open one in 300 by 80. The
  // point (250, 60) used below lies only in the larger one.
  ASSERT_EQ(
      Intersects().DoString("g_int = { task_slot_1 = { nr = 1, rect = { { 0, 0, 100, 50 } } },\n"
                            "          task_full_1 = { nr = 1, rect = { { 0, 0, 300, 80 } } } }"),
      0);
  Load("{ type = 13, num = 10 }");
  _G_INT_TASK_SLOT& s = T::slots[0];
  // A slot takes the pointer once it has slid in.
  T::ShowPanel();
  Step(100);
  // Pressed outside, released inside: stays closed.
  hge_->MoveMouse(500, 500);
  Step();
  // The press gets a frame of its own before the release, so the panel sees them as two events.
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  hge_->MoveMouse(50, 20);
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step();
  // Hovering follows the pointer alone, while opening also needs the press to have begun inside.
  EXPECT_TRUE(s.hovered);
  EXPECT_FALSE(s.open);
  // Pressed inside, released outside: stays closed.
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  hge_->MoveMouse(500, 500);
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step();
  EXPECT_FALSE(s.open);
  EXPECT_FALSE(s.hovered);
  // Both inside: opens.
  hge_->MoveMouse(50, 20);
  Step();
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step();
  EXPECT_TRUE(s.open);
  // Within the open area it stays open; leaving it closes.
  hge_->MoveMouse(250, 60);
  // Half a second passes here, so a slot that closed with a delay would be noticed too.
  Step(50);
  EXPECT_TRUE(s.open);
  // Leaving the open area closes the slot in the next frame, without a click.
  hge_->MoveMouse(500, 500);
  Step();
  EXPECT_FALSE(s.open);
  // Opened again, a release inside closes it.
  hge_->MoveMouse(50, 20);
  // These frames give the slot time to settle after closing before it is pressed again.
  Step(50);
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step();
  ASSERT_TRUE(s.open);
  Step(50);
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  // The press and release that opened the slot now close it, because it was already open when they
  // came.
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Step();
  EXPECT_FALSE(s.open);
}

}  // namespace
}  // namespace tolvarin
