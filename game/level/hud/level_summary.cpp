/*
 * Plays the end-of-level count-up as a chain of phases that UpdateSummary moves on, one frame at a
 * time. StartLevelSummary must run first: it sets phase 0, works out the step sizes from the
 * prizes already booked, and reads the flight points. Gold takes phases 0 to 2, score 3 to 5, time
 * 6 to 8 and the total 9 and 10; an untimed level goes from 5 to 9, a bonus level from 5 to 8. The
 * row captions count in place, then a copy flies off through the results window's pool.
 * summary_effect keeps the id of one copy, so a flight must be over before the next launch.
 */
#include "game/level/hud/level_summary.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/unset.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/windows/results.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_G_INT_TIMER {

std::shared_ptr<qelt_engine::TextNode> summary_gold_text;
std::shared_ptr<qelt_engine::TextNode> summary_score_text;
std::shared_ptr<qelt_engine::TextNode> summary_time_text;
std::shared_ptr<qelt_engine::TextNode> summary_score_counter;
std::shared_ptr<qelt_engine::TextNode> summary_gold_counter;
int summary_effect = -1;
int summary_step_ms = 0;
int ls_score_inc_time = 0;
int score_gold_step = 1;
int score_step = 1;
// Both are reset on entering phase 3. The gold rises to score_prize_gold while score_left falls
// from score_number to 0.
int score_gold_shown = 0;
int score_left = 0;
int time_gold_shown = 0;
// The first is the time drained so far, the second the part of it already turned into gold. Their
// difference is what DrainStep still has to count.
float summary_time_drained = 0.0f;
float summary_time_counted = 0.0f;
float summary_drain_speed = 0.0f;
platform::hgeVector pos_ls_normal_gold_start;
platform::hgeVector pos_ls_normal_gold_end;
platform::hgeVector pos_ls_notime_gold_end;
platform::hgeVector pos_ls_normal_score_start;
platform::hgeVector pos_ls_normal_score_end;
platform::hgeVector pos_ls_notime_score_end;
platform::hgeVector pos_ls_normal_time_end;

namespace {

using qelt_engine::NodeHandle;
using qelt_engine::TextNode;

// The pause in ms before a caption's second flight, and also before the first launch and the
// total.
constexpr int kWaitMs = 300;
// A bonus level has no time caption to wait for in phase 8, so this delay takes the place of the
// flight.
constexpr int kChestsWaitMs = 800;

// The kind picks the flight's end points and the phase that follows the score row. With kNone
// UpdateSummary does nothing.
enum class Kind { kTimed, kUntimed, kBonus, kNone };

// The bonus mode is tested first, so the timed flag has no effect on a bonus level.
Kind LevelKind() {
  if (CurrentLevel.mode == "bonus") return Kind::kBonus;
  if (CurrentLevel.mode == "normal") return CurrentLevel.timed ? Kind::kTimed : Kind::kUntimed;
  return Kind::kNone;
}

void PlaySound(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

void Caption(const std::shared_ptr<TextNode>& text, const char* format, int value) {
  if (text) text->SetText((boost::format(format) % value).str());
}

void Place(const std::shared_ptr<TextNode>& text, const platform::hgeVector& at) {
  if (text) text->SetPosition(at.x, at.y, true);
}

void Fx(const NodeHandle& node, const char* name) { StartWindowFx(node, name); }

bool IsFxKnown(const char* name) {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "FX", kEngineDataFile)
      .Quiet()
      .Sub(name)
      .Exists();
}

platform::hgeVector PositionOf(const NodeHandle& node) {
  return node ? node->GetPosition() : platform::hgeVector();
}

// The node is looked up by id on each call instead of being kept. The result may be empty once the
// flight is over, so callers must check it.
NodeHandle FlyingCaption() {
  LayerNodePool& pool = _A7_RESULT::ResultPool();
  return pool.NodeAt(pool.FindSlot(summary_effect));
}

// The caption in the pool goes on with a flight from one point to another.
void Fly(const char* fx, const platform::hgeVector& from, const platform::hgeVector& to) {
  const NodeHandle node = FlyingCaption();
  // With no copy left there is nothing to restart. The caller has already moved the phase on, so
  // the show does not stop here.
  if (!node) return;
  Fx(node, fx);
  // RestartFrom acts on the FX set one line above, so the order of the two matters.
  if (node->GetFx()) node->GetFx()->RestartFrom(from.x, from.y, to.x, to.y, 1);
}

// A start node at the point, then a copy of the caption that flies off with its first FX.
void LaunchCaption(const char* start_node, const platform::hgeVector& at,
                   const std::shared_ptr<TextNode>& caption, const char* fx) {
  LayerNodePool& pool = _A7_RESULT::ResultPool();
  pool.AddAt(start_node, "", at.x, at.y);
  // Only the copy's id is kept; the start node added before it is not followed any further.
  summary_effect = pool.AddClone(caption, fx);
  // A copy whose FX the data lacks would fly for ever: without one it is gone at its next update.
  const NodeHandle node = FlyingCaption();
  if (node && !IsFxKnown(fx)) node->SetFx(nullptr);
  PlaySound("a7_res_fly");
}

bool CaptionGone() { return _A7_RESULT::ResultPool().IsDone(summary_effect); }

platform::hgeVector Point(const DataReader& g, const char* key) { return g.Vector(key); }

// Takes at most one step per frame and carries the leftover ms over, which keeps the average pace.
// With an interval of 40 ms and frames of 16 ms, the third frame reaches 48, takes a step and
// keeps 8.
void ScoreStep() {
  summary_step_ms += qelt_engine::GetFrameDeltaMs();
  if (summary_step_ms < ls_score_inc_time) return;
  summary_step_ms -= ls_score_inc_time;
  score_gold_shown += score_gold_step;
  // The score can reach 0 before the gold is full, as the two step sizes are rounded separately.
  // It then stays at 0, and the gold alone decides the end.
  score_left = std::max(score_left - score_step, 0);
  Caption(summary_score_text, "+%1%", score_gold_shown);
  Caption(summary_score_counter, "%1%", score_left);
  PlaySound("a7_res_inc");
  if (score_gold_shown < score_prize_gold) return;
  phase = 4;
  phase_timer.Start(kWaitMs);
  // The last step may overshoot: a prize of 25 with a step of 2 reaches 26 after 13 steps and is
  // set back to 25. The captions are written again before the launch, because the copy is made
  // from summary_score_text.
  score_gold_shown = score_prize_gold;
  score_left = 0;
  Caption(summary_score_text, "+%1%", score_gold_shown);
  Caption(summary_score_counter, "%1%", score_left);
  Fx(summary_score_counter, "a7_g_gold_dis");
  LaunchCaption("a7_score_start", pos_ls_normal_score_start, summary_score_text,
                "a7_g_score_fly_1");
  // The copy flies in its place now, so the caption itself is hidden.
  Fx(summary_score_text, "noalpha");
}

// Moves the caption along with the fill, drains one frame's share of the time and counts gold for
// each full bonus_time_score drained.
void DrainStep() {
  const platform::hgeVector panel = PositionOf(main);
  const platform::hgeVector fill = PositionOf(fill_active);
  const platform::hgeVector at(panel.x + fill.x + 60.0f, panel.y + fill.y);
  Place(summary_time_text, at);
  // The speed is time_left per nominal ms. A time_left of 30000 with a nominal time of 2000 gives
  // 15, so a 16 ms frame drains 240 and the row takes 2000 ms of frames.
  const float d = static_cast<float>(qelt_engine::GetFrameDeltaMs()) * summary_drain_speed;
  summary_time_drained += d;
  // One long frame may count several steps. With 250 drained, 0 counted and a step of 100, the
  // loop adds gold twice and leaves 50 for later frames.
  const float step = bonus_time_score;
  // A rate of 0 or less pays no time gold (the booking gives none), so nothing is counted.
  while (step > 0.0f && summary_time_drained - summary_time_counted > step) {
    summary_time_counted += step;
    time_gold_shown += bonus_time_score_d;
    Caption(summary_time_text, "+%1%", time_gold_shown);
    PlaySound("a7_res_inc");
  }
  summary_fill_time -= d;
  // At 0 the row ends too: a win with no time left has nothing to drain.
  if (summary_fill_time > 0.0f) return;
  phase = 7;
  phase_timer.Start(kWaitMs);
  summary_fill_on = false;
  Fx(fill_holder, "noalpha");
  Fx(fill_up, "noalpha");
  Fx(fill_up2, "noalpha");
  // The caption gets the booked amount before it is copied, so the flying number matches the row
  // whatever the steps added up to.
  Caption(summary_time_text, "+%1%", time_prize_gold);
  LaunchCaption("a7_time_start", at, summary_time_text, "a7_g_time_fly_1");
}

}  // namespace

// The result is at least 1, so the count in ScoreStep always moves on. An amount of 250 with a
// mult of 100 gives 2; an amount of 30 gives 0 by division, raised to 1.
int SummaryStep(int amount, int mult) {
  if (mult <= 0) return std::max(1, amount);
  return std::max(1, amount / mult);
}

// Castle and crash levels have no summary: the panel only slides out and summary_on is not
// touched. Otherwise score_prize_gold, score_number and time_left must hold their final values by
// now, as the steps and the drain speed are taken from them here.
void StartLevelSummary() {
  CallLog::Scope log("_G_INT_TIMER::StartLevelSummary");
  if (CurrentLevel.castle || CurrentLevel.mode == "crash") {
    Hide();
    return;
  }
  summary_on = true;
  phase = 0;
  phase_timer.Start(kWaitMs);
  // The drain eats into this copy and leaves time_left as it was.
  summary_fill_time = time_left;
  summary_fill_on = true;
  summary_time_drained = 0.0f;
  summary_time_counted = 0.0f;
  // No nominal time drains it all in one frame.
  summary_drain_speed = bonus_nominal_time > 0.0f ? time_left / bonus_nominal_time : time_left;

  summary_gold_text = qelt_engine::GetTextNode("nt_a7_ls_gold");
  summary_score_text = qelt_engine::GetTextNode("nt_a7_ls_score");
  summary_time_text = qelt_engine::GetTextNode("nt_a7_ls_time");
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  ls_score_inc_time = g.Int("ls_score_inc_time");
  const int mult = g.Int("ls_score_inc_mult");
  score_gold_step = SummaryStep(score_prize_gold, mult);
  score_step = SummaryStep(score_number, mult);
  pos_ls_normal_gold_start = Point(g, "pos_ls_normal_gold_start");
  pos_ls_normal_gold_end = Point(g, "pos_ls_normal_gold_end");
  pos_ls_notime_gold_end = Point(g, "pos_ls_notime_gold_end");
  pos_ls_normal_score_start = Point(g, "pos_ls_normal_score_start");
  pos_ls_normal_score_end = Point(g, "pos_ls_normal_score_end");
  pos_ls_notime_score_end = Point(g, "pos_ls_notime_score_end");
  pos_ls_normal_time_end = Point(g, "pos_ls_normal_time_end");
}

// Does the work of one phase per call. A phase that waits returns early until its timer or its
// flight is over, and the phase number is changed before the new effects start.
void UpdateSummary() {
  const Kind kind = LevelKind();
  if (kind == Kind::kNone) return;
  switch (phase) {
    case 0:
      if (!phase_timer.Update()) return;
      phase = 1;
      // Started together with the launch, so the second flight begins kWaitMs after the first.
      phase_timer.Start(kWaitMs);
      Caption(summary_gold_text, "+%1%", summary_gold);
      Place(summary_gold_text, pos_ls_normal_gold_start);
      Fx(summary_gold_counter, "a7_g_gold_dis");
      LaunchCaption("a7_gold_start", pos_ls_normal_gold_start, summary_gold_text,
                    "a7_g_gold_fly_1");
      return;
    case 1:
      if (!phase_timer.Update()) return;
      phase = 2;
      // Untimed levels have their own end point for this row; timed and bonus levels share the
      // normal one.
      Fly("a7_g_gold_fly_2", pos_ls_normal_gold_start,
          kind == Kind::kUntimed ? pos_ls_notime_gold_end : pos_ls_normal_gold_end);
      return;
    case 2:
      if (!CaptionGone()) return;
      phase = 3;
      // The row is filled only once the copy is gone, so that the number seems to land in the
      // window.
      _A7_RESULT::ShowRow("gold", summary_gold, true, false);
      PlaySound("a7_res_place");
      Caption(summary_score_text, "+%1%", 0);
      Place(summary_score_text, pos_ls_normal_score_start);
      Fx(summary_score_text, "a7_g_score_inc");
      summary_step_ms = 0;
      score_gold_shown = 0;
      score_left = score_number;
      return;
    case 3: ScoreStep(); return;
    case 4:
      if (!phase_timer.Update()) return;
      phase = 5;
      Fly("a7_g_score_fly_2", pos_ls_normal_score_start,
          kind == Kind::kUntimed ? pos_ls_notime_score_end : pos_ls_normal_score_end);
      return;
    case 5:
      if (!CaptionGone()) return;
      _A7_RESULT::ShowRow("score", score_prize_gold, true, false);
      PlaySound("a7_res_place");
      time_gold_shown = 0;
      Caption(summary_time_text, "+%1%", 0);
      Fx(summary_time_text, "a7_g_time_inc");
      if (kind == Kind::kTimed) {
        phase = 6;
      } else if (kind == Kind::kUntimed) {
        phase = 9;
      } else {
        // Nothing drains or flies in a bonus level, so it goes straight to the wait before the
        // time row.
        phase = 8;
        phase_timer.Start(kChestsWaitMs);
      }
      return;
    case 6: DrainStep(); return;
    case 7: {
      if (!phase_timer.Update()) return;
      phase = 8;
      const NodeHandle node = FlyingCaption();
      // This flight starts from where the copy is now, because the time caption was launched
      // beside the moving fill and not at a fixed point.
      Fly("a7_g_time_fly_2", PositionOf(node), pos_ls_normal_time_end);
      return;
    }
    case 8:
      if (kind == Kind::kBonus ? !phase_timer.Update() : !CaptionGone()) return;
      phase = 9;
      _A7_RESULT::ShowRow("time", kind == Kind::kBonus ? chest_prize_gold : time_prize_gold, true,
                          false);
      PlaySound("a7_res_place");
      return;
    // Only starts the timer. The paths of all three kinds meet here and so share the same pause
    // before the total.
    case 9:
      phase = 10;
      phase_timer.Start(kWaitMs);
      return;
    case 10:
      if (!phase_timer.Update()) return;
      phase = 11;
      _A7_RESULT::ShowRow("total", total_prize_gold, true, false);
      PlaySound("a7_total_place");
      Hide();
      return;
    // Phase 11 ends up here, so further calls change nothing.
    default: return;
  }
}

void SkipSummary() {
  CallLog::Scope log("_G_INT_TIMER::SkipSummary");
  for (const NodeHandle& node :
       {NodeHandle(summary_score_counter), NodeHandle(summary_gold_counter),
        NodeHandle(summary_score_text), NodeHandle(summary_time_text)})
    Fx(node, "noalpha");
  // These are the phases in which a copy may still be flying; it is stopped so that it does not go
  // on after the skip.
  if (phase == 1 || phase == 2 || phase == 4 || phase == 5 || phase == 7 || phase == 8)
    _A7_RESULT::ResultPool().Stop(summary_effect);
  if (phase <= 4 && CurrentLevel.timed) {
    Fx(fill_holder, "noalpha");
    Fx(fill_up, "noalpha");
    Fx(fill_up2, "noalpha");
  }
  phase = 11;
  Hide();
}

void ResetSummaryForTests() {
  summary_gold_text = summary_score_text = summary_time_text = nullptr;
  summary_score_counter = summary_gold_counter = nullptr;
  summary_effect = -1;
  summary_step_ms = ls_score_inc_time = 0;
  score_gold_step = score_step = 1;
  score_gold_shown = score_left = time_gold_shown = 0;
  summary_time_drained = summary_time_counted = summary_drain_speed = 0.0f;
  pos_ls_normal_gold_start = pos_ls_normal_gold_end = pos_ls_notime_gold_end =
      platform::hgeVector();
  pos_ls_normal_score_start = pos_ls_normal_score_end = pos_ls_notime_score_end =
      platform::hgeVector();
  pos_ls_normal_time_end = platform::hgeVector();
}

}  // namespace tolvarin::_G_INT_TIMER
