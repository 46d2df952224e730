/*
 * Runs a match-3 level from its start captions to the window or transition that ends it, and books
 * the gold of a win. Tick picks one sequence by the flags starting, failed and won, and that
 * sequence moves along by the shared phase and timer. Requests for a win or a failure wait in two
 * flags until Tick turns them into Win or Fail, which restart phase and timer. Init must come
 * before Start, and Go before the HUD appears. The captions and hints live in g_nodes, which Close
 * drops and N makes again on the next use.
 */
#include "game/level/level_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/node_pool.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/heroes_panel.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_booking.h"
#include "game/level/level_stats.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/level_start.h"
#include "game/level/windows/results.h"
#include "game/level/windows/tips.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/hover_hints.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

constexpr int kCaptionLayer = 100;
const char* const kFirstLevel = "level_1_01_normal";
const char* const kSecondLevel = "level_1_02_normal";

// Toward zero, held within an int: the first levels' rates divide by the time left, which may be a
// sliver of a millisecond.
int Trunc(float v) {
  // Casting a NaN or an out-of-range value to int is undefined in C++, so both are handled before
  // the cast. The bounds are compared as double because a float cannot hold the largest int
  // exactly.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  if (t >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

}  // namespace

void BookWinGold(const GoldBookingLevel& level, GoldBookingTimer* timer, ProfileMoney* profile) {
  GoldBookingTimer& t = *timer;
  ProfileMoney& p = *profile;
  // Pending score and gold move into the profile and the level's totals and are then zeroed, so a
  // later booking would not add them twice.
  p.score += t.score;
  t.score_number += t.score;
  t.score = 0;
  p.gold += t.gold;
  t.gold_number += t.gold;
  t.gold = 0;
  // Read after the pending gold is added, so g is the level's whole gathered gold. It is already
  // in the profile; below it shifts the bounds of the second level and counts in the total.
  const int g = t.gold_number;
  t.summary_gold = g;

  int s = 0;
  int rest = std::max(t.score_number, 0);
  // Tiers are used up in order and each part is truncated on its own: a score of 250 with tiers of
  // 100 at 0.5 and 200 at 0.25 gives 50 + 37 = 87. Score beyond the last tier earns nothing.
  for (const ScoreTier& tier : level.tiers) {
    if (rest == 0) break;
    const int part = std::max(std::min(rest, tier.amount), 0);
    rest -= part;
    s += std::max(Trunc(static_cast<float>(part) * tier.factor), 0);
  }

  // A level won with time to spare past its limit still has none left to pay.
  const float time_left = std::max(t.time_left, 0.0f);
  // Guards the division here and the divisions by r below, which would otherwise divide by zero.
  const bool rated = t.bonus_time_score != 0.0f && time_left > 0.0f;
  const float r = rated ? time_left / t.bonus_time_score : 0.0f;
  // A reference, so the first levels' adjustments change the rate that the time gold uses further
  // down and that BookGold writes back to the panel.
  int& d = t.bonus_time_score_d;
  if (level.file == kFirstLevel) {
    if (!level.timed) {
      s = std::clamp(s, 75, 125);
    } else {
      // The rate is worked back from the bounded gold: with r = 30 and d = 5 the time gold of 150
      // is held at 100, and 100 / 30 truncates to d = 3, so 90 is paid in the end.
      if (rated) d = Trunc(static_cast<float>(std::clamp(Trunc(r * d), 60, 100)) / r);
      s = std::clamp(s, 15, 25);
    }
  } else if (level.file == kSecondLevel) {
    if (!level.timed) {
      // The bounds hold for score gold and gathered gold together: with g = 40 and s = 500 the sum
      // 540 is too low, so s becomes 610. A g above 700 makes s negative, which the clamp after
      // the branches turns into 0.
      if (s + g < 650) s = 650 - g;
      if (s + g > 700) s = 700 - g;
    } else {
      const int time_gold = rated ? Trunc(r * d) : 0;
      int target = 0;
      bool has_target = false;
      if (time_gold + s + g < 650) {
        target = 650 - g;
        has_target = true;
      } else if (time_gold + s + g > 700) {
        target = 700 - g;
        has_target = true;
      }
      if (has_target) {
        // A third of the target goes to the score gold and the rest to the time rate: with g = 50,
        // s = 100, r = 30 and d = 5 the sum 300 is below 650, so target = 600, s = 200 and d = 400
        // / 30 = 13, which later pays 390.
        s = target / 3;
        if (rated) d = Trunc(static_cast<float>(target - s) / r);
      } else if (rated) {
        d = Trunc(static_cast<float>(time_gold) / r);
      }
    }
  }
  s = std::max(s, 0);
  t.score_prize_gold = s;
  p.gold += s;

  int time_gold = 0;
  // Worked out again because d may have changed above; an untimed level gets no time gold.
  if (level.timed && rated)
    time_gold = std::max(Trunc(time_left / t.bonus_time_score * static_cast<float>(d)), 0);
  p.gold += time_gold;
  t.time_prize_gold = time_gold;

  const int chest_gold =
      level.mode == "bonus" ? std::max(level.chest_prize_k * level.bonus_chests, 0) : 0;
  p.gold += chest_gold;
  t.chest_prize_gold = chest_gold;

  t.total_prize_gold = chest_gold + time_gold + s + g;
  // The profile's gold is overwritten, so the amounts added above no longer count in it, while the
  // separate prize fields keep them.
  if (level.cheat_win) {
    p.gold = level.start_gold + level.value;
    t.total_prize_gold = level.value;
  }
}

namespace _G_GAME {

bool starting = false;
bool won = false;
bool failed = false;
bool fail_requested = false;
bool win_requested = false;
// The start, win and failure sequences share phase and timer, so starting one of them discards the
// place of another.
LevelPhase phase = 0;
CountdownTimer timer;

namespace {

// The nodes of the scene: made at the first Init, let go at Close.
struct Nodes {
  NodePool node_pool;
  LayerNodePool effect_pool;
  CoverManager covers;
};
std::unique_ptr<Nodes> g_nodes;
// The won level has been booked (WinLevel runs once, however often the transition is asked).
bool g_win_booked = false;

// Creates the holder on first use and again after Close or Release has dropped it, with the effect
// pool already on the caption layer.
Nodes& N() {
  if (!g_nodes) {
    g_nodes = std::make_unique<Nodes>();
    g_nodes->effect_pool.Reset(kCaptionLayer);
  }
  return *g_nodes;
}

bool IsCastle() { return CurrentLevel.castle; }
const std::string& Mode() { return CurrentLevel.mode; }

void PlaySound(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

// A sound queued on the level's delayed calls.
void QueueSound(const char* name, int delay_ms) {
  // The queued call keeps the bare pointer, so name must still be valid when the delay ends; the
  // callers here pass string literals.
  CurrentLevel.delayed_calls.Add([name] { PlaySound(name); }, delay_ms);
}

void Duck(int level, int fade_ms, int hold_ms) {
  if (CallLog::IsOn())
    CallLog::Record("Sound::DuckVolume", CurrentLevel.music + ", " + std::to_string(level) + ", " +
                                             std::to_string(fade_ms) + ", " +
                                             std::to_string(hold_ms));
  qelt_engine::Sound::DuckVolume(CurrentLevel.music, level, fade_ms, hold_ms);
}

void EndCaption(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("node_pool.Add", name);
  N().node_pool.Add(name);
}

void StartCaption(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("effect_pool.Add", name);
  N().effect_pool.Add(name, "");
}

// Asks for the transition; true once it runs.
bool AskTransition(TransitionId id) {
  if (CallLog::IsOn()) CallLog::Record("StartTransition", static_cast<int>(id));
  StartTransition(id);
  // Both tests are needed: a dropped request can leave another transition running, with a
  // different id.
  return IsTransitionRunning() && GetTransitionId() == static_cast<int>(id);
}

// The requests stay set until Init, so the hints remain quiet through the whole end sequence and
// not just until it begins.
bool HintsQuiet() { return starting || win_requested || fail_requested || _G_INT_VIEW::view_on; }

// The win sequences pass false and leave the timer panel up, because the level summary is started
// on it.
void HideHud(bool with_timer) {
  _G_INT_MENU::Hide();
  _G_INT_VIEW::Hide();
  _G_INT_UP::Hide();
  if (with_timer) _G_INT_TIMER::StartEnd();
  _G_INT_TASK::HidePanel();
  _G_INT_HERO::HidePanel();
}

// The win caption, the field leaving, the win sound and its music later, the music lowered.
void WinFanfare(int music_delay_ms) {
  EndCaption("nt_g_int_level_win");
  GameField().Disappear(qelt_engine::GetFrameDeltaMs());
  PlaySound("g_level_win");
  QueueSound("g_level_win_music", music_delay_ms);
  // With either volume at 0 the music is left alone; otherwise it drops to a third, for example
  // from 60 to 20.
  if (Options.music_volume > 0 && Options.sound_volume > 0)
    Duck(Options.music_volume / 3, 500, 4500);
}

GoldBookingLevel BookingLevel() {
  GoldBookingLevel level;
  level.file = CurrentLevel.file;
  level.mode = CurrentLevel.mode;
  level.timed = CurrentLevel.timed;
  level.cheat_win = CurrentLevel.cheat_win;
  level.start_gold = CurrentLevel.start_gold;
  level.value = CurrentLevel.value;
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  const DataReader tiers = g.Sub(level.timed ? "score_prize_timed_k" : "score_prize_relax_k");
  for (int i = 0; i < kScoreTiers; ++i) {
    // The data counts from 1: tier i sits at i + 1, with its amount at 1 and its factor at 2.
    const DataReader tier = tiers.Sub(i + 1);
    level.tiers[i] = {tier.Int(1), tier.Float(2)};
  }
  level.chest_prize_k = g.Int("chest_prize_k");
  level.bonus_chests = LevelStats::bonus_chests;
  return level;
}

// Copies the panel's numbers into a plain struct, lets BookWinGold work on it and copies the
// results back. The two time inputs, time_left and bonus_time_score, are not written back because
// the booking leaves them alone. The counters are refreshed last, when the new values are in
// place.
void BookGold() {
  namespace T = _G_INT_TIMER;
  GoldBookingTimer t;
  t.score = T::score;
  t.gold = T::gold;
  t.score_number = T::score_number;
  t.gold_number = T::gold_number;
  t.time_left = T::time_left;
  t.bonus_time_score = T::bonus_time_score;
  t.bonus_time_score_d = T::bonus_time_score_d;
  ProfileMoney money{CurrentProfile.score, CurrentProfile.gold};
  BookWinGold(BookingLevel(), &t, &money);
  CurrentProfile.score = money.score;
  CurrentProfile.gold = money.gold;
  T::score = t.score;
  T::gold = t.gold;
  T::score_number = t.score_number;
  T::gold_number = t.gold_number;
  T::bonus_time_score_d = t.bonus_time_score_d;
  T::summary_gold = t.summary_gold;
  T::score_prize_gold = t.score_prize_gold;
  T::time_prize_gold = t.time_prize_gold;
  T::chest_prize_gold = t.chest_prize_gold;
  T::total_prize_gold = t.total_prize_gold;
  T::ShowCounters();
}

// Phase 0 has no step here, so an ordinary level rests behind its start window until Go sets phase
// 1. When the second wait ends, running opens the level's input.
void StartSteps() {
  if (phase == 1 && timer.Update()) {
    phase = 2;
    timer.Start(1700);
    _G_INT_MENU::Show();
    _G_INT_VIEW::Show();
    _G_INT_UP::Show();
    _G_INT_TIMER::Show();
    _G_INT_TASK::ShowPanel();
    _G_INT_HERO::ShowPanel();
    GameField().Appear();
    // LevelScreenRender draws the field only once this is set.
    CurrentLevel.field_shown = true;
  }
  if (phase == 2 && timer.Update()) {
    starting = false;
    CurrentLevel.running = true;
  }
}

// The phase names the wait that has just ended: caption and sound follow phase 0, the HUD and the
// field leave after phase 1, and the failed window opens after phase 2.
void FailureSteps() {
  if (!timer.Update()) return;
  switch (phase) {
    case 0:
      phase = 1;
      timer.Start(3500);
      if (Mode() == "normal" || Mode() == "crash") EndCaption("nt_g_int_failed_normal");
      if (Mode() == "puzzle") EndCaption("nt_g_int_failed_puzzle");
      EndCaption("g_int_timer_failed");
      PlaySound("g_level_failed");
      break;
    case 1:
      phase = 2;
      timer.Start(2000);
      HideHud(true);
      GameField().Disappear(qelt_engine::GetFrameDeltaMs());
      break;
    case 2:
      failed = false;
      _A36_LEVELFAILED::Open();
      break;
    default: break;
  }
}

// Phases 0 to 2 are timed, phase 3 waits for the results window to close and then asks for the
// transition until it starts, and phase 4 does nothing more.
void NormalWinSteps() {
  if (phase == 3) {
    if (IsScreenOpen(ScreenId::Results)) return;
    if (AskTransition(_TROPHY_AGENT::HasNew() ? TransitionId::LevelToTrophies
                                              : TransitionId::LevelToMap))
      phase = 4;
    return;
  }
  if (phase > 3 || !timer.Update()) return;
  switch (phase) {
    case 0:
      phase = 1;
      timer.Start(2500);
      WinFanfare(2000);
      break;
    case 1:
      phase = 2;
      timer.Start(700);
      HideHud(false);
      _A7_RESULT::Open();
      break;
    case 2:
      phase = 3;
      // The results window has been open since the previous step; its booked flag is set last,
      // after the gold has been booked and the summary started.
      BookGold();
      WinLevel();
      _G_INT_TIMER::StartLevelSummary();
      _A7_RESULT::booked = true;
      break;
    default: break;
  }
}

// Unlike NormalWinSteps, this path opens no results window and does not call BookGold. Phase 2 is
// repeated until the transition runs, so g_win_booked keeps WinLevel to one call.
void CastleOrCrashWinSteps() {
  if (phase > 2 || !timer.Update()) return;
  switch (phase) {
    case 0:
      phase = 1;
      timer.Start(1000);
      WinFanfare(1200);
      break;
    case 1:
      phase = 2;
      timer.Start(2000);
      _G_INT_TIMER::StartLevelSummary();
      HideHud(false);
      break;
    case 2: {
      if (!g_win_booked) {
        g_win_booked = true;
        WinLevel();
      }
      // Back to the hero mode after a castle level; to the map after a crash level, or after a
      // puzzle level outside the castles, which has no other way out.
      TransitionId id = IsCastle() ? TransitionId::FailedToHeroMode : TransitionId::LevelToMap;
      // A new trophy takes precedence over the destination chosen above.
      if (_TROPHY_AGENT::HasNew()) id = TransitionId::LevelToTrophies;
      if (AskTransition(id)) {
        phase = 3;
        timer.Start(100);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

// Clears the flags and requests of the last level, sets up the HUD panels, then picks a hint set
// by castle, mode and time limit. A combination without a set, such as a castle bonus level, loads
// no covers.
void Init() {
  CallLog::Scope log("_G_GAME::Init");
  starting = won = failed = fail_requested = win_requested = false;
  g_win_booked = false;
  phase = 0;
  N().effect_pool.Reset(kCaptionLayer);
  _G_INT_MENU::Init();
  _G_INT_VIEW::Init();
  _G_INT_UP::Init();
  _G_INT_TIMER::Init();
  LevelStats::Reset();
  _G_INT_HERO::Init();
  const std::string& mode = Mode();
  const bool timed = CurrentLevel.timed;
  const char* covers = nullptr;
  if (IsCastle()) {
    if (mode == "normal")
      covers = timed ? "g_interface_castle_normal_timed" : "g_interface_castle_normal_relax";
    if (mode == "puzzle") covers = "g_interface_castle_puzzle";
  } else {
    if (mode == "normal") covers = timed ? "g_interface_normal_timed" : "g_interface_normal_relax";
    if (mode == "bonus") covers = "g_interface_bonus";
    if (mode == "puzzle") covers = "g_interface_puzzle";
    if (mode == "crash") covers = timed ? "g_interface_crash_timed" : "g_interface_crash_relax";
  }
  if (covers != nullptr) {
    CallLog::Record("CoverManager::Load", covers);
    N().covers.Load(covers);
  }
}

// Start, Go, Win and Fail record themselves first and open no scope, so that a trace of the level
// shows what each of them set going.
void Start() {
  CallLog::Record("_G_GAME::Start");
  if (IsCastle()) {
    Go();
    return;
  }
  CurrentLevel.running = false;
  starting = true;
  phase = 0;
  timer.Start(500);
  _A35_LEVELSTART::Open();
}

void Go() {
  CallLog::Record("_G_GAME::Go");
  CurrentLevel.running = false;
  starting = true;
  phase = 1;
  if (!IsCastle()) {
    timer.Start(100);
    if (Options.music_volume > 0) {
      // Half the music volume; a volume of 1 would halve to 0, so 3 is used instead.
      const int level = Options.music_volume / 2;
      Duck(level > 0 ? level : 3, 300, 1800);
    }
    // The delays set the order, not the calls: g_start_start is due at 250 ms and g_start_go at
    // 1300 ms.
    QueueSound("g_start_go", 1300);
    StartCaption("nt_g_int_level_start_go");
    QueueSound("g_start_start", 250);
    return;
  }
  timer.Start(500);
  const char* caption = nullptr;
  if (Mode() == "normal") caption = "nt_g_int_level_start_castle_normal";
  if (Mode() == "puzzle") caption = "nt_g_int_level_start_castle_puzzle";
  QueueSound("g_start_go", 1200);
  if (caption != nullptr) {
    if (CallLog::IsOn()) CallLog::Record("effect_pool.AddClone", caption);
    N().effect_pool.AddClone(qelt_engine::GetTextNode(caption), "");
  }
  StartCaption("nt_g_int_level_start_go_castle");
  QueueSound("g_start_start", 50);
}

void Tick() {
  // The start sequence runs to its end before the level's end is taken: Win and Fail restart
  // `phase`, and the start's steps would then wait for a step that never comes, with the level
  // never running and its input shut. A task reached before the click (say, its prize paid while
  // the start window shows) asks early; the request waits for the level to run.
  if (!won && !starting && win_requested && IsIdle()) Win();
  if (!failed && !starting && fail_requested && !win_requested) {
    // Win falls through, so its first step can run in the same call, while Fail returns and its
    // steps begin in the next frame.
    Fail();
    return;
  }
  if (starting) {
    StartSteps();
  } else if (failed) {
    FailureSteps();
  } else if (won) {
    const std::string& mode = Mode();
    // The castle test comes first, so a normal castle level takes this path and not the one with
    // the results window.
    if (IsCastle() || mode == "crash" || mode == "puzzle")
      CastleOrCrashWinSteps();
    else if (mode == "normal" || mode == "bonus")
      NormalWinSteps();
  }
}

// Counts the win's statistics, then sets the win sequence going with a zero wait. Tick does not
// call it again, since won stays set until Init.
void Win() {
  CallLog::Record("_G_GAME::Win");
  namespace T = _G_INT_TIMER;
  CurrentLevel.running = false;
  const std::string& mode = Mode();
  const bool no_zeus_help = LevelStats::zeus_help == 0;
  if (mode == "puzzle") LevelStats::AddPuzzleCompleted();
  if (mode == "normal" && !IsCastle()) {
    if (T::rank == 0) {
      LevelStats::AddTopRankWin();
      LevelStats::AddHeroRank(1);
    }
    if (no_zeus_help) LevelStats::AddNoZeusHelpWin();
  }
  if ((mode == "crash" || mode == "bonus") && no_zeus_help) LevelStats::AddNoZeusHelpWin();
  if (_G_INT_HERO::first_hero == "zeus" && no_zeus_help) LevelStats::AddNoZeus(1);
  if (CurrentLevel.timed && (mode == "normal" || mode == "crash")) {
    // Counts a win with more than half the time left: with a level_time of 60000, 35000 left means
    // 25000 used and counts, while 30000 left does not.
    const int left = Trunc(T::time_left);
    if (Trunc(static_cast<float>(T::level_time) - T::time_left) < left)
      LevelStats::AddHalftimeWin();
  }
  CurrentProfile.supertime = 0;
  won = true;
  phase = 0;
  timer.Start(0);
  ResetHints();
}

// Puts the profile's score and gold back to their armed start values before the sequence begins,
// so the earnings of a failed level are not kept.
void Fail() {
  CallLog::Record("_G_GAME::Fail");
  CurrentLevel.running = false;
  RevertLevelEarnings();
  failed = true;
  phase = 0;
  timer.Start(1500);
  ResetHints();
}

void Input() {
  _G_INT_MENU::Input();
  _G_INT_VIEW::Input();
  _G_INT_TIMER::Input();
  _G_INT_TASK::Input();
  _G_INT_HERO::Input();
  if (!HintsQuiet()) N().covers.Input();
}

void Update() {
  _G_INT_TASK::Update();
  _G_INT_TIMER::Update();
  LevelStats::FrameStep();
  _G_INT_HERO::Update();
}

void Render() {
  _G_INT_MENU::Render();
  _G_INT_VIEW::Render();
  _G_INT_UP::Render();
  _G_INT_TIMER::Render();
  _G_INT_TASK::Render();
  _G_INT_HERO::Render();
  Nodes& n = N();
  // The pool is advanced while drawing, and a pause does not stop drawing, so this update is still
  // called under a dialog.
  n.effect_pool.Update();
  n.node_pool.Render();
  if (!HintsQuiet()) n.covers.Render();
}

void Close() {
  CallLog::Scope log("_G_GAME::Close");
  // A second Close, or one before the nodes were made, ends here without creating them.
  if (!g_nodes) return;
  g_nodes->node_pool.Clear();
  g_nodes->effect_pool.StopAll();
  // The pools keep the nodes of freed slots: let them go before the level's pictures are unloaded.
  g_nodes.reset();
}

void ShowPanels() {
  _G_INT_MENU::Show();
  _G_INT_VIEW::Show();
  _G_INT_UP::Show();
  _G_INT_TIMER::ShowAgain();
  _G_INT_TASK::ShowPanel();
  _G_INT_HERO::ShowPanel();
}

void HidePanels() {
  _G_INT_MENU::Hide();
  _G_INT_VIEW::Hide();
  _G_INT_UP::Hide();
  _G_INT_TIMER::Hide();
  _G_INT_TASK::HidePanel();
  _G_INT_HERO::HidePanel();
}

void HideCovers() { N().covers.HideAll(); }

void ResetHints() {
  N().covers.HideAll();
  _G_INT_HERO::HideAllCovers();
  _G_INT_TASK::ResetCovers();
  GameField().CancelChain();
}

// Tick holds back Win until this is true, so a flying chip, an active hero power, a completing
// task or a waiting tip puts off the win.
bool IsIdle() {
  return LevelStats::field_idle && !_G_INT_TIMER::IsAwarding() && !_G_INT_TASK::IsCompleting() &&
         !_G_INT_HERO::IsChipFlying() && !_G_INT_HERO::IsPowerActive() &&
         !_A8_TIPS::IsWindowOpen() && !_A8_TIPS::HasPending(0) && !_A8_TIPS::HasPending(2);
}

// Close and Release destroy the pools, so a reference from here must not be kept past the level.
LayerNodePool& EffectPool() { return N().effect_pool; }
NodePool& ScenePool() { return N().node_pool; }

// Weaker than IsIdle: an award being counted or a pending tip does not block the heroes.
bool CanUseHeroes() { return LevelStats::field_idle && !_G_INT_HERO::IsPowerActive(); }

void AddEffectAt(const std::string& name, float x, float y) {
  if (CallLog::IsOn()) CallLog::Record("effect_pool.AddAt", name);
  N().effect_pool.AddAt(name, "", x, y);
}

void Release() {
  g_nodes.reset();
  ReleaseHudPanels();
  _G_INT_TASK::Release();
}

// Also resets the flags, phase and timer, which Release leaves as they were.
void ResetForTests() {
  Release();
  starting = won = failed = fail_requested = win_requested = false;
  g_win_booked = false;
  phase = 0;
  timer = CountdownTimer();
  ResetHudPanelsForTests();
  _G_INT_TASK::ResetForTests();
}

}  // namespace _G_GAME

}  // namespace tolvarin
