// The timer panel's step each frame: the awards land and count up, then exactly one of the intro
// (the slide-in and the rising fill), the failure slide-out, the level summary, or the running
// level with its countdown, time gains, warning, time out, puzzle fill and bubbles.
//
// Rule easy to break: time out and turns out only ask for the failure in a frame in which the
// level is idle; a bonus level is won, not failed, when its time runs out.
#include <algorithm>
#include <cmath>

#include "game/base/call_log.h"
#include "game/base/node_pool.h"
#include "game/base/screen_entry.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/hud/timer_panel_nodes.h"
#include "game/level/level_scene.h"
#include "game/level/timer_rules.h"
#include "game/level/windows/tips.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"

namespace tolvarin::_G_INT_TIMER {

namespace {

using namespace detail;

int FrameMs() { return qelt_engine::GetFrameDeltaMs(); }

// A missing node or one without an effect counts as done, so a wait on it ends at once instead of
// holding the panel forever.
bool FxDone(const qelt_engine::NodeHandle& node) {
  return !node || !node->GetFx() || node->GetFx()->IsFinished();
}

// A puzzle drops its intro in one frame. The other kinds wait in phase 0 for the panel's slide,
// then let the fill rise in phase 1. Clearing intro_on gives the next frame, not this one, to
// another branch of Update.
void Intro() {
  if (IsPuzzle()) {
    if (phase == 0) {
      StartFxOn(fill_holder, "nofx");
      fill_rising = false;
      intro_on = false;
    }
    return;
  }
  if (!IsNormal() && !IsBonus() && !IsCrash()) return;
  if (phase == 0) {
    if (!FxDone(main)) return;
    phase = 1;
    fill_rising = true;
    StartFxOn(fill_holder, "nofx");
  }
  if (phase == 1) {
    // Without ready the fill does not rise: the intro ends on the frame the slide is done.
    if (!ready) {
      intro_on = false;
      return;
    }
    // The rise is counted in clock milliseconds. From 0, with rise_speed 30 and frames of 20 ms,
    // each frame adds 600; a level_time of 60000 is reached after 100 frames and passed, which the
    // test needs, on the 101st.
    fill_rise_value += static_cast<float>(FrameMs()) * rise_speed;
    if (static_cast<int>(fill_rise_value) > level_time) {
      fill_rising = false;
      phase = 2;
      intro_on = false;
    }
  }
}

void SlideOut() {
  // The timer is stepped only in phase 0, so the slide starts once and later frames leave it
  // alone.
  if (phase == 0 && phase_timer.Update()) {
    phase = 1;
    StartFxFromTo(main, "g_int_timer_hide", pos_show, pos_hide);
  }
}

// ClockStep calls this every frame while enough time is left, so whatever is added here must bear
// being repeated.
void WarningOff() {
  PanelNodes& n = Nodes();
  warning_on = false;
  if (n.fill_warning) n.fill_warning->SetColor(0.0f, 0.0f, 0.0f, 0.0f);
  if (n.warning_light) n.warning_light->SetVisible(false);
  StopParticles(n.steam);
  StopParticles(n.bubble_ps);
  StopParticles(n.bubble2_ps);
}

void WarningOn() {
  PanelNodes& n = Nodes();
  warning_on = true;
  // The sound has just been asked for below, so RunningLevel counts a full warning_sound_time
  // before the next one.
  warning_sound_elapsed = 0;
  PlaySound("g_int_timer_warning");
  warning_fx.LoadByName("g_int_timer_warning", -1000.0f, -1000.0f, -1000.0f, -1000.0f);
  if (n.warning_light) n.warning_light->SetVisible(true);
  FireParticles(n.steam);
  FireParticles(n.bubble_ps);
  FireParticles(n.bubble2_ps);
  // The flag marks here that the notice has been added. WarningOff leaves it set, so a warning
  // that returns after a time gain adds no second notice.
  if (!is_bonus_file) {
    is_bonus_file = true;
    if (CallLog::IsOn()) CallLog::Record("node_pool.Add", "nt_g_int_timer_warning_notify");
    _G_GAME::ScenePool().Add("nt_g_int_timer_warning_notify");
  }
}

// The gain is poured before the countdown, and the warning and time out are judged on the result,
// so a gain can still lift the time in the frame it would have run out.
void ClockStep() {
  const int ms = FrameMs();
  PanelNodes& n = Nodes();
  // The pour of a time gain.
  if (time_add_pending) {
    TimePour pour{time_left, time_add_amount, true};
    PourTime(pour, ms, add_time_k, level_time);
    time_left = pour.time_left;
    time_add_amount = pour.amount;
    time_add_pending = pour.pending;
  }
  // A level without time (level_time 0) never counts down.
  if (CountsDown(CurrentLevel.mode, CurrentLevel.timed) && level_time > 0 && !timer_hold)
    time_left -= static_cast<float>(ms) * CountdownFactor(time_left, level_time, n.green_per,
                                                          n.red_per, n.green_mult, n.red_mult);
  // The pour above still runs for such a level, but it gets neither warning nor time out.
  if (level_time <= 0 || untimed) return;
  if (!_G_GAME::fail_requested && !_G_GAME::win_requested) {
    // Truncation makes the last fraction count as nothing: a time_left of 0.7 gives t = 0 and is
    // already a time out.
    const int t = static_cast<int>(std::trunc(time_left));
    if (t < warning_time && !warning_on) WarningOn();
    if (t >= warning_time) WarningOff();
    // In a frame that is not idle nothing is asked for, yet the time out is not lost: the test
    // comes again each frame while t stays at 0 or below.
    if (t <= 0) {
      if (IsBonus()) {
        if (_G_GAME::IsIdle()) {
          _G_GAME::win_requested = true;
          WarningOff();
        }
      } else if (_G_GAME::IsIdle() && !_G_GAME::win_requested) {
        _G_GAME::fail_requested = true;
        WarningOff();
      }
    }
  } else if (warning_on) {
    // Once the level is being won or failed, the warning must not go on over its ending.
    WarningOff();
  }
}

// The fill sinks by 0.5 for each puzzle_time, and unused milliseconds carry over. With puzzle_time
// 40, a state of 0 and a frame of 100 ms, it takes two steps, sinks by 1 and keeps 20 ms.
void PuzzleFillStep() {
  if (puzzle_fill <= puzzle_fill_target) return;
  puzzle_fill_state += FrameMs();
  // A step time of 0 would sink forever in one frame: the fill goes straight to its target.
  while (puzzle_time > 0 && puzzle_fill_state > puzzle_time && puzzle_fill > puzzle_fill_target) {
    puzzle_fill_state -= puzzle_time;
    puzzle_fill -= 0.5f;
  }
  // A half step can pass the target: from 10.25 towards 10 it lands on 9.75 and is set back to 10.
  // The leftover time is dropped so that the next sinking starts with a full step.
  if (puzzle_time <= 0 || puzzle_fill <= puzzle_fill_target) {
    puzzle_fill = puzzle_fill_target;
    puzzle_fill_state = 0;
  }
}

void Bubbles() {
  PanelNodes& n = Nodes();
  n.bubbles_elapsed += FrameMs();
  if (n.bubbles_elapsed > n.bubbles_next) {
    n.bubbles_elapsed = 0;
    n.bubbles_next = RandomBelow(n.bubbles_time_min, n.bubbles_time_max);
    // The first hidden bubble is sent up, one per interval. When all are still rising none starts,
    // and the next try waits for the new interval.
    for (int i = 0; i < num_bubbles; ++i) {
      const qelt_engine::NodeHandle& b = n.bubbles[i];
      if (!b || b->IsVisible()) continue;
      b->StartFx("g_timer_bubble_" + std::to_string(RandomBelow(0, 3) + 1));
      b->SetVisible(true);
      const float x = static_cast<float>(RandomBelow(n.bubble_start_x_min, n.bubble_start_x_max));
      if (b->GetFx())
        b->GetFx()->RestartFrom(x, static_cast<float>(n.bubble_start_y), x,
                                static_cast<float>(n.bubble_end_y), 1);
      break;
    }
    return;
  }
  for (int i = 0; i < num_bubbles; ++i) {
    const qelt_engine::NodeHandle& b = n.bubbles[i];
    if (!b || !b->IsVisible()) continue;
    // Hiding a bubble is also what frees it for the next launch.
    if (FxDone(b)) {
      b->SetVisible(false);
      continue;
    }
    const qelt_engine::hgeVector at = b->GetPosition();
    // The height risen is the start minus the present y, as y shrinks upwards. With a start of 500
    // and a fill_height of 120, the bubble bursts once y is 377 or less.
    if (static_cast<float>(n.bubble_start_y) - at.y >= fill_height + 3.0f) {
      if (n.bubble_explode) {
        n.bubble_explode->SetPosition(at.x, at.y, true);
        FireParticles(n.bubble_explode);
      }
      b->SetVisible(false);
    }
  }
}

void RunningLevel() {
  PanelNodes& n = Nodes();
  if (time_add_shown && FxDone(n.time_add)) {
    time_add_shown = false;
    if (n.time_add) n.time_add->RemoveAllChildren(false);
  }
  if (running) {
    const bool tip = _A8_TIPS::HasPending(0);
    const bool closing = IsScreenOpen(ScreenId::CloseRequest);
    // play_time also stands still while a gain pours or the timer is held, so it measures play and
    // not the clock; the win log reports it.
    if (ready && !tip && !closing && !IsPuzzle() && !time_add_pending && !timer_hold)
      play_time += FrameMs();
    if (ready && !tip && !closing) {
      if (IsPuzzle())
        PuzzleFillStep();
      else if (IsNormal() || IsBonus() || IsCrash())
        ClockStep();
    }
  }
  // Outside the checks above, so the warning keeps sounding and its effect keeps moving while a
  // tip or the close request holds the clock.
  if (warning_on) {
    warning_sound_elapsed += FrameMs();
    if (warning_sound_elapsed > warning_sound_time) {
      warning_sound_elapsed = 0;
      PlaySound("g_int_timer_warning");
    }
    warning_fx.Update(qelt_engine::GetFrameDelta());
  }
  Bubbles();
}

}  // namespace

void Update() {
  if (gold_sound_block) {
    gold_sound_ms += FrameMs();
    if (gold_sound_ms > 1000) gold_sound_block = false;
  }
  // A puzzle without turns (turns_total 0) has no limit to run out of.
  if (IsPuzzle() && turns_total > 0 && turns_left == 0 && turn_timer.Update()) {
    CurrentLevel.running = false;
    // Only the frame that asks for the failure stops here, before any award lands; otherwise the
    // rest of the step goes on.
    if (_G_GAME::IsIdle() && !_G_GAME::win_requested && !_G_GAME::fail_requested) {
      _G_GAME::fail_requested = true;
      return;
    }
  }
  // Flights land before the counters step, so an award can begin to count in the frame it arrives.
  LandGoldFlights();
  LandTimeFlights();
  LandCrashPartFlights();
  CountUpScore();
  CountUpGold();
  if (intro_on)
    Intro();
  else if (ending)
    SlideOut();
  else if (summary_on)
    UpdateSummary();
  else
    RunningLevel();
}

}  // namespace tolvarin::_G_INT_TIMER
