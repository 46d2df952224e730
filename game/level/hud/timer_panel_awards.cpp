// What a level pays, through the timer panel: score, gold, hero-mode coins, crash parts, extra
// time, combo announcements, coin prizes and puzzle turns, each shown where it happened as a
// pop-up or a picture that flies to the panel; and the count-up of booked score and gold into the
// panel, the profile and the tasks.
//
// Rules easy to break:
// - Gold from pickups and time from the field are booked when their flight lands; the level's
//   statistics count the gold when it is awarded.
// - With every flight slot in use an award is still booked, at once: only its picture is left out.
// - The count-up ends exactly on the amount booked, whatever its step.
#include <algorithm>
#include <string>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/node_pool.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/hud/timer_panel_nodes.h"
#include "game/level/level_scene.h"
#include "game/level/level_stats.h"
#include "game/level/timer_rules.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_G_INT_TIMER {

namespace {

using namespace detail;
using qelt_engine::hgeVector;
using qelt_engine::NodeHandle;

LayerNodePool& Pool() { return _G_GAME::EffectPool(); }

// The text set on the template, and a clone of it rising from (x, y).
void PopUp(const TextHandle& tpl, const std::string& text, const std::string& fx, float x,
           float y) {
  // The text has to be set before the clone is taken, because one template serves many pop-ups and
  // its text is overwritten by the next award. A panel without the template just shows nothing.
  if (!tpl) return;
  tpl->SetText(text);
  Pool().AddCloneEx(tpl, fx, true, true, x, y, 0.0f, 0.0f);
}

// The offset is read from the game data on each call. Callers must pass the award's raw point:
// passing a point that has already been through here would shift it twice.
hgeVector ChestPoint(float x, float y) {
  const DataReader d =
      DataReader::Global(GameLua(), "g_interface", kGameDataFile).Sub("dpos_chest_prize_text");
  return hgeVector(x + static_cast<float>(d.Int(1)), y + static_cast<float>(d.Int(2)));
}

const std::string& Caption(PanelText t) { return Nodes().texts[t]; }

// The task-prize pop-ups of the chest, task and monolith kinds (0, 1, 2): text, FX and point.
void KindPopUp(int kind, PanelText chest, PanelText task, PanelText monolith, int n, float x,
               float y) {
  // Both tables are indexed by kind with no range check, so callers must pass only 0, 1 or 2. They
  // share one order: chest, task, monolith. A chest's text is also moved by its configured offset,
  // while the other two rise from the award point itself.
  static const char* const kFx[3] = {"g_int_score_add_box", "g_int_score_add_task",
                                     "g_int_score_add_monolith"};
  const PanelText texts[3] = {chest, task, monolith};
  hgeVector at(x, y);
  if (kind == 0) at = ChestPoint(x, y);
  PopUp(Nodes().task_prize_tpl, FormatCount(Caption(texts[kind]), n), kFx[kind], at.x, at.y);
}

// A picture flying from (x, y) to the end point with its clock scaled by the flight's length.
int Fly(const std::string& node, const std::string& fx, hgeVector from, hgeVector to) {
  // The pool hands back an id, not a slot, so the node has to be looked up before its clock can be
  // changed. The id is what the landing steps later poll with IsDone.
  const int id = Pool().AddFromTo(node, fx, from.x, from.y, to.x, to.y);
  const NodeHandle n = Pool().NodeAt(Pool().FindSlot(id));
  if (n && n->GetFx()) n->GetFx()->SetPause(100000.0f, FlightRate(from, to));
  return id;
}

// Here the caller passes the rate, so that two pictures belonging together, such as a crash part
// and its shadow, can be given the same one.
int FlyClone(const NodeHandle& node, const std::string& fx, hgeVector from, hgeVector to,
             float rate) {
  const int id = Pool().AddCloneFromTo(node, fx, from.x, from.y, to.x, to.y);
  const NodeHandle n = Pool().NodeAt(Pool().FindSlot(id));
  if (n && n->GetFx()) n->GetFx()->SetPause(100000.0f, rate);
  return id;
}

// Returns the first unused index, or -1 when all are taken. Nothing is reserved here: the caller
// has to set used itself before the next search.
template <typename Slots>
int FreeSlot(const Slots& slots) {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    if (!slots[i].used) return i;
  return -1;
}

// Decoration only: the coin falls along a randomly picked path, and no gold or coin is booked for
// it.
void FallingCoin(float x, float y) {
  Pool().AddFromTo("g_int_gold_add_coin2", "padenie_free_el_" + std::to_string(RandomBelow(0, 8)),
                   x, y, 0.0f, 0.0f);
}

// Coins skip the pending stage that score and gold go through: the number and its text change at
// once on landing.
void LandCoins(int amount) {
  StartFxOn(coins_text, "g_int_text_gold_add");
  coins_number += amount;
  SetCounter(coins_text, coins_number);
  PlaySound("g_gold_add");
}

// This only raises the pending gold. The number on the panel moves later, when CountUpGold takes
// it from there.
void LandGold(int amount) {
  StartFxOn(gold_icon, "g_int_icon_gold_add");
  StartFxOn(gold_text, "g_int_text_gold_add");
  gold += amount;
  // While the gate is shut, further landings still book their gold but stay silent, so a cluster
  // of arrivals does not stack the same sound.
  if (!gold_sound_block) {
    PlaySound("g_gold_add");
    gold_sound_block = true;
    gold_sound_ms = 0;
  }
}

// For the five pickup kinds the value comes from the interface settings and the caller's amount is
// ignored. The amount counts only for a kind not listed here.
int PickupValue(int kind, int amount) {
  switch (kind) {
    case GoldSource::Tile: return InterfaceInt("gold_tile");
    case GoldSource::Gem: return InterfaceInt("gold_gem");
    case GoldSource::Coin: return InterfaceInt("gold_coin");
    case GoldSource::CoinBunch: return InterfaceInt("gold_bunch");
    case GoldSource::Phoenix: return InterfaceInt("gold_phoenix");
    default: return amount;
  }
}

// Leaves the slot in one of two states: a gem gets a node and no effect id yet, the other pickups
// get an effect id and no node. LandGoldFlights relies on this difference.
void StartPickupFlight(GoldFlight& slot, int variant, float x, float y) {
  const hgeVector from(x, y);
  switch (slot.kind) {
    case GoldSource::Tile:
      slot.effect_id = Fly("g_int_gold_add_tile", "g_int_gold_add_tile", from, pos_gold);
      PlaySound("g_tile_collect");
      break;
    case GoldSource::Gem:
      // The variant picks the gem's picture, so 3 loads g_int_gold_add_gem_03. No other pickup
      // kind uses it.
      slot.node = qelt_engine::NodeFactory::Instance().LoadNamedNode("g_int_gold_add_gem_0" +
                                                                     std::to_string(variant));
      StartFxFromTo(slot.node, "g_int_gold_add_gem_gf_start", from, pos_gold);
      PlaySound("g_gem_collect");
      break;
    case GoldSource::Coin:
      slot.effect_id = Fly("g_int_gold_add_coin3", "g_int_gold_add_gf", from, pos_gold);
      break;
    case GoldSource::CoinBunch:
      slot.effect_id = Fly("g_int_gold_add_bunch", "g_int_gold_add_gf", from, pos_gold);
      break;
    case GoldSource::Phoenix:
      slot.effect_id = Fly("g_int_gold_add_phoenix", "g_int_gold_add_phoenix_gf", from, pos_gold);
      PlaySound("g_phoenix_collect");
      break;
    default: break;
  }
}

void SetTimeAddText(int amount_ms) {
  PanelNodes& n = Nodes();
  if (!n.time_add_text) return;
  const std::string format =
      DataReader::Global(qelt_engine::Lua::State::Instance(), "g_int_common", kEngineDataFile)
          .Sub("texts")
          .Text("time_add");
  // Integer division drops the part of a second: a gain of 5500 ms reads as 5.
  n.time_add_text->SetText(FormatCount(format, amount_ms / 1000));
}

}  // namespace

void AddScore(int kind, int value, float x, float y) {
  if (IsCastle() || IsCrash()) return;
  // Booked before the kind is looked at, so a kind without a pop-up still pays its score.
  score += value;
  switch (kind) {
    case ScoreSource::Chest:
    case ScoreSource::Task:
    case ScoreSource::Monolith:
      KindPopUp(kind, kScoreBox, kScoreTask, kScoreMonolith, value, x, y);
      break;
    case ScoreSource::Field:
      PopUp(Nodes().score_field_tpl, FormatCount(Caption(kScoreFamefield), value),
            "g_int_score_add_gamefield", x - 6.0f, y - 12.0f);
      break;
    default: break;
  }
}

// Shows the prize without booking it; no counter changes here. The range check is needed because
// KindPopUp indexes its tables with the kind.
void ShowCoinsPopup(int kind, int amount, float x, float y, int) {
  if (kind < 0 || kind > 2) return;
  KindPopUp(kind, kCoinsBox, kCoinsTask, kCoinsMonolith, amount, x, y);
  if (kind == 0) {
    // KindPopUp shifted only its own copy of the point, so the offset is worked out again to put
    // the effect where the text is.
    const hgeVector at = ChestPoint(x, y);
    Pool().AddAt("sunduk_prize_effect1", "", at.x, at.y);
  }
}

void AddCombo(int count, float x, float y) {
  if (IsCastle() || IsCrash()) return;
  PanelNodes& n = Nodes();
  if (n.combo_tpl) {
    n.combo_tpl->SetText(FormatCount(Caption(kCombo), count));
    Pool().AddCloneEx(n.combo_tpl, "g_int_add_combo", true, false, x, y + 12.0f, 0.0f, 0.0f);
  }
  // There are three sounds: a count of 2 plays the first, 3 the second, and 4 or more the third.
  // The lower bound keeps a count of 1 from asking for sound 0.
  PlaySound("g_combo_" + std::to_string(std::clamp(count - 1, 1, 3)));
}

void ShowTownsfolkPrize(int kind, int amount, float x, float y) {
  if (IsCastle() || kind != 0) return;
  PopUp(Nodes().task_prize_tpl, FormatCount(Caption(kManTask), amount), "g_int_score_add_task", x,
        y);
}

// The meaning of variant depends on the level: in a crash level it is the zero-based index of the
// collected part, elsewhere the number of the gem picture. Crash and castle levels are dealt with
// first and never reach the gold booking below.
void AddGold(int kind, int amount, float x, float y, int variant) {
  if (IsCrash()) {
    if (kind == GoldSource::Gem) CollectCrashPart(variant, x, y);
    if (kind == GoldSource::Coin) FallingCoin(x, y);
    return;
  }
  const int slot_index = FreeSlot(gold_flights);
  if (IsCastle()) {
    if (kind == GoldSource::Coin) FallingCoin(x, y);
    // In a castle level a gem is worth exactly one coin, whatever amount the caller passes.
    if (kind != GoldSource::Gem) return;
    if (slot_index < 0) {
      // No slot for the laurel: the coin is the player's all the same.
      LandCoins(1);
      return;
    }
    GoldFlight& slot = gold_flights[slot_index];
    // The reset matters because slots are reused: a stage of 1 left from the last flight would
    // make LandGoldFlights skip the first leg and poll an old effect id.
    slot = GoldFlight();
    slot.used = true;
    slot.kind = GoldSource::Gem;
    slot.amount = 1;
    slot.node = qelt_engine::NodeFactory::Instance().LoadNamedNode("g_laureal_fly");
    StartFxFromTo(slot.node, "g_int_gold_add_gem_gf_start", hgeVector(x, y), pos_gold);
    PlaySound("g_gem_collect");
    return;
  }
  // Prizes have no flight to wait for, so they are booked and counted in the statistics in the
  // same call.
  if (kind == GoldSource::Chest || kind == GoldSource::Task || kind == GoldSource::Monolith) {
    gold += amount;
    LevelStats::AddGold(amount);
    KindPopUp(kind, kGoldBox, kGoldTask, kGoldMonolith, amount, x, y);
    if (kind == GoldSource::Chest) {
      const hgeVector at = ChestPoint(x, y);
      Pool().AddAt("sunduk_prize_effect1", "", at.x, at.y);
    }
    return;
  }
  const int value = PickupValue(kind, amount);
  if (slot_index < 0) {
    // Every slot flies: the gold is booked now and only its picture is left out.
    gold += value;
    LevelStats::AddGold(value);
    return;
  }
  GoldFlight& slot = gold_flights[slot_index];
  slot = GoldFlight();
  slot.used = true;
  slot.kind = kind;
  slot.amount = value;
  StartPickupFlight(slot, variant, x, y);
  // Landing must not count this amount again: LandGold adds it to the pending gold only.
  LevelStats::AddGold(slot.amount);
}

// A gem flies in two legs. When its own FX ends, stage 1 starts a pooled clone from where the node
// then stands, and that clone is polled from the next call on. Other pickups have one leg and go
// straight to the poll.
void LandGoldFlights() {
  for (GoldFlight& f : gold_flights) {
    if (!f.used) continue;
    if (f.kind == GoldSource::Gem && f.stage == 0) {
      // A missing node or FX counts as finished, so such a slot moves on instead of staying in use
      // for good.
      if (f.node && f.node->GetFx() && !f.node->GetFx()->IsFinished()) continue;
      f.stage = 1;
      const hgeVector from = f.node ? f.node->GetPosition() : pos_gold;
      // The first leg starts towards pos_gold in both modes; only here is a castle laurel turned
      // to the coin counter.
      const hgeVector to = IsCastle() ? pos_coins : pos_gold;
      if (f.node)
        f.effect_id = FlyClone(f.node, "g_int_gold_add_gem_gf_1", from, to, FlightRate(from, to));
      continue;
    }
    if (!Pool().IsDone(f.effect_id)) continue;
    f.used = false;
    f.node = nullptr;
    if (IsCastle())
      LandCoins(f.amount);
    else
      LandGold(f.amount);
  }
}

void AddTime(int kind, int amount_ms, float x, float y, int) {
  if (IsPuzzle()) return;
  // With no clock to extend, a chest or monolith in an untimed normal level pays 1000 points
  // instead, and time from other sources is dropped.
  if (!CurrentLevel.timed && (IsNormal() || IsCrash())) {
    if (kind == TimeSource::Chest) AddScore(ScoreSource::Chest, 1000, x, y);
    if (kind == TimeSource::Monolith) AddScore(ScoreSource::Monolith, 1000, x, y);
    return;
  }
  if (kind == TimeSource::Task || kind == TimeSource::Chest || kind == TimeSource::Monolith) {
    BeginTimeAdd(amount_ms);
    // Time kinds are numbered differently from the pop-up tables, so they are translated: task 0
    // becomes 1, chest 3 becomes 0, monolith 4 becomes 2. The text shows whole seconds while the
    // full milliseconds are added.
    const int kind_index = kind == TimeSource::Task ? 1 : kind == TimeSource::Chest ? 0 : 2;
    KindPopUp(kind_index, kTimeBox, kTimeTask, kTimeMonolith, amount_ms / 1000, x, y);
    return;
  }
  // Field time is set by the interface settings, in milliseconds, and the caller's amount is
  // ignored.
  const int amount = kind == TimeSource::Field ? InterfaceInt("time_gamefield") : amount_ms;
  const int slot_index = FreeSlot(time_flights);
  if (slot_index < 0) {
    // No slot for the picture: the time is the player's all the same.
    BeginTimeAdd(amount);
    return;
  }
  TimeFlight& slot = time_flights[slot_index];
  slot = TimeFlight();
  slot.used = true;
  slot.kind = kind;
  slot.amount_ms = amount;
  if (kind == TimeSource::Field)
    slot.effect_id = Fly("g_int_time_add_other", "g_int_add_time_gf", hgeVector(x, y), pos_time);
}

void LandTimeFlights() {
  for (TimeFlight& f : time_flights) {
    if (!f.used || !Pool().IsDone(f.effect_id)) continue;
    f.used = false;
    BeginTimeAdd(f.amount_ms);
  }
}

// Does not touch time_left: it only marks a gain as pending and stores its size, to be poured in
// later. Puzzles, untimed levels and a zero level_time are turned away first, as they have no
// countdown to add to.
void BeginTimeAdd(int amount_ms) {
  if (IsPuzzle() || !CurrentLevel.timed || level_time <= 0) return;
  time_add_pending = true;
  time_add_amount = static_cast<float>(amount_ms);
  PanelNodes& n = Nodes();
  SetTimeAddText(amount_ms);
  if (n.time_add_text) {
    // Text and FX are put on the node before it is cloned, so the clone is taken from a node that
    // is already set up.
    n.time_add_text->StartFx("nt_g_int_time_add");
    _G_GAME::ScenePool().AddClone(n.time_add_text);
  }
  if (n.time_add) {
    n.time_add2 = qelt_engine::NodeFactory::Instance().LoadNamedNode("g_int_timer_time_add2");
    n.time_add->AddChild(n.time_add2, false);
    n.time_add->StartFx("g_int_timer_time_add_time");
    time_add_shown = true;
  }
  PlaySound("g_timer_add_time");
}

void CollectCrashPart(int part, float x, float y) {
  PanelNodes& n = Nodes();
  if (part < 0 || part >= crash_num_parts || !n.crash_parts[part]) return;
  const int slot_index = FreeSlot(crash_flights);
  if (slot_index < 0) return;
  CrashPartFlight& slot = crash_flights[slot_index];
  slot = CrashPartFlight();
  slot.used = true;
  slot.part = part;
  const hgeVector m = main ? main->GetPosition() : hgeVector();
  const hgeVector c = n.part_cover ? n.part_cover->GetPosition() : hgeVector();
  const hgeVector p = n.crash_parts[part]->GetPosition();
  // Node positions are relative to the parent, so the screen target is the sum along the chain.
  // With main at (10, 20), the cover at (5, 5) and the part at (3, 4), it is (18, 29). A missing
  // main or cover adds nothing.
  slot.target = hgeVector(m.x + c.x + p.x, m.y + c.y + p.y);
  const DataReader crash =
      DataReader::Global(GameLua(), "levels_crash", kGameDataFile).Sub(CurrentLevel.file);
  auto& factory = qelt_engine::NodeFactory::Instance();
  // The part index starts at 0 but the data lists start at 1, so part 0 reads entry 1.
  slot.main_node = factory.LoadNamedNode(crash.Sub("int_fcpart_main_node").Text(part + 1));
  slot.shadow_node = factory.LoadNamedNode(crash.Sub("int_fcpart_shadow_node").Text(part + 1));
  StartFxFromTo(slot.main_node, "g_int_gold_add_gem_gf_start", hgeVector(x, y), slot.target);
  StartFxFromTo(slot.shadow_node, "g_int_gold_add_gem_gf_start", hgeVector(x, y), slot.target);
  PlaySound("g_crash_collect");
}

void LandCrashPartFlights() {
  PanelNodes& n = Nodes();
  for (CrashPartFlight& f : crash_flights) {
    if (!f.used) continue;
    if (f.stage == 0) {
      if (f.main_node->GetFx() && !f.main_node->GetFx()->IsFinished()) continue;
      f.stage = 1;
      const hgeVector from = f.main_node->GetPosition();
      // Part and shadow get the same start, target and rate so that they stay together; that is
      // why polling the main effect alone is enough to land both.
      const float rate = FlightRate(from, f.target);
      f.main_effect_id = FlyClone(f.main_node, "g_int_gold_add_gem_gf_1", from, f.target, rate);
      f.shadow_effect_id = FlyClone(f.shadow_node, "g_int_gold_add_gem_gf_1", from, f.target, rate);
      continue;
    }
    if (!Pool().IsDone(f.main_effect_id)) continue;
    f.used = false;
    f.main_node = f.shadow_node = nullptr;
    // The panel's own copy of the part appears only now, as the flying picture arrives.
    StartFxOn(n.crash_parts[f.part], "g_int_crash_part_app");
    PlaySound("g_crash_place");
  }
}

namespace {

// One frame of a count-up into the panel's number, the profile and the tasks.
void CountInto(int& pending, int& state_ms, int step_ms, int d, int& shown, int& profile,
               int task_type, const NodeHandle& text) {
  // pending and state_ms are references to the panel's globals. They are copied into a CountUp for
  // the step and written back even when nothing was added, or the time gathered towards the next
  // step would be lost.
  if (pending <= 0) return;
  tolvarin::CountUp count{pending, state_ms};
  const int added = CountUpStep(count, qelt_engine::GetFrameDeltaMs(), step_ms, d);
  pending = count.pending;
  state_ms = count.state_ms;
  if (added == 0) return;
  profile += added;
  shown += added;
  // The hook may still be null. What is counted meanwhile reaches the profile and the panel, but
  // is not reported to the tasks afterwards.
  if (task_progress != nullptr) task_progress(task_type, added, 0);
  SetCounter(text, shown);
}

}  // namespace

// Score and gold each have their own pending amount, clock and step, so one can still be counting
// when the other has finished.
void CountUpScore() {
  CountInto(score, score_count_state, need_num_score_time, need_num_score_d, score_number,
            CurrentProfile.score, kTaskScore, score_text);
}

void CountUpGold() {
  CountInto(gold, gold_count_state, need_num_gold_time, need_num_gold_d, gold_number,
            CurrentProfile.gold, kTaskGold, gold_text);
}

// Rewrites the texts only; the pending amounts and the profile stay as they are.
void ShowCounters() {
  SetCounter(score_text, score_number);
  SetCounter(gold_text, gold_number);
}

void SpendPuzzleTurn() {
  CallLog::Scope log("_G_INT_TIMER::SpendPuzzleTurn");
  PlaySound("g_puzzle_turn");
  turns_left = std::max(turns_left - 1, 0);
  // A puzzle without turns has no limit: its fill stays full and no turn ends it.
  if (turns_total <= 0) {
    puzzle_fill_target = static_cast<float>(timer_height);
    ShowRank();
    Pool().Add("g_int_puzzle_turn", "");
    return;
  }
  // The multiplication has to come first, as this is integer arithmetic: a height of 200 with 3 of
  // 8 turns left gives 600 / 8 = 75, while 3 / 8 alone would be 0.
  puzzle_fill_target = static_cast<float>(timer_height * turns_left / turns_total);
  ShowRank();
  // The level stops running at once, while turn_timer covers the delay after the last turn. A
  // further call with no turns left would start that timer again.
  if (turns_left == 0) {
    turn_timer.Start(200);
    CurrentLevel.running = false;
  }
  Pool().Add("g_int_puzzle_turn", "");
}

}  // namespace tolvarin::_G_INT_TIMER
