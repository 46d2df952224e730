// A level's start, win and revert, the chest prizes of a bonus level, the gameplay-log lines and
// the developer shortcuts, on the small level set.
#include "game/level/level_booking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_screen.h"
#include "game/level/level_stats.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

using Calls = std::vector<std::string>;

// The calls recorded, but the gameplay-log lines (their texts are checked in the file).
Calls RecordedCalls() {
  Calls calls;
  // The prefix is matched at position 0 only, so an entry that merely contains "GameLog(" further
  // on is kept. The order of the remaining entries is unchanged, which lets the tests compare
  // whole call sequences.
  for (const std::string& entry : CallLog::Entries())
    if (entry.rfind("GameLog(", 0) != 0) calls.push_back(entry);
  return calls;
}

// Each test puts the profile at a position with Progress, loads or starts the level there, and
// then checks three things: the profile fields, the recorded calls and the text added to
// gameplay.log. Tests that look at saved files call ActivePlayer first.
class LevelBookingTest : public tolvarin_test::LevelTest {
 protected:
  void SetUp() override {
    tolvarin_test::LevelTest::SetUp();
    // The start and win lines are read back from gameplay.log, so the gameplay log has to be on
    // before a level starts.
    DebugFlags.is_gamelog = true;
  }
  std::string GameplayLog() const { return UserFile("gameplay.log"); }
  // An active player whose profile file WinLevel writes.
  void ActivePlayer() {
    // Player and slot are both 0, and the tests then look for the saved profile in profile_0.lua.
    ProfileList.active_num = 0;
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Anna";
    ProfileList.slot[0] = 0;
  }
  // Chapter and number count from 0 while the Lua tables count from 1: chapter 0, "level_basic",
  // number 0 is levels_levels.chapter_1.level_basic[1]. The common number runs on across the level
  // types of a chapter, so it does not restart when the type changes.
  void Progress(int chapter, const char* type, int num, int common) {
    CurrentProfile.chapter = chapter;
    CurrentProfile.level_type = type;
    CurrentProfile.level_num = num;
    CurrentProfile.level_common = common;
  }
};

// One start: the Lua change and castle fields go in, and the recorded calls, hint delay and log
// line are what must come out.
struct StartCase {
  const char* what;
  const char* spoil;  // Lua run into the game's tables first
  bool castle;
  const char* castle_file;
  Calls calls;
  int hint_delay_ms;
  const char* log;  // the start line, "" for none
};

TEST_F(LevelBookingTest, StartLevelSetsUpEachModeAndWritesItsStartLine) {
  // The level file named in the table decides the mode, so most rows only swap that name. The
  // hidden-objects row skips the field, background and task calls altogether. The last two rows
  // run the same castle_puzzle file: only the castle flag adds the any_castle_level help pages,
  // the music, the level scene and a start line, while the long hint delay comes with the puzzle
  // in both.
  const StartCase cases[] = {
      {"normal",
       "",
       false,
       "",
       {"LoadLevelData", "_TROPHY_AGENT::LoadInfoNodes", "_G_GAME::Init",
        "_G_GAMEFIELD::StartLevel(normal)", "_G_BACK::Load(g_back_sea_boats, 1)",
        "_G_INT_TASK::Load", "_A44_GAMEHELP::OpenLevelPages(lv_basic_1)", "_A8_TIPS::Clear"},
       7000,
       "\n========== LEVEL START - NORMAL - lv_basic_1 (chapter=0, type=level_basic, "
       "common_num=0) =========="},
      {"crash, without a background entry",
       "levels_levels.chapter_1.level_basic[1][1] = 'lv_reserve'",
       false,
       "",
       {"LoadLevelData", "_TROPHY_AGENT::LoadInfoNodes", "_G_GAME::Init",
        "_G_GAMEFIELD::StartLevel(crash)", "_G_BACK::Load(, 0)", "_G_INT_TASK::Load",
        "_A44_GAMEHELP::OpenLevelPages(lv_reserve)", "_A8_TIPS::Clear"},
       7000,
       "\n========== LEVEL START - CRASH - lv_reserve (chapter=0, type=level_basic, "
       "common_num=0) =========="},
      {"hidden objects",
       "levels_levels.chapter_1.level_basic[1][1] = 'lv_med'",
       false,
       "",
       {"LoadLevelData", "_G_GAME_ISPY::Start", "_A44_GAMEHELP::OpenLevelPages(lv_med)",
        "_A8_TIPS::Clear"},
       7000,
       "\n========== LEVEL START - ISPY - lv_med (chapter=0, type=level_basic, "
       "common_num=0) =========="},
      {"castle puzzle",
       "",
       true,
       "castle_puzzle",
       {"LoadLevelData", "_TROPHY_AGENT::LoadInfoNodes", "_G_GAME::Init",
        "_G_GAMEFIELD::StartLevel(puzzle)", "_G_BACK::Load(g_back_zeus_day, 2)",
        "_G_INT_TASK::Load", "_A44_GAMEHELP::OpenLevelPages(castle_puzzle)",
        "_A44_GAMEHELP::OpenLevelPages(any_puzzle_level)",
        "_A44_GAMEHELP::OpenLevelPages(any_castle_level)", "_A8_TIPS::Clear", "PlayLevelMusic",
        "StartLevelScene"},
       900000,
       "\n========== LEVEL START - CASTLE PUZZLE - castle_puzzle =========="},
      {"a puzzle outside the castle has no start line",
       "levels_levels.chapter_1.level_basic[1][1] = 'castle_puzzle'",
       false,
       "",
       {"LoadLevelData", "_TROPHY_AGENT::LoadInfoNodes", "_G_GAME::Init",
        "_G_GAMEFIELD::StartLevel(puzzle)", "_G_BACK::Load(g_back_zeus_day, 2)",
        "_G_INT_TASK::Load", "_A44_GAMEHELP::OpenLevelPages(castle_puzzle)",
        "_A44_GAMEHELP::OpenLevelPages(any_puzzle_level)", "_A8_TIPS::Clear"},
       900000,
       ""},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameStartForTests();
    // The level tables are run afresh for each row, so a name swapped in by an earlier row does
    // not carry over.
    ASSERT_EQ(GameLua().DoFile("levels.lua"), 0);
    DebugFlags.is_gamelog = true;
    Game(c.spoil);
    Progress(0, "level_basic", 0, 0);
    CurrentProfile.is_time = true;
    CurrentProfile.score = 40;
    CurrentProfile.gold = 250;
    CurrentLevel.castle = c.castle;
    CurrentLevel.castle_file = c.castle_file;
    // These flags are raised beforehand so that the checks below prove StartLevel lowers them;
    // left at false, they would pass even if the start never touched them.
    CurrentLevel.running = CurrentLevel.cheat_win = CurrentLevel.field_shown = true;
    CurrentLevel.delayed_calls.Add([] {}, 100);
    // The log grows from row to row, so its length before the start marks where this row's text
    // begins.
    const std::string log_before = GameplayLog();
    CallLog::Start();
    StartLevel();
    CallLog::Stop();
    EXPECT_EQ(RecordedCalls(), c.calls);
    EXPECT_TRUE(CurrentProfile.is_play);
    EXPECT_TRUE(CurrentLevel.timed);
    EXPECT_FALSE(CurrentLevel.running);
    EXPECT_FALSE(CurrentLevel.cheat_win);
    EXPECT_FALSE(CurrentLevel.field_shown);
    // An armed snapshot, with the score and gold kept beside it, is what RevertLevelEarnings later
    // restores from.
    EXPECT_TRUE(CurrentLevel.snapshot_armed);
    EXPECT_EQ(CurrentLevel.start_score, 40);
    EXPECT_EQ(CurrentLevel.start_gold, 250);
    EXPECT_EQ(CurrentLevel.hint_delay_ms, c.hint_delay_ms);
    // The call queued before is gone; a castle level has queued its two start sounds since.
    EXPECT_EQ(CurrentLevel.delayed_calls.GetCount(), c.castle ? 2 : 0);
    const std::string written = GameplayLog().substr(log_before.size());
    std::string expected = c.log;
    // The expected text starts with "\n", so the added "\r" makes the leading break "\r\n", as it
    // stands in the file. A row with no start line must add nothing at all, not even an empty
    // line.
    if (!expected.empty()) expected = "\r" + expected + "\r\n";
    EXPECT_EQ(written, expected);
  }
}

// One badly typed value in levels_back, and what the start makes of it.
struct MistypedCase {
  const char* spoil;  // Lua run into the game's tables first
  const char* back;   // the background load the start makes
  const char* line;   // the one Warning, naming the value's path and what it reads as
  int errors;         // a background without a name has no outline colour either: one Error
};

TEST_F(LevelBookingTest, ALevelEntryOfTheWrongTypeReadsAsItsDefaultWithOneWarning) {
  // In the first row the whole entry is a string, so name and scenario both fall back to their
  // defaults, yet only the entry itself is warned about. The other two rows spoil a single field
  // and the remaining one is still used: a bad scenario keeps the name, and a bad name keeps
  // scenario 1.
  const MistypedCase cases[] = {
      {"levels_back.lv_basic_1 = 'g_back_sea_boats'", "_G_BACK::Load(, 0)",
       "[qelt_game.lua] levels_back.lv_basic_1: a table expected, read as empty", 1},
      {"levels_back.lv_basic_1.scenario = 'two'", "_G_BACK::Load(g_back_sea_boats, 0)",
       "[qelt_game.lua] levels_back.lv_basic_1.scenario: a number expected, read as 0", 0},
      {"levels_back.lv_basic_1.name = {}", "_G_BACK::Load(, 1)",
       "[qelt_game.lua] levels_back.lv_basic_1.name: a text expected, read as \"\"", 1},
  };
  for (const MistypedCase& c : cases) {
    SCOPED_TRACE(c.spoil);
    // The first row leaves a string where the next two set fields of a table, so the tables must
    // be restored before each change.
    ASSERT_EQ(GameLua().DoFile("levels.lua"), 0);
    Game(c.spoil);
    Progress(0, "level_basic", 0, 0);
    hge_->ClearLogLines();
    CallLog::Start();
    StartLevel();
    CallLog::Stop();
    const Calls calls = RecordedCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.back), calls.end());
    EXPECT_EQ(CountLogLines(c.line), 1);
    // Together with the check above, this shows that the expected warning is the only one: a
    // second warning about any other value would raise this count.
    EXPECT_EQ(CountLogLines("| Warning"), 1);
    // Without a name there is no background file to run: its two lines, and the outline's colour
    // cannot be read either.
    const bool no_name = std::string(c.back).find("(,") != std::string::npos;
    // A row without a name gives 2 + 1 = 3 error lines; the row with only a bad scenario gives
    // none. An empty name is recognised by the "(," in the expected background call.
    EXPECT_EQ(ErrorLines(), (no_name ? 2 : 0) + c.errors);
    EXPECT_EQ(CountLogLines("border_color of the level's background cannot be read"), c.errors);
  }
}

TEST_F(LevelBookingTest, ALevelThatDidNotLoadIsNotStartedAndItsScreenGoesBackToTheMap) {
  Game("levels_levels.chapter_1.level_basic[1][1] = 'lv_broken'");
  Progress(0, "level_basic", 0, 0);
  CurrentProfile.gold = 250;
  CallLog::Start();
  StartLevel();
  CallLog::Stop();
  // The start stops right after the failed load: no help pages are opened, no field is set up and
  // no start line is written.
  EXPECT_EQ(RecordedCalls(), (Calls{"LoadLevelData"}));
  // With no snapshot armed, a later revert has nothing to restore and leaves the player's gold as
  // it is.
  EXPECT_FALSE(CurrentLevel.snapshot_armed);
  EXPECT_EQ(GameplayLog(), "");

  // The screen waits for its music, then leaves on its first active frame.
  OpenLevelScreen();
  LevelScreenUpdate();
  EXPECT_FALSE(IsTransitionRunning());
  PlayLevelMusic();
  LevelScreenUpdate();
  EXPECT_TRUE(IsTransitionRunning());
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::LevelToMap));
}

TEST_F(LevelBookingTest, ACastleLevelThatDidNotLoadStillLeavesItsScreen) {
  CurrentLevel.castle = true;
  CurrentLevel.castle_file = "lv_gone";
  // Unlike the story level above, no PlayLevelMusic call is needed here: opening the screen
  // already makes it active, so a single update is enough to begin the way back to the map.
  OpenLevelScreen();
  EXPECT_TRUE(CurrentLevel.screen_active) << "no transition brings a castle level its music";
  LevelScreenUpdate();
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::LevelToMap));
}

// The start keeps 10 score and 100 gold; after earning up to 55 and 160, the revert sets both back
// to the kept values and clears the panel's own counters.
TEST_F(LevelBookingTest, RevertGivesBackTheEarningsOnlyOncePerStart) {
  Progress(0, "level_basic", 0, 0);
  CurrentProfile.score = 10;
  CurrentProfile.gold = 100;
  StartLevel();
  CurrentProfile.score = 55;
  CurrentProfile.gold = 160;
  _G_INT_TIMER::score = 7;
  _G_INT_TIMER::gold = 8;
  RevertLevelEarnings();
  EXPECT_EQ(CurrentProfile.score, 10);
  EXPECT_EQ(CurrentProfile.gold, 100);
  EXPECT_EQ(_G_INT_TIMER::score, 0);
  EXPECT_EQ(_G_INT_TIMER::gold, 0);
  EXPECT_FALSE(CurrentLevel.snapshot_armed);

  // Gold earned after the first revert (a failure, then an abort) stays.
  CurrentProfile.gold = 130;
  // The panel's gold is set again to show that a disarmed revert leaves the panel alone as well as
  // the profile.
  _G_INT_TIMER::gold = 3;
  RevertLevelEarnings();
  EXPECT_EQ(CurrentProfile.gold, 130);
  EXPECT_EQ(_G_INT_TIMER::gold, 3);

  // A win disarms it too.
  StartLevel();
  WinLevel();
  CurrentProfile.gold = 999;
  RevertLevelEarnings();
  EXPECT_EQ(CurrentProfile.gold, 999);
}

// The prizes text is the Lua value of the entry, except "big", which the test turns into a list of
// 150 numbers. The length of served also sets how many prizes are asked for.
struct ChestCase {
  const char* what;
  const char* file;
  const char* prizes;  // levels_bonus_chest[file], "" for none
  std::vector<int> served;
  int log_lines;
};

TEST_F(LevelBookingTest, ChestsTakeTheBonusLevelsPrizesInOrderAndThenRepeatTheLast) {
  // With { 50, 100 } the third and fourth chests repeat 100. An entry that is no number still
  // takes its place as 0, so { 'ten', 30, {} } gives 0, 30, 0, and the repeated last prize is 0
  // too. A level that is not a bonus level gives 0 even when a list exists under its name.
  const ChestCase cases[] = {
      {"two prizes", "lv_extra_1", "{ 50, 100 }", {50, 100, 100, 100}, 0},
      {"no entry", "lv_extra_1", "nil", {0, 0}, 0},
      {"no numbers", "lv_extra_1", "{ 'ten', 30, {} }", {0, 30, 0, 0}, 0},
      {"not a bonus level", "lv_basic_1", "{ 50, 100 }", {0, 0, 0}, 0},
      {"more than there is room for", "lv_extra_1", "big", {1, 2, 3}, 1},
  };
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(c.what);
    hge_->ClearLogLines();
    const std::string prizes = c.prizes;
    if (prizes == "big")
      Game("local t = {} for i = 1, 150 do t[i] = i end levels_bonus_chest['" +
           std::string(c.file) + "'] = t");
    else
      Game("levels_bonus_chest['" + std::string(c.file) + "'] = " + prizes);
    // The file is put in the first basic slot, where Progress points, so its own name and not its
    // place in the table makes it a bonus level.
    Game("levels_levels.chapter_1.level_basic[1][1] = '" + std::string(c.file) + "'");
    Progress(0, "level_basic", 0, 0);
    StartLevel();
    std::vector<int> served;
    for (std::size_t i = 0; i < c.served.size(); ++i) served.push_back(NextBonusChestPrize());
    EXPECT_EQ(served, c.served);
    EXPECT_EQ(CountLogLines("only the first 100 are given"), c.log_lines);
  }
  // The long list keeps its first 100 prizes.
  EXPECT_EQ(CurrentLevel.bonus_chest_count, 100);
  // The generated list holds i at position i, so index 99, the last one kept, must hold 100.
  EXPECT_EQ(CurrentLevel.bonus_chest_prizes[99], 100);
}

// A position before the win, the position expected after it, and the save point that belongs to
// the new position.
struct WinCase {
  const char* what;
  int chapter;
  const char* type;
  int num;
  int common;
  int want_chapter;
  const char* want_type;
  int want_num;
  int want_common;
  bool ending;
  const char* save_point;
};

TEST_F(LevelBookingTest, AWinMovesTheProgressOnAndAppliesTheNextSavePoint) {
  // Winning basic level 0 moves to 1; winning level 1, the last one, moves to the reserve type
  // with number 0, while the common number goes from 1 to 2. Extra levels go round within their
  // type, from 1 back to 0, with the common number still rising. A final level opens the next
  // chapter at zero, but in chapter 7 the chapter stays and the ending flag is set instead.
  const WinCase cases[] = {
      {"a basic level", 0, "level_basic", 0, 0, 0, "level_basic", 1, 1, false, "ch_01_level_02"},
      {"the last basic level", 0, "level_basic", 1, 1, 0, "level_reserve", 0, 2, false,
       "ch_01_level_reserve_01"},
      {"an extra level wraps", 3, "level_extra", 1, 4, 3, "level_extra", 0, 5, false,
       "ch_04_level_reserve"},
      {"the final level of chapter 6", 6, "level_final", 0, 9, 7, "level_basic", 0, 0, false,
       "ch_07_level_finish"},
      {"the final level of chapter 7", 7, "level_final", 0, 9, 7, "level_basic", 0, 0, true,
       "ch_07_level_finish"},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentProfile.is_game_ending = false;
    Progress(c.chapter, c.type, c.num, c.common);
    // The level of the new position is loaded before recording starts, so LoadLevelData does not
    // show up among the calls checked below.
    ASSERT_TRUE(LoadLevelData());
    CallLog::Start();
    WinLevel();
    CallLog::Stop();
    EXPECT_EQ(CurrentProfile.chapter, c.want_chapter);
    EXPECT_EQ(CurrentProfile.level_type, c.want_type);
    EXPECT_EQ(CurrentProfile.level_num, c.want_num);
    EXPECT_EQ(CurrentProfile.level_common, c.want_common);
    EXPECT_EQ(CurrentProfile.is_game_ending, c.ending);
    // The statistics are closed before the save point is applied, and the save point is that of
    // the level to come, not of the one just won.
    EXPECT_EQ(RecordedCalls(),
              (Calls{"LevelStats::EndLevel", std::string("ApplySavePoint(") + c.save_point + ")"}));
  }
}

// The state is the entry in extra_levels for castle level 4: a win turns 1 into 2, and 2 stays 2.
struct CastleWinCase {
  const char* what;
  int index;
  int state_before;
  int extra_num, coins, state_after;
};

TEST_F(LevelBookingTest, ACastleWinCountsAndPaysItsCoinsOnlyTheFirstTime) {
  // Both wins of level 4 raise extra_num, which is set back to 0 for each row, but only the change
  // from state 1 to 2 pays the 30 coins. The indexes 30 and -1 lie outside the range and book
  // nothing.
  const CastleWinCase cases[] = {
      {"first win", 4, 1, 1, 30, 2},
      {"second win", 4, 2, 1, 0, 2},
      {"an index past the castle levels", 30, 1, 0, 0, 1},
      {"a negative index", -1, 1, 0, 0, 1},
  };
  for (const CastleWinCase& c : cases) {
    SCOPED_TRACE(c.what);
    hge_->ClearLogLines();
    Progress(2, "level_basic", 1, 1);
    CurrentProfile.extra_num = 0;
    CurrentProfile.castle_coins = 0;
    CurrentProfile.extra_levels = {};
    CurrentProfile.extra_levels[4] = c.state_before;
    // Entries 0 and 29 are the ends of the range. Were a bad index pulled in to the nearest end,
    // one of them would turn to 2 and the checks below would catch it.
    CurrentProfile.extra_levels[0] = 1;
    CurrentProfile.extra_levels[29] = 1;
    CurrentLevel.castle = true;
    CurrentLevel.castle_index = c.index;
    CurrentLevel.castle_file = "castle_normal";
    _G_INT_TIMER::coins_number = 30;
    ASSERT_TRUE(LoadLevelData());
    CallLog::Start();
    WinLevel();
    CallLog::Stop();
    EXPECT_EQ(CurrentProfile.extra_num, c.extra_num);
    EXPECT_EQ(CurrentProfile.castle_coins, c.coins);
    EXPECT_EQ(CurrentProfile.extra_levels[4], c.state_after);
    EXPECT_EQ(CurrentProfile.extra_levels[0], 1);
    EXPECT_EQ(CurrentProfile.extra_levels[29], 1);
    EXPECT_EQ(CountLogLines("no extra level booked"), c.extra_num == 0 ? 1 : 0);
    // The story does not move.
    EXPECT_EQ(CurrentProfile.chapter, 2);
    EXPECT_EQ(CurrentProfile.level_common, 1);
    // No save point is applied after a castle win, since the story position stays where it was.
    EXPECT_EQ(RecordedCalls(), (Calls{"LevelStats::EndLevel"}));
  }
}

TEST_F(LevelBookingTest, AWonCrashLevelNamesTheMiniGameAndTheProfileIsSaved) {
  ActivePlayer();
  Progress(0, "level_reserve", 0, 2);
  ASSERT_TRUE(LoadLevelData());
  WinLevel();
  EXPECT_EQ(CurrentProfile.run_minigame, "crash_1");
  const std::string profile = UserFile("profile_0.lua");
  EXPECT_NE(profile.find("run_minigame = \"crash_1\""), std::string::npos) << profile;
  // The saved common number is already 3, up from 2, so the profile is written after the progress
  // has moved on; saving earlier would bring the player back to the level just won.
  EXPECT_NE(profile.find("level_common = 3"), std::string::npos);
  EXPECT_NE(UserFile("profile_list.lua"), "");
}

// Played time and limit are in milliseconds.
struct TimeCase {
  int played, limit;
  bool timed;
  const char* text;
};

TEST_F(LevelBookingTest, TheWinTimeTextShowsPlayedTimeLimitAndPercent) {
  // The percent is played * 100 / limit, cut down and not rounded: 8300000 / 120000 gives 69, and
  // 366100000 / 60000 gives 6101. A limit of 0 divides as 1, so 5000 gives 500000. Minutes run
  // past 59 with no hours. In the last row the product is 3000000000, more than a signed 32-bit
  // number holds, so the sum needs a wider type.
  const TimeCase cases[] = {
      {83000, 120000, true, "01:23 / 02:00 (69)"},
      {83000, 120000, false, "NOTIME 01:23 / 02:00 (69)"},
      {0, 0, true, "00:00 / 00:00 (0)"},
      {5000, 0, true, "00:05 / 00:00 (500000)"},
      {3661000, 60000, true, "61:01 / 01:00 (6101)"},
      {30000000, 30000000, true, "500:00 / 500:00 (100)"},
  };
  for (const TimeCase& c : cases)
    EXPECT_EQ(LevelWinTimeText(c.played, c.limit, c.timed), c.text) << c.text;
}

// The level file, castle flag and timed flag choose the form of the line; the numbers in it are
// the same for all rows.
struct WinLogCase {
  const char* what;
  const char* file;
  bool castle;
  bool timed;
  const char* line;
};

TEST_F(LevelBookingTest, AWinWritesTheLineOfItsKindOfLevel) {
  // Only the timed normal line has the t part for time gold. Bonus lines give the chests instead
  // of the time, and puzzle lines the turns left. A hidden-objects win has no text of its own but
  // still writes an empty line.
  const WinLogCase cases[] = {
      {"timed normal", "lv_basic_1", false, true,
       "========== LEVEL WIN - NORMAL - lv_basic_1, TIME = 01:23 / 02:00 (69), GOLD ( g = 11, s = "
       "1200(12), t = 36(13) ) = 36, TOTAL = 500 =========="},
      {"relaxed normal", "lv_basic_1", false, false,
       "========== LEVEL WIN - NORMAL - lv_basic_1, TIME = NOTIME 01:23 / 02:00 (69), GOLD ( g = "
       "11, s = 1200(12) ) = 36, TOTAL = 500 =========="},
      {"bonus", "lv_extra_1", false, true,
       "========== LEVEL WIN - BONUS - lv_extra_1, GOLD ( g = 11, s = 1200(12) ) = 36, TOTAL = "
       "500, CHESTS = 4 =========="},
      {"crash", "lv_reserve", false, true,
       "========== LEVEL WIN - CRASH - lv_reserve, TIME = 01:23 / 02:00 (69) =========="},
      {"hidden objects", "lv_med", false, true, ""},
      {"castle normal", "castle_normal", true, true,
       "========== LEVEL WIN - CASTLE NORMAL - castle_normal, TIME = 01:23 / 02:00 (69) "
       "=========="},
      {"castle puzzle", "castle_puzzle", true, true,
       "========== LEVEL WIN - CASTLE PUZZLE - castle_puzzle, TURNS REMAIN = 5/9 =========="},
  };
  for (const WinLogCase& c : cases) {
    SCOPED_TRACE(c.what);
    Game("levels_levels.chapter_1.level_basic[1][1] = '" + std::string(c.file) + "'");
    Progress(0, "level_basic", 0, 0);
    CurrentLevel.castle = c.castle;
    CurrentLevel.castle_index = 3;
    CurrentLevel.castle_file = c.file;
    CurrentProfile.is_time = c.timed;
    StartLevel();
    namespace T = _G_INT_TIMER;
    // The results are filled in after StartLevel, so they are the values the win finds, whatever
    // the start set up.
    T::play_time = 83000;
    T::level_time_start = 120000;
    // The log gives the time left in whole seconds, so 36900 ms is written as 36. The total of 36
    // in the same line is a separate value, total_prize_gold.
    T::time_left = 36900.0f;
    T::turns_left = 5;
    T::turns_total = 9;
    T::summary_gold = 11;
    T::score_number = 1200;
    T::score_prize_gold = 12;
    T::time_prize_gold = 13;
    T::total_prize_gold = 36;
    LevelStats::bonus_chests = 4;
    CurrentProfile.gold = 500;
    const std::string before = GameplayLog();
    WinLevel();
    EXPECT_EQ(GameplayLog().substr(before.size()), std::string(c.line) + "\r\n");
  }
}

// WinLevel stores the limit of 0 as 1 ms. That still shows as 00:00, while the percent becomes
// 2000 * 100 / 1 = 200000.
TEST_F(LevelBookingTest, AWinWithoutATimeLimitCountsTheLimitAsOne) {
  StartLevel();
  _G_INT_TIMER::play_time = 2000;
  _G_INT_TIMER::level_time_start = 0;
  WinLevel();
  EXPECT_EQ(_G_INT_TIMER::level_time_start, 1);
  EXPECT_NE(GameplayLog().find("00:02 / 00:00 (200000)"), std::string::npos);
}

TEST_F(LevelBookingTest, AutoWinBooksTheCurrentLevelWithItsValueInGold) {
  ActivePlayer();
  Progress(1, "level_basic", 1, 1);
  CurrentProfile.gold = 40;
  AutoWinLevel();
  // The 202 is the value of the level at the profile's position, added to the gold the player
  // already has. The saved profile must hold the sum, 242, so the gold is booked before saving.
  EXPECT_EQ(CurrentProfile.gold, 40 + 202);
  EXPECT_EQ(CurrentProfile.level_type, "level_reserve");
  EXPECT_EQ(CurrentProfile.level_common, 2);
  EXPECT_NE(UserFile("profile_0.lua").find("gold = 242"), std::string::npos);
  EXPECT_NE(GameplayLog().find("LEVEL WIN - NORMAL - lv_basic_2"), std::string::npos);
}

TEST_F(LevelBookingTest, ShortcutsOnALevelThatDidNotLoadBookNothing) {
  ActivePlayer();
  // The profile's chapter 1 is chapter_2 in the tables, so removing it makes the load fail for
  // both shortcuts.
  Game("levels_levels.chapter_2 = nil");
  for (void (*shortcut)() : {AutoWinLevel, FinishChapter}) {
    Progress(1, "level_basic", 1, 1);
    CurrentProfile.gold = 40;
    shortcut();
    EXPECT_EQ(CurrentProfile.gold, 40);
    EXPECT_EQ(CurrentProfile.chapter, 1);
    EXPECT_EQ(CurrentProfile.level_type, "level_basic");
    EXPECT_EQ(CurrentProfile.level_num, 1);
    EXPECT_EQ(CurrentProfile.level_common, 1);
    // FinishChapter must find out that the load failed before it restores buildings, or some of
    // these flags would already be set.
    EXPECT_EQ(CurrentProfile.is_map_build, (std::array<bool, _M_BUILD_LIST::kMaxBuilds>{}));
    EXPECT_EQ(UserFile("profile_0.lua"), "");
    EXPECT_EQ(GameplayLog().find("LEVEL WIN"), std::string::npos);
  }
}

// The shortcut jumps from the second basic level straight to the final one, so the profile ends at
// the start of the next chapter. Gold is set to that chapter's nominal 2000, not added to the 40
// the player had.
TEST_F(LevelBookingTest, FinishChapterRestoresItsBuildingsWinsTheFinalAndSetsTheNominalGold) {
  ActivePlayer();
  Progress(0, "level_basic", 1, 1);
  CurrentProfile.gold = 40;
  FinishChapter();
  for (const char* name : {"build_house1", "build_well", "build_mill", "build_forum"}) {
    SCOPED_TRACE(name);
    const int i = _M_BUILD_LIST::IndexOf(name);
    EXPECT_TRUE(CurrentProfile.is_map_build[i]);
    // A restored building gets one of the variants 0 to 2; the test accepts each of them.
    EXPECT_GE(CurrentProfile.build_variant[i], 0);
    EXPECT_LT(CurrentProfile.build_variant[i], 3);
  }
  EXPECT_EQ(CurrentProfile.chapter, 1);
  EXPECT_EQ(CurrentProfile.level_type, "level_basic");
  EXPECT_EQ(CurrentProfile.level_num, 0);
  EXPECT_EQ(CurrentProfile.level_common, 0);
  EXPECT_EQ(CurrentProfile.gold, 2000) << "chapter_2's gold_nominal";
  EXPECT_NE(GameplayLog().find("LEVEL WIN - NORMAL - lv_final"), std::string::npos);
}

TEST_F(LevelBookingTest, FinishChapterSkipsABuildingNameTheListLacks) {
  Game("levels_levels.chapter_1.build_open = { 'build_house1', 'build_castle', 'build_mill' }");
  Progress(0, "level_basic", 0, 0);
  FinishChapter();
  EXPECT_TRUE(CurrentProfile.is_map_build[_M_BUILD_LIST::IndexOf("build_house1")]);
  EXPECT_TRUE(CurrentProfile.is_map_build[_M_BUILD_LIST::IndexOf("build_mill")]);
  // IndexOf answers 0 for a name it does not find, and 0 is also a real building, so an unchecked
  // result would restore the wrong one.
  EXPECT_FALSE(CurrentProfile.is_map_build[0]) << "the first building stays a ruin";
  EXPECT_EQ(CountLogLines("build_open[2]: [build_castle] is no building, skipped"), 1);
  // The list has three names but its fourth place is read too; it comes back as an empty name and
  // is skipped with its own log line.
  EXPECT_EQ(CountLogLines("build_open[4]: [] is no building, skipped"), 1);
  // Skipped names do not stop the shortcut: the final level is still won and the chapter moves on.
  EXPECT_EQ(CurrentProfile.chapter, 1);
}

// Starting from chapter 7 there is no further chapter to open, so the win sets the ending flag and
// the profile returns to the first basic level of the same chapter.
TEST_F(LevelBookingTest, FinishGameWinsTheLastChaptersFinalLevel) {
  Progress(7, "level_basic", 1, 1);
  ASSERT_TRUE(LoadLevelData());
  FinishGame();
  EXPECT_TRUE(CurrentProfile.is_game_ending);
  EXPECT_EQ(CurrentProfile.chapter, 7);
  EXPECT_EQ(CurrentProfile.level_type, "level_basic");
  EXPECT_EQ(CurrentProfile.level_common, 0);
}

// The match is exact, including upper and lower case, so "Build_house1" is not found. A result of
// 0 alone does not tell build_academy from an unknown name; a caller has to check the name as
// well.
TEST(BuildListIndexOf, GivesThePositionAndZeroForANameTheListLacks) {
  tolvarin_test::RunBuildNames(false);
  const std::pair<const char*, int> cases[] = {
      {"build_academy", 0},
      {"build_house1", 6},
      {"build_ztemple", 35},
      {"build_castle", 0},
      {"", 0},
      {"Build_house1", 0},
  };
  for (const auto& [name, index] : cases) EXPECT_EQ(_M_BUILD_LIST::IndexOf(name), index) << name;
}

}  // namespace
}  // namespace tolvarin
