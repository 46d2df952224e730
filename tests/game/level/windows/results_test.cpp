// The results window on the small level set, driven as a player drives it (Esc, a click anywhere,
// the OK button) while the level scene's booking and the summary's rows are stood in for: what
// skips the show and what closes the window, when; the layouts' rows; a row landed only once; and
// the close giving back the modal flag and stopping the flying captions.
#include "game/level/windows/results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_stats.h"
#include "tests/game/level/windows/level_windows_test_support.h"

namespace tolvarin {
namespace {

// Plays the results window from tables of acts, each act standing for something the player, the
// booking or the summary does. The path under test runs from Open through the appearing animation
// and the booking to the show of rows; the first Esc, click or OK in the show lands the rows that
// remain, and a later one closes the window. The amounts come from the timer panel's shared
// values, which SetUp fills, and the booking is a flag set by hand, so each stage can be held as
// long as a case needs. The modal flag is saved by the open and put back by the close.
enum class Op { kAppear, kBook, kEsc, kClick, kOk, kFrames, kSummaryGold };
// The number counts frames and is read by kFrames alone; the other acts leave it at 0.
struct Act {
  Op op;
  int n = 0;
};

class ResultWindowTest : public tolvarin_test::LevelWindowsTest {
 protected:
  void SetUp() override {
    LevelWindowsTest::SetUp();
    namespace T = _G_INT_TIMER;
    // The amounts all differ, so a row filled from the wrong one shows up. The total is a value of
    // its own and no sum made by the window: a bonus level lands 40, 25 and 60 and still shows 80.
    T::summary_gold = 40;
    T::score_prize_gold = 25;
    T::time_prize_gold = 15;
    T::chest_prize_gold = 60;
    T::total_prize_gold = 80;
  }
  void OpenFor(const char* mode, bool timed) {
    CurrentLevel.mode = mode;
    CurrentLevel.timed = timed;
    ModalFlag = false;
    _A7_RESULT::Open();
  }
  void Do(const Act& a) {
    switch (a.op) {
      case Op::kAppear:
        // The cap of 100 frames keeps a window stuck in appearing from hanging the test; the
        // checks then fail instead.
        for (int i = 0; i < 100 && _A7_RESULT::WindowForTests().appearing; ++i) Step();
        break;
      case Op::kBook: _A7_RESULT::booked = true; break;
      case Op::kEsc: PressKey(platform::HGEK_ESCAPE); break;
      case Op::kClick: ClickAt(kNowhereX, kNowhereY); break;
      case Op::kOk: ClickAt(kOkX, kOkY); break;
      case Op::kFrames: Steps(a.n); break;
      // Lands the gold row by itself, as the summary does during the show, so that a later skip
      // finds one row already there.
      case Op::kSummaryGold: _A7_RESULT::ShowRow("gold", 40, true, false); break;
    }
  }
  // A null node reads as "(none)", which differs from a node whose text is empty.
  static std::wstring Text(const std::shared_ptr<qelt_engine::TextNode>& t) {
    return t ? t->GetText() : L"(none)";
  }
};

TEST_F(ResultWindowTest, WhatSkipsTheShowAndWhatClosesTheWindow) {
  const Act appear{Op::kAppear}, book{Op::kBook}, esc{Op::kEsc}, click{Op::kClick}, ok{Op::kOk};
  // At about 10 ms a frame this is some 400 ms, longer than the closing animation's lifetime of
  // 250.
  const Act closed_by_now{Op::kFrames, 40};
  struct Case {
    const char* what;
    const char* mode;
    bool timed;
    std::vector<Act> acts;
    bool open;
    const char* rows;  // g s t T: the rows landed
    int skips;
  };
  // After a skip the three inputs differ: Esc and the OK button close at once, while a click
  // elsewhere is ignored until about 500 ms have passed, so a hurried second click does not throw
  // away the amounts just landed.
  const Case cases[] = {
      {"Esc before the booking does nothing", "normal", true, {appear, esc}, true, "", 0},
      {"a click before the booking does nothing", "normal", true, {appear, click}, true, "", 0},
      {"a click while the window appears does nothing", "normal", true, {book, click}, true, "", 0},
      {"Esc during the show skips it", "normal", true, {appear, book, esc}, true, "gstT", 1},
      {"a second Esc closes",
       "normal",
       true,
       {appear, book, esc, esc, closed_by_now},
       false,
       "gstT",
       1},
      {"a click during the show skips it", "normal", true, {appear, book, click}, true, "gstT", 1},
      {"a click soon after the skip does not close",
       "normal",
       true,
       {appear, book, click, click, closed_by_now},
       true,
       "gstT",
       1},
      {"a click after 500 ms of frames closes",
       "normal",
       true,
       {appear, book, click, {Op::kFrames, 50}, click, closed_by_now},
       false,
       "gstT",
       1},
      {"the button closes at once after a skip",
       "normal",
       true,
       {appear, book, click, ok, closed_by_now},
       false,
       "gstT",
       1},
      {"the button during the show skips it", "normal", true, {appear, book, ok}, true, "gstT", 1},
      {"an untimed level has no time row, also on a skip",
       "normal",
       false,
       {appear, book, esc},
       true,
       "gsT",
       1},
      {"a bonus level lands its time row", "bonus", false, {appear, book, esc}, true, "gstT", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFor(c.mode, c.timed);
    // The log starts after the open, so the count of skips covers the acts alone.
    CallLog::Start();
    for (const Act& a : c.acts) Do(a);
    CallLog::Stop();
    const std::vector<std::string>& calls = CallLog::Entries();
    const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
    std::string rows;
    if (w.gold_shown) rows += 'g';
    if (w.score_shown) rows += 's';
    if (w.time_shown) rows += 't';
    if (w.total_shown) rows += 'T';
    EXPECT_EQ(IsScreenOpen(ScreenId::Results), c.open);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "_G_INT_TIMER::SkipSummary"), c.skips);
    // In these cases rows land through a skip alone, which also ends the summary: either no row is
    // shown and it still runs, or the rows are there and it has stopped.
    EXPECT_EQ(w.summary_running, rows.empty());
    if (IsScreenOpen(ScreenId::Results)) _A7_RESULT::ForceClose();
  }
}

TEST_F(ResultWindowTest, ASkipLandsTheBookedAmountsAndOnlyTheRowsNotYetLanded) {
  OpenFor("normal", true);
  Do({Op::kAppear});
  Do({Op::kBook});
  Do({Op::kSummaryGold});
  // The row landed with 40; had the skip landed it again, it would now read 99.
  _G_INT_TIMER::summary_gold = 99;  // the booking after the row landed does not land it again
  Do({Op::kEsc});
  const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
  EXPECT_EQ(Text(w.gold_value), L"40");
  EXPECT_EQ(Text(w.score_value), L"25");
  EXPECT_EQ(Text(w.time_value), L"15");
  EXPECT_EQ(Text(w.total_value), L"80");
  EXPECT_EQ(Text(w.chests_value), L"") << "no chests outside a bonus level";
}

TEST_F(ResultWindowTest, ABonusLevelsTimeRowShowsTheChestsGoldAndTheirCount) {
  LevelStats::bonus_chests = 3;
  OpenFor("bonus", false);
  Do({Op::kAppear});
  Do({Op::kBook});
  Do({Op::kEsc});
  const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
  // The time row takes the chests' 60 here and not the time prize of 15.
  EXPECT_EQ(Text(w.time_value), L"60");
  EXPECT_EQ(Text(w.chests_value), L"3");
  EXPECT_EQ(Text(w.total_value), L"80");
}

TEST_F(ResultWindowTest, TheCloseGivesBackTheModalFlagAndStopsTheFlyingCaptions) {
  OpenFor("normal", true);
  EXPECT_TRUE(ModalFlag);
  LayerNodePool& pool = _A7_RESULT::ResultPool();
  const int id = pool.Add("a7_fx_result_land", "a7_g_gold_fly_1");  // no end: not described
  // The id is turned into a slot to reach the node, and the handle is kept so the node can still
  // be asked after the close.
  const qelt_engine::NodeHandle flying = pool.NodeAt(pool.FindSlot(id));
  ASSERT_TRUE(flying);
  Do({Op::kAppear});
  Do({Op::kBook});
  Do({Op::kEsc});
  Do({Op::kEsc});
  Do({Op::kFrames, 40});
  EXPECT_FALSE(IsScreenOpen(ScreenId::Results));
  EXPECT_FALSE(ModalFlag);
  EXPECT_FALSE(flying->IsInScene()) << "taken out of the scene";
}

TEST_F(ResultWindowTest, ForceCloseClosesAtOnce) {
  // Raised before the open and set here directly, because OpenFor would lower it: a close that
  // simply cleared the flag would fail the last check.
  ModalFlag = true;
  CurrentLevel.mode = "normal";
  _A7_RESULT::Open();
  _A7_RESULT::ForceClose();
  EXPECT_FALSE(IsScreenOpen(ScreenId::Results));
  EXPECT_TRUE(ModalFlag) << "as it was when the window opened";
}

}  // namespace
}  // namespace tolvarin
