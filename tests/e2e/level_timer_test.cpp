// The timer panel in a new player's first timed level, in the game's own loop on the default data:
// the panel slides in and the clock waits for the first chain; the chain's score pops up and counts
// up into the panel and the profile; when the time runs out the level fails and the level's score
// and gold go back to what they were at its start. While the clock runs down, the fill sinks
// within its tube and never covers the score and gold counters below it, and the warning's red
// fill shows over it once little time is left.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/support/drawn_boxes.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::Box;
using qelt_test::GameHarness;
namespace T = _G_INT_TIMER;

// Three chips of one colour, each the neighbour of the one before.
std::vector<CellPos> ThreeInARow(_G_GAMEFIELD& f) {
  // A cell counts as a chip of the chain only when its view is there and occupied, it holds an
  // element that is neither black nor carries a key or door type, and its kind matches. Both the
  // view and the content are asked, since either one alone would let through a cell that cannot be
  // chained.
  auto chip = [&f](const CellPos& p, int kind) {
    const _G_GAMEFIELD::CellContent& c = f.Content(p.column, p.row);
    return f.View(p.column, p.row).exists && f.View(p.column, p.row).occupied && c.hasElement &&
           !c.blackChip && c.keyDoorType == 0 && c.kind == kind;
  };
  // The scan starts at the highest row index and returns the first chain it meets, so the same
  // field gives the same three cells.
  for (int row = kFieldRows - 1; row >= 0; --row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellPos a{column, row};
      const int kind = f.Content(column, row).kind;
      // Kinds outside 0 to 6 are dropped here, before they are passed to the neighbour search.
      if (kind < 0 || kind > 6 || !chip(a, kind)) continue;
      f.GetNeighbours(column, row, kind, 5);
      // GetNeighbours leaves its answer in neighbourScratch, and the call for b below overwrites
      // it. The first answer is copied so that the loop over b goes on with the neighbours of a.
      const std::array<CellPos, 6> first = f.neighbourScratch;
      for (const CellPos& b : first) {
        // A negative column marks an entry of the scratch array with no cell in it; it must be
        // skipped before chip() uses it as an index.
        if (b.column < 0 || !chip(b, kind)) continue;
        f.GetNeighbours(b.column, b.row, kind, 5);
        // The start cell is a neighbour of b too, so it is ruled out by position; otherwise a, b,
        // a would pass for a chain of three.
        for (const CellPos& c : f.neighbourScratch)
          if (c.column >= 0 && !(c.column == column && c.row == row) && chip(c, kind))
            return {a, b, c};
      }
    }
  // An empty list means that the field has no such chain; the callers test for a size other than
  // 3.
  return {};
}

// The callback given to RunLoop is a state machine called once a frame. It only plays the input
// and notes what it saw in the flags below; the checks wait until the loop has ended, so a failure
// is reported with the whole run behind it.
TEST(LevelTimerEndToEnd, TheClockWaitsForTheFirstChainItsScoreCountsUpAndTimeOutFails) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();

  enum class Step {
    kLoading,
    kComic,
    kMap,
    kToLevel,
    kRunning,
    kWaiting,
    kChain,
    kCounting,
    kTimeOut,
    kDone
  };
  Step step = Step::kLoading;
  int wait = 0;
  bool key_held = false;
  // One tap takes two calls: the first presses the key and returns false, the second releases it
  // and returns true. A step that moves on when tap is true therefore never leaves its key held.
  auto tap = [&](int key) {
    if (!key_held) {
      hge->KeyDown(key);
      key_held = true;
      return false;
    }
    hge->KeyUp(key);
    key_held = false;
    return true;
  };
  int start_score = 0, start_gold = 0;
  bool waited_still = false, started_by_chain = false, counted_up = false, failed = false;
  int shown_score = 0;
  std::vector<CellPos> cells;
  std::size_t cell = 0;

  game.RunLoop(
      [&](int) {
        // Nothing is done during a transition, except when a key is still down: the press itself
        // may have begun the transition, and the release has to follow.
        if (IsTransitionRunning() && !key_held) return;
        _G_GAMEFIELD& field = GameField();
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            if (IsScreenOpen(ScreenId::Comics) && tap(platform::HGEK_SPACE)) step = Step::kMap;
            break;
          case Step::kMap:
            if (!IsScreenOpen(ScreenId::MapHud)) break;
            // Set before the play button is clicked, so that the profile already asks for a timed
            // game when the level starts.
            CurrentProfile.is_time = true;
            hge->MoveMouse(902, 712);
            // The counter keeps growing past 90, so the press comes on the 90th frame and the
            // release on the next one.
            if (++wait < 90) break;
            if (tap(platform::HGEK_LBUTTON)) {
              step = Step::kToLevel;
              wait = 0;
            }
            break;
          case Step::kToLevel:
            if (!IsScreenOpen(ScreenId::LevelStart)) break;
            if (++wait < 40) break;
            if (tap(platform::HGEK_LBUTTON)) step = Step::kRunning;
            break;
          case Step::kRunning:
            // The starting score and gold are read only when the level runs, the field is at rest
            // and the panel's intro is over, so they hold nothing from the chain to come.
            if (!CurrentLevel.running || !field.fieldIdle || T::intro_on) break;
            start_score = CurrentProfile.score;
            start_gold = CurrentProfile.gold;
            wait = 0;
            step = Step::kWaiting;
            break;
          case Step::kWaiting:
            // Sixty frames pass with no input. The exact comparison of the floats is meant: a
            // clock that has not started has had nothing subtracted from its full time.
            if (++wait < 60) break;
            waited_still = !T::running && T::time_left == static_cast<float>(T::level_time) &&
                           T::main->GetPosition().x == T::pos_show.x;
            cells = ThreeInARow(field);
            // Without a chain the run ends as done, and the check of the cell count after the loop
            // names the reason instead of a timeout.
            if (cells.size() != 3) {
              step = Step::kDone;
              hge->RequestClose();
              break;
            }
            step = Step::kChain;
            wait = 0;
            break;
          case Step::kChain:
            // The pointer rests three frames on each cell, so the drag over three cells takes nine
            // frames and the button is released on the tenth.
            if (cell < cells.size()) {
              const _G_GAMEFIELD::CellView& v = field.View(cells[cell].column, cells[cell].row);
              hge->MoveMouse(static_cast<float>(v.pixelX), static_cast<float>(v.pixelY));
              // The pointer is moved before the press, so the drag begins on the first cell; the
              // condition holds on one frame only, as wait is 1 on the next.
              if (cell == 0 && wait == 0) hge->KeyDown(platform::HGEK_LBUTTON);
              if (++wait >= 3) {
                ++cell;
                wait = 0;
              }
              break;
            }
            // The release comes while the pointer is still on the last cell; only then is it moved
            // off the screen.
            hge->KeyUp(platform::HGEK_LBUTTON);
            hge->MoveMouse(-100, -100);
            step = Step::kCounting;
            wait = 0;
            break;
          case Step::kCounting:
            // Kept once seen, so it does not matter whether the clock still runs when the counting
            // is judged.
            started_by_chain = started_by_chain || T::running;
            if (++wait < 300 || !field.fieldIdle) break;
            shown_score = T::score_number;
            // Counting is over when T::score is back at 0, and the panel and the profile must have
            // grown alike: with 100 points at the start and 30 on the panel, the profile has to
            // hold 130.
            counted_up = T::score == 0 && shown_score > 0 &&
                         CurrentProfile.score == start_score + shown_score;
            // The rest of the clock runs out at once.
            T::time_left = 20;
            step = Step::kTimeOut;
            wait = 0;
            break;
          case Step::kTimeOut:
            // The flag is kept in a local, so the check after the loop does not depend on its
            // later value. If it is not raised within 600 frames the run ends with failed still
            // false.
            if (_G_GAME::failed) failed = true;
            if (!failed && ++wait < 600) break;
            step = Step::kDone;
            hge->RequestClose();
            break;
          case Step::kDone: break;
        }
      },
      12000);

  // Any other step means that the loop used up its 12000 frames while waiting there.
  ASSERT_EQ(step, Step::kDone);
  ASSERT_EQ(cells.size(), 3u) << "the first level has a chain of three";
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");
  EXPECT_TRUE(CurrentLevel.timed);
  EXPECT_TRUE(waited_still) << "the panel slid in and the clock waited for the first chain";
  EXPECT_TRUE(started_by_chain) << "the first chain started the clock";
  EXPECT_TRUE(counted_up) << "the chain's score counted up into the panel and the profile";
  EXPECT_GT(shown_score, 0);
  EXPECT_TRUE(failed) << "the time ran out and the level failed";
  EXPECT_EQ(CurrentProfile.score, start_score) << "the level's score was taken back";
  EXPECT_EQ(CurrentProfile.gold, start_gold);
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

// The tube's window on the timer plaque (tools/artgen/assets_timer.cpp), in the panel's place.
constexpr float kTubeX0 = 38, kTubeY0 = 58, kTubeX1 = 82, kTubeY1 = 362;

// The letters of both counters go into one list, so a fill is tested against each letter drawn and
// not against one box around the text. The list is empty only if neither text gave a box.
std::vector<Box> CounterBoxes(const std::vector<platform::hgeQuad>& frame) {
  std::vector<Box> out = qelt_test::LetterBoxes(
      dynamic_cast<const qelt_engine::TextNode*>(T::score_text.get()), frame);
  for (const Box& b : qelt_test::LetterBoxes(
           dynamic_cast<const qelt_engine::TextNode*>(T::gold_text.get()), frame))
    out.push_back(b);
  return out;
}

// The same way into the level as in the test above, but here the drawn quads are inspected on each
// frame of the countdown. Each string keeps the first fault of its sort with the time left at that
// moment, and stays empty if there was none.
TEST(LevelTimerEndToEnd, TheFillSinksInsideItsTubeAndNeverCoversTheCounters) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();

  enum class Step { kLoading, kComic, kMap, kToLevel, kRunning, kChain, kSinking, kDone };
  Step step = Step::kLoading;
  int wait = 0;
  bool key_held = false;
  auto tap = [&](int key) {
    if (!key_held) {
      hge->KeyDown(key);
      key_held = true;
      return false;
    }
    hge->KeyUp(key);
    key_held = false;
    return true;
  };
  std::vector<CellPos> cells;
  std::size_t cell = 0;
  int frames_checked = 0;
  // Starts far above a real height, so if no fill is ever drawn the check on the lowest height
  // fails.
  float lowest_fill = 1e9f;
  bool warning_fill_seen = false;
  std::string outside, covered, counters_missing, under;

  game.RunLoop(
      [&](int) {
        if (IsTransitionRunning() && !key_held) return;
        _G_GAMEFIELD& field = GameField();
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            if (IsScreenOpen(ScreenId::Comics) && tap(platform::HGEK_SPACE)) step = Step::kMap;
            break;
          case Step::kMap:
            if (!IsScreenOpen(ScreenId::MapHud)) break;
            hge->MoveMouse(902, 712);
            if (++wait < 90) break;
            if (tap(platform::HGEK_LBUTTON)) {
              step = Step::kToLevel;
              wait = 0;
            }
            break;
          case Step::kToLevel:
            if (!IsScreenOpen(ScreenId::LevelStart)) break;
            if (++wait < 40) break;
            if (tap(platform::HGEK_LBUTTON)) step = Step::kRunning;
            break;
          case Step::kRunning:
            if (!CurrentLevel.running || !field.fieldIdle || T::intro_on) break;
            cells = ThreeInARow(field);
            if (cells.size() != 3) {
              step = Step::kDone;
              hge->RequestClose();
              break;
            }
            step = Step::kChain;
            wait = 0;
            break;
          case Step::kChain:
            if (cell < cells.size()) {
              const _G_GAMEFIELD::CellView& v = field.View(cells[cell].column, cells[cell].row);
              hge->MoveMouse(static_cast<float>(v.pixelX), static_cast<float>(v.pixelY));
              if (cell == 0 && wait == 0) hge->KeyDown(platform::HGEK_LBUTTON);
              if (++wait >= 3) {
                ++cell;
                wait = 0;
              }
              break;
            }
            hge->KeyUp(platform::HGEK_LBUTTON);
            hge->MoveMouse(-100, -100);
            // The player waits: long frames run the clock down in fewer of them.
            hge->SetFrameDelta(0.1f);
            // The last cell of the drag has set wait back to 0, so the next step can count its
            // frames from there.
            step = Step::kSinking;
            break;
          case Step::kSinking: {
            // The tube is placed from the panel's position on this frame, so the check follows the
            // panel. With the panel at 0, 0 it spans 38 to 82 across and 58 to 362 down.
            const platform::hgeVector at = T::main->GetPosition();
            const Box tube{at.x + kTubeX0, at.y + kTubeY0, at.x + kTubeX1, at.y + kTubeY1};
            const std::vector<platform::hgeQuad>& frame = hge->last_frame_quads();
            const std::vector<Box> counters = CounterBoxes(frame);
            std::ostringstream when;
            when << "with " << T::time_left << " of " << T::level_time << " ms left";
            if (counters.empty() && counters_missing.empty())
              counters_missing = "no counter drawn " + when.str();
            std::vector<platform::hgeQuad> fill = qelt_test::TexturedQuads(game, "g_int_timer_fill");
            const std::vector<platform::hgeQuad> warning =
                qelt_test::TexturedQuads(game, "g_int_timer_fill_warning");
            if (T::warning_on && !fill.empty() && !warning.empty()) {
              warning_fill_seen = true;
              // The warning's red fill is drawn over the fill it tints.
              std::size_t fill_at = 0, warning_at = 0;
              // A later place in the frame's list means drawn on top. The last fill quad is
              // compared with the first warning quad, so the warning has to come after the fill as
              // a whole.
              for (std::size_t i = 0; i < frame.size(); ++i) {
                if (qelt_test::SameQuad(frame[i], fill.back())) fill_at = i;
                if (qelt_test::SameQuad(frame[i], warning.front())) warning_at = i;
              }
              if (warning_at < fill_at && under.empty()) under = when.str();
            }
            // Joined only after the order was checked, which needs the two lists apart. From here
            // both fills must keep to the tube and off the counters.
            fill.insert(fill.end(), warning.begin(), warning.end());
            for (const platform::hgeQuad& q : fill) {
              const Box b = qelt_test::BoxOf(q);
              lowest_fill = std::min(lowest_fill, b.y1 - b.y0);
              std::ostringstream what;
              what << b << " " << when.str();
              if (!qelt_test::Inside(b, tube) && outside.empty()) {
                what << ", the tube " << tube;
                outside = what.str();
              }
              for (const Box& c : counters)
                if (qelt_test::Overlap(b, c) && covered.empty()) covered = what.str();
            }
            ++frames_checked;
            // Stops below a tenth of the time, on a failed level, or after 4000 frames if the
            // clock does not move.
            if (T::time_left < 0.1f * static_cast<float>(T::level_time) || _G_GAME::failed ||
                ++wait > 4000) {
              step = Step::kDone;
              hge->RequestClose();
            }
            break;
          }
          case Step::kDone: break;
        }
      },
      12000);

  ASSERT_EQ(step, Step::kDone);
  ASSERT_EQ(cells.size(), 3u) << "the first level has a chain of three";
  EXPECT_TRUE(CurrentLevel.timed);
  // Tells a clock that really ran down from a run ended by the frame limit.
  EXPECT_LT(T::time_left, 0.1f * static_cast<float>(T::level_time)) << "the clock ran down";
  // The empty strings below prove something only if enough frames were looked at.
  EXPECT_GT(frames_checked, 100);
  // The tube is 304 pixels high, so the lowest fill must be under 45.6 pixels. The bound is looser
  // than the tenth of the time at which the run stops.
  EXPECT_LT(lowest_fill, 0.15f * (kTubeY1 - kTubeY0)) << "the fill sank with the time";
  EXPECT_TRUE(warning_fill_seen) << "the warning's fill showed once little time was left";
  EXPECT_EQ(under, "") << "the warning's fill drawn under the fill";
  EXPECT_EQ(outside, "") << "a fill drawn outside its tube";
  EXPECT_EQ(covered, "") << "a fill drawn over the counters";
  EXPECT_EQ(counters_missing, "");
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
