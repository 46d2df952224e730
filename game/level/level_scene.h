// The level scene of the four match-3 modes: the start sequence that brings in the HUD and the
// field, the win sequences with the booking of the level's gold, the failure sequence that ends in
// the level-failed window, the level's captions, and the forwarding of each frame to the HUD.
//
// Rules easy to break:
// - A win request waits until the field and the HUD are idle and beats a failure request; a failure
//   does not wait. Both wait for the start sequence to end. The requests are only cleared by the
//   next Init.
// - A sequence step ends in the frame in which its timer reports done; only the start tests its
//   second step in the frame in which its first ends.
// - The transition that ends a won level is asked for again each frame until it has started (a
//   request while another transition runs is dropped); the level is booked once all the same.
// - The captions' pools and the hover hints hold nodes: Close lets them go before the level's
//   resources are unloaded, and Release at the game's end.
#pragma once

#include <array>
#include <string>

#include "game/base/timers.h"

namespace tolvarin {

class LayerNodePool;
class NodePool;

// The step of the running sequence.
using LevelPhase = int;

// A tier of g_interface.score_prize_timed_k or score_prize_relax_k: up to amount points of the
// score that is left, each earning factor gold.
struct ScoreTier {
  int amount = 0;
  float factor = 0.0f;
};
constexpr int kScoreTiers = 6;

// What the gold booking of a won level reads besides the timer panel.
struct GoldBookingLevel {
  std::string file;
  std::string mode;
  bool timed = false;
  bool cheat_win = false;
  int start_gold = 0;
  int value = 0;
  std::array<ScoreTier, kScoreTiers> tiers{};
  int chest_prize_k = 0;
  int bonus_chests = 0;
};

// The timer panel's numbers that the booking reads and writes.
struct GoldBookingTimer {
  int score = 0;
  int gold = 0;
  int score_number = 0;
  int gold_number = 0;
  float time_left = 0.0f;
  float bonus_time_score = 0.0f;
  int bonus_time_score_d = 0;
  int summary_gold = 0;
  int score_prize_gold = 0;
  int time_prize_gold = 0;
  int chest_prize_gold = 0;
  int total_prize_gold = 0;
};

struct ProfileMoney {
  int score = 0;
  int gold = 0;
};

// The booking of a normal or bonus win: the pending score and gold into the profile, then the
// score gold by tiers (the first two levels of the game bounded), the time gold and the chest
// gold. Time left below 0 counts as 0, a time rate with a zero divisor gives no time gold, a rate
// that a sliver of time left makes larger than an int is held at the largest, and no prize is
// below 0. A developer win books exactly the level's value.
void BookWinGold(const GoldBookingLevel& level, GoldBookingTimer* timer, ProfileMoney* profile);

namespace _G_GAME {

extern bool starting;
extern bool won;
extern bool failed;
extern bool fail_requested;
extern bool win_requested;
extern LevelPhase phase;
extern CountdownTimer timer;

// Level set-up, from StartLevel.
void Init();
// The start sequence: the level-start window, or for a castle level the captions at once.
void Start();
// The start captions and sounds; the HUD and the field follow.
void Go();
// The level state machine, once a frame after the field's update.
void Tick();
void Win();
void Fail();
void Input();
void Update();
void Render();
// The captions and hints let go.
void Close();
void ShowPanels();
void HidePanels();
// The level's hover hints stop showing.
void HideCovers();
// Every hint of the level and its panels put away and a half-drawn chain dropped (a win, a
// failure, the in-game menu).
void ResetHints();
// A one-shot node of the level's effect pool at (x, y), without FX.
void AddEffectAt(const std::string& name, float x, float y);
// The field rested this frame and nothing of the HUD is pending.
bool IsIdle();
bool CanUseHeroes();

// The level's effect pool (pop-ups and flights, on the captions' layer) and its node pool.
LayerNodePool& EffectPool();
NodePool& ScenePool();

// The nodes let go (the game's end).
void Release();
// For tests: everything as before the first level.
void ResetForTests();

}  // namespace _G_GAME

}  // namespace tolvarin
