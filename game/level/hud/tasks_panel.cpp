/*
 * Turns the current level's task list into slots, follows their progress and asks for the win once
 * the obligatory ones are met. Load fills the slots and hands AddProgress to the timer panel; from
 * then on events raise shared counters, and each slot's Update copies its own counter into its
 * progress. A slot that reaches its target goes through BeginCompletion into a timed chain of
 * steps that shows the effects and pays the prize. Load must run before the panel is shown or
 * drawn, since it creates the nodes, and the level's field counts must be ready before Load.
 */
#include "game/level/hud/tasks_panel.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/heroes_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "game/ui/hit_areas.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

using qelt_engine::NodeFactory;
using qelt_engine::NodeHandle;

namespace {

const char* const kAreaGroup = "g_int";

// Fills one number into a name: "task_slot_%1%" with 2 gives "task_slot_2".
std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

NodeHandle Named(const std::string& name) { return NodeFactory::Instance().LoadNamedNode(name); }

void PlaySound(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

// texts.g_int_task_desc[key] of the engine's state; "" for a missing key (or none asked).
std::string TaskText(const std::string& key) {
  if (key.empty()) return std::string();
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile)
      .Sub("g_int_task_desc")
      .Text(key);
}

// The slide FX from one place to another; a node without the FX is simply put there.
void Slide(const NodeHandle& node, const char* fx_name, qelt_engine::hgeVector from,
           qelt_engine::hgeVector to) {
  if (!node) return;
  StartWindowFx(node, fx_name);
  if (const qelt_engine::FXHandle& fx = node->GetFx())
    fx->Start(from.x, from.y, to.x, to.y);
  else
    node->SetPosition(to.x, to.y, false);
}

// Finds the shared counter behind a task type. AddProgress writes through it and Update reads
// through it, so a new type needs its case here for both to work. The result is null for an
// unknown type, and callers must check it.
int* Counter(int type, int param) {
  namespace T = _G_INT_TASK;
  switch (type) {
    case TaskType::Tile: return &T::tile_count;
    case TaskType::Gem: return &T::gem_count;
    case TaskType::Monolith:
    // Both monolith types share one counter, so progress reported under either one counts.
    case TaskType::MonolithAlt: return &T::monolith_count;
    case TaskType::Chest: return &T::chest_count;
    case TaskType::Phoenix: return &T::phoenix_count;
    case TaskType::Coin: return &T::coin_count;
    case TaskType::Chip:
      // The param is an index into the array and is checked first; a value out of range gives
      // null.
      return param >= 0 && param < kTaskChipParams ? &T::chip_count[param] : nullptr;
    case TaskType::Stone: return &T::stone_count;
    case TaskType::Hero:
      return param >= 0 && param < kTaskHeroParams ? &T::hero_count[param] : nullptr;
    case TaskType::Bomb: return &T::bomb_count;
    case TaskType::Combo: return &T::combo_count;
    case TaskType::Score: return &T::score_count;
    case TaskType::Gold: return &T::gold_count;
    default: return nullptr;
  }
}

// Tells whether the slot still waits for this type. A slot in its completion show no longer
// counts, and the param is compared only for chips and heroes, the two types with a counter per
// param.
bool Matches(const _G_INT_TASK_SLOT& s, int type, int param) {
  if (!s.present || s.completing || s.completed || s.type != type) return false;
  return (type != TaskType::Chip && type != TaskType::Hero) || s.param == param;
}

}  // namespace

// Picks the icon, the text key and the hint for a task, in that order. The function reads no
// globals for the level's mode or the plural rules; the caller passes them in.
TaskLook TaskLookFor(int type, int num, bool default_target, int param, bool crash, bool castle,
                     const std::array<int, 3>& rules) {
  // With a default target the text speaks of all the items and carries no number; otherwise the
  // key for a numbered text is taken.
  const auto pick = [default_target](const char* all, const char* by_num) {
    return std::string(default_target ? all : by_num);
  };
  // Params count from 0 but the resource names count from 1, so param 0 takes the chip_1 icon and
  // text.
  const int p = param + 1;
  switch (type) {
    case TaskType::Tile:
      return {"g_int_task_icon_tile", pick("task_tile_all_desc2", "task_tile_num_desc2"), "tile"};
    case TaskType::Gem:
      // Crash and castle levels show their gem task under another icon and text, but it is still
      // counted in gem_count. Crash wins if both flags are set.
      if (crash) return {"g_int_task_icon_crash", "task_crash_all_desc2", "crash"};
      if (castle) return {"g_int_task_icon_star", "task_star_all_desc2", "star"};
      return {"g_int_task_icon_gem", pick("task_gem_all_desc2", "task_gem_num_desc2"), "gem"};
    case TaskType::Monolith:
      return {"g_int_task_icon_monolith",
              pick("task_monolith_all_desc2", "task_monolith_num_desc2"), "monolith"};
    case TaskType::Chest:
      return {"g_int_task_icon_chest", pick("task_chest_all_desc2", "task_chest_num_desc2"),
              "chest"};
    case TaskType::Phoenix:
      return {"g_int_task_icon_phoenix", pick("task_phoenix_all_desc2", "task_phoenix_num_desc2"),
              "phoenix"};
    case TaskType::Coin: return {"g_int_task_icon_coin", "task_coin_num_desc2", "coin"};
    case TaskType::Chip:
      return {Numbered("g_int_task_icon_chip_%1%", p), Numbered("task_chip_%1%_num_desc2", p),
              Numbered("chip_%1%", p)};
    case TaskType::Stone:
      return {"g_int_task_icon_stone", pick("task_stone_all_desc2", "task_stone_num_desc2"),
              "stone"};
    case TaskType::Hero: {
      // The plural forms in their order; a later match wins.
      std::string key;
      // With rules {2, 4, 5}, a num of 1 takes the key ending in _1, 3 the one in _2 and 7 the one
      // in _3. A num that fits no form leaves the key empty, and the description is then empty
      // too.
      if (num == 1) key = Numbered("task_hero_%1%_num_desc2_1", p);
      if (rules[0] <= num && num <= rules[1]) key = Numbered("task_hero_%1%_num_desc2_2", p);
      if (num >= rules[2]) key = Numbered("task_hero_%1%_num_desc2_3", p);
      return {Numbered("g_int_task_icon_hero_%1%", p), key, "hero_" + HeroNameByIndex(param)};
    }
    case TaskType::Bomb:
      return {"g_int_task_icon_bomb", pick("task_bomb_all_desc2", "task_bomb_num_desc2"), "bomb"};
    case TaskType::Combo:
      return {"g_int_task_icon_combo", pick("task_combo_all_desc2", "task_combo_num_desc2"),
              "combo"};
    case TaskType::Score: return {"g_int_task_icon_score", "task_score_num_desc2", "score"};
    case TaskType::Gold: return {"g_int_task_icon_gold", "task_gold_num_desc2", "gold"};
    // Empty strings are allowed: Setup loads the "empty" node in place of the icon and loads no
    // hint.
    default: return {};
  }
}

// Gives the target for a task whose data has num 0, which is all the items of its kind counted on
// the field. A result of 0 is met at the slot's first Update.
int TaskDefaultTarget(int type, const LevelCounts& c) {
  switch (type) {
    case TaskType::Tile: return c.tiledCellCount;
    case TaskType::Gem: return c.gemCount;
    case TaskType::Monolith: return c.monolithCount;
    case TaskType::Chest: return c.chestCount;
    case TaskType::Phoenix: return c.featherCount;
    case TaskType::Stone: return c.stoneCount;
    case TaskType::Bomb: return c.bonusCount;
    case TaskType::Combo: return c.comboElementCount;
    case TaskType::Score:
    // The field holds no count of score or gold, so a fixed target is used.
    case TaskType::Gold: return 100;
    default: return 0;
  }
}

// Works like TaskLookFor for the prize: icon and text key, with the hint left empty because a
// prize has none.
TaskLook TaskPrizeLook(int kind, int amount, const std::array<int, 3>& rules) {
  switch (kind) {
    case TaskPrizeKind::Score: return {"g_int_task_prize_icon_score", "task_prize_score_num", ""};
    case TaskPrizeKind::Gold: return {"g_int_task_prize_icon_gold", "task_prize_gold_num", ""};
    case TaskPrizeKind::Phoenix:
      return {"g_int_task_prize_icon_phoenix", "task_prize_gold_num", ""};
    case TaskPrizeKind::Time: return {"g_int_task_prize_icon_time", "task_prize_time_num", ""};
    case TaskPrizeKind::Coins:
      return {"g_int_task_prize_icon_coin",
              amount < rules[2] ? "task_prize_coin_num_1" : "task_prize_coin_num_2", ""};
    case TaskPrizeKind::Townsfolk: {
      std::string key;
      if (amount == 1) key = "task_prize_man_num_1";
      if (rules[0] <= amount && amount <= rules[1]) key = "task_prize_man_num_2";
      if (amount >= rules[2]) key = "task_prize_man_num_3";
      return {"g_int_task_prize_icon_man", key, ""};
    }
    default: return {};
  }
}

// Puts the number into a text from the data without letting a bad text throw. "Collect %1% tiles"
// with 12 gives "Collect 12 tiles".
std::string FormatTaskText(const std::string& text, int number) {
  try {
    boost::format f(text);
    // By default boost throws when the count of arguments does not fit the text. The two bits are
    // taken out of the mask, so a text without a placeholder comes back unchanged.
    f.exceptions(boost::io::all_error_bits ^
                 (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
    return (f % number).str();
  } catch (const boost::io::format_error&) {
    // A malformed format string, found when the text is parsed, is shown as it stands.
    return text;
  }
}

// Scales the progress to the bar: 3 of 12 on a width of 200 gives 50. A target of 0 or less gives
// a full bar and avoids the division.
float TaskBarWidth(int progress, int target, float width) {
  if (target <= 0) return width;
  float shown = static_cast<float>(progress) * width / static_cast<float>(target);
  // An empty bar is still 1 wide. The negated test also catches a NaN, which a plain comparison
  // with 0 would let through.
  if (!(shown > 0.0f)) shown = 1.0f;
  if (!(shown < width)) shown = width;
  return shown;
}

// ---------------------------------------------------------------------------------------------
// One slot

void _G_INT_TASK_SLOT::Setup(int index_, bool optional_, int type_, int num_, bool default_target_,
                             int param_, int prize_kind_, int prize_amount_) {
  // All the state of the slot is set again from here on, so nothing of an earlier task shows
  // through.
  index = index_;
  optional = optional_;
  type = type_;
  num = target = num_;
  default_target = default_target_;
  param = param_;
  prize_kind = prize_kind_;
  prize_amount = prize_amount_;
  progress = 0;
  present = true;
  open = completing = completed = false;
  completion_step = 0;
  step_timer = effect_timer = CountdownTimer();
  hovered = false;

  // Names in the data count slots from 1: index 0 reads pos_task_slot_hide_1 and uses the area
  // task_slot_1.
  const int n = index + 1;
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  pos_hide = g.Vector(Numbered("pos_task_slot_hide_%1%", n));
  pos_show = g.Vector(Numbered("pos_task_slot_show_%1%", n));
  pos_open = g.Vector(Numbered("pos_task_slot_open_%1%", n));
  dpos_coins = g.Vector("dpos_task_slot_coins");
  dpos_effect = g.Vector("dpos_task_complete_effect");

  click_keys = qelt_engine::KeySet();
  click_keys.Add(platform::HGEK_LBUTTON);
  area_name = Numbered("task_slot_%1%", n);
  open_area_name = Numbered("task_full_%1%", n);

  main_node = Named("g_int_task_main");
  cover_node = Named("g_int_task_cover");
  holder = Named("empty");
  // The cover is kept in the tree but invisible until the mouse enters the slot.
  StartWindowFx(cover_node, "noalpha");

  const TaskLook look = TaskLookFor(type, num, default_target, param, CurrentLevel.mode == "crash",
                                    CurrentLevel.castle, TextNumberRules);
  icon = Named(look.icon.empty() ? "empty" : look.icon);
  cover = CoverNode();
  if (!look.hint.empty()) cover.Load("g_task", look.hint);
  cover.SetParam(area_name);

  const std::string text = TaskText(look.text_key);
  // A text for all the items has no number to fill in, so it is used as it is.
  description = default_target ? text : FormatTaskText(text, num);
  desc_text = qelt_engine::GetTextNode("nt_g_int_task_desc");
  desc_text->SetText(description);

  // An empty node that keeps a place in the tree for the completion effect, which Update adds much
  // later.
  effect_holder = Named("empty");
  for (const NodeHandle& child : {effect_holder, holder, icon, NodeHandle(desc_text), cover_node})
    main_node->AddChild(child, false);

  // Outside level_basic a townsfolk prize turns into 1000 score. This has to happen before the
  // prize's icon and text are chosen, so that the slot shows what Update will pay.
  if (prize_kind == TaskPrizeKind::Townsfolk && CurrentProfile.level_type != "level_basic") {
    prize_kind = TaskPrizeKind::Score;
    prize_amount = 1000;
  }
  if (!DebugFlags.is_task_prize) {
    // With prizes switched off the slot still gets both nodes, so the code that adds them below
    // needs no special case.
    prize_icon = Named("empty");
    prize_text = qelt_engine::GetTextNode("nt_notext");
  } else {
    const TaskLook prize = TaskPrizeLook(prize_kind, prize_amount, TextNumberRules);
    prize_icon = Named(prize.icon.empty() ? "empty" : prize.icon);
    prize_text = qelt_engine::GetTextNode("nt_g_int_task_prize_num");
    // A time prize is shown divided by 1000: an amount of 15000 reads 15, while Update pays the
    // undivided 15000.
    const int shown = prize_kind == TaskPrizeKind::Time ? prize_amount / 1000 : prize_amount;
    prize_text->SetText(prize.text_key.empty() ? std::string()
                                               : FormatTaskText(TaskText(prize.text_key), shown));
  }
  main_node->AddChild(prize_icon, false);
  main_node->AddChild(prize_text, false);

  progress_bar = std::dynamic_pointer_cast<qelt_engine::ImageNode>(
      NodeFactory::Instance().LoadTypedNode(1, "g_int_task_progress"));
  // The cast gives null if the named node is not an image. A blank image takes its place, so the
  // sprite can be used below.
  if (!progress_bar) progress_bar = std::make_shared<qelt_engine::ImageNode>();
  const qelt_engine::Sprite& sprite = progress_bar->GetSprite();
  // Keeps the full bar as left, top, right and bottom. It must be read before the first Render,
  // which cuts the sprite's own rectangle down.
  bar_rect = {sprite.GetX(), sprite.GetY(), sprite.GetX() + sprite.GetWidth(),
              sprite.GetY() + sprite.GetHeight()};
  main_node->AddChild(progress_bar, false);

  back_completed = Named("g_int_task_back_completed");
  main_node->AddChild(back_completed, false);
  // Already in the tree, but shown only when the completion reaches its second step.
  back_completed->SetVisible(false);
  icon_completed = Named("g_int_task_icon_completed");
  complete_effect.reset();

  // The FX is cleared before the node is put at its hidden place, from which Show slides it in.
  StartWindowFx(main_node, "nofx");
  main_node->SetPosition(pos_hide.x, pos_hide.y, true);
  pressed_inside = false;
}

void _G_INT_TASK_SLOT::Show() { Slide(main_node, "g_int_task_show", pos_hide, pos_show); }
void _G_INT_TASK_SLOT::Hide() { Slide(main_node, "g_int_task_hide", pos_show, pos_hide); }

void _G_INT_TASK_SLOT::Open() {
  Slide(main_node, "g_int_task_open", pos_show, pos_open);
  hovered = false;
  StartWindowFx(cover_node, "noalpha");
  // The flag switches Input to its other half, which tests the larger open area and waits for the
  // reason to close.
  open = true;
  PlaySound("g_task_open");
}

void _G_INT_TASK_SLOT::Close() {
  // The same FX as in Open, run between the two places in reverse.
  Slide(main_node, "g_int_task_open", pos_open, pos_show);
  hovered = false;
  StartWindowFx(cover_node, "noalpha");
  open = false;
  PlaySound("g_task_close");
}

// Handles the mouse in two modes: a closed slot reacts to hovering and opens on a click, an open
// one closes on a click or when the mouse leaves it.
void _G_INT_TASK_SLOT::Input() {
  // Waiting for the slide to finish matters because Open and Close start from fixed places; a
  // click in mid-slide would make the panel jump. A slot in its completion show takes no input
  // either.
  if (_G_INT_VIEW::view_on || _G_GAME::win_requested || _G_GAME::fail_requested ||
      !_G_GAME::IsIdle() || !qelt_engine::IsFxFinished(main_node) || completing)
    return;
  if (!open) {
    cover.Update();
    if (TestMouseIntersect(kAreaGroup, area_name)) {
      SetFrameCursor("cursor_hand");
      // The FX and the sound belong to the moment of entering, so they are not repeated while the
      // mouse stays inside.
      if (!hovered) {
        hovered = true;
        StartWindowFx(cover_node, "g_int_task_cover");
        PlaySound("g_task_cover");
      }
    } else if (hovered) {
      hovered = false;
      StartWindowFx(cover_node, "g_int_task_uncover");
    }
    // A click counts only if it was both pressed and released over the slot. A press outside that
    // is dragged in does not open it.
    if (click_keys.IsPressed()) pressed_inside = hovered;
    if (click_keys.IsReleased()) {
      if (hovered && pressed_inside) {
        Open();
        // The hint is not updated while the slot is open, so it is reset now instead of staying on
        // the screen.
        cover.Reset();
      }
      pressed_inside = false;
    }
    return;
  }
  const bool inside = TestMouseIntersect(kAreaGroup, open_area_name);
  if (!inside || click_keys.IsReleased()) Close();
}

// Starts the completion show, which Update then carries on. An optional task never asks for the
// win.
void _G_INT_TASK_SLOT::BeginCompletion() {
  completing = true;
  completion_step = 0;
  step_timer.Start(1000);
  // completing is already set at this point, and the check relies on it to see this slot as done.
  // The win is therefore requested when the show starts, not when it ends.
  if (!optional) _G_INT_TASK::CheckObligatoryDone();
}

// Before completion it copies the counter and compares it with the target; after that it runs the
// show step by step until completed is set.
void _G_INT_TASK_SLOT::Update() {
  if (!completing) {
    // The copy replaces the progress instead of adding to it, so two slots of the same type both
    // see the whole count.
    if (const int* counter = Counter(type, param)) progress = *counter;
    if (progress >= target) {
      // One event can go past the target, so the progress is cut back to it for the bar and for
      // GetRemaining.
      progress = target;
      BeginCompletion();
    }
    return;
  }
  if (completed) return;
  // Read anew each frame, because the slot may still be sliding. From it come p, where the effect
  // plays, and q, where the prize pops up.
  const qelt_engine::hgeVector at = main_node ? main_node->GetPosition() : qelt_engine::hgeVector();
  const qelt_engine::hgeVector p(at.x + dpos_effect.x, at.y + dpos_effect.y);
  const qelt_engine::hgeVector q(at.x + dpos_coins.x, at.y + dpos_coins.y);
  const bool prizes = DebugFlags.is_task_prize;
  if (effect_timer.IsRunning() && effect_timer.Update()) {
    complete_effect = Named("g_int_task_complete_effect");
    if (effect_holder) effect_holder->AddChild(complete_effect, false);
  }
  // Counted from BeginCompletion, the effect and sound come after about 1000 ms and the payment
  // after about 3000. The show ends near 5000, or near 3500 with prizes off. The steps go 0, 1, 3,
  // with 2 in between only for coins.
  if (completion_step == 0 && step_timer.Update()) {
    _G_GAME::AddEffectAt("g_task_complete_effect", p.x, p.y);
    step_timer.Start(2000);
    completion_step = 1;
    PlaySound("g_task_complete");
    // Coins start this timer later, when they are really paid, since that moment depends on the
    // field.
    if (prizes && prize_kind != TaskPrizeKind::Coins) effect_timer.Start(1500);
  }
  if (completion_step == 1 && step_timer.Update()) {
    if (back_completed) {
      back_completed->SetVisible(true);
      StartWindowFx(back_completed, "g_int_task_back_completed_app");
    }
    icon_completed = Named("g_int_task_icon_completed");
    if (main_node) main_node->AddChild(icon_completed, false);
    // Set before the switch, so that the coins case can turn it back to 2.
    completion_step = 3;
    if (!prizes) {
      step_timer.Start(500);
    } else {
      if (CallLog::IsOn())
        CallLog::Record("_G_INT_TASK::Pay",
                        std::to_string(prize_kind) + ", " + std::to_string(prize_amount));
      switch (prize_kind) {
        case TaskPrizeKind::Score: _G_INT_TIMER::AddScore(1, prize_amount, q.x, q.y); break;
        case TaskPrizeKind::Gold: _G_INT_TIMER::AddGold(1, prize_amount, q.x, q.y, 0); break;
        case TaskPrizeKind::Time: _G_INT_TIMER::AddTime(0, prize_amount, q.x, q.y, 0); break;
        case TaskPrizeKind::Coins: completion_step = 2; break;
        case TaskPrizeKind::Townsfolk:
          _G_INT_TIMER::ShowTownsfolkPrize(0, prize_amount, q.x, q.y);
          break;
        default: break;  // a phoenix, or no prize: nothing is paid
      }
      // For coins this start has no effect on the show: step 2 does not look at the timer and
      // starts it again.
      step_timer.Start(2000);
    }
  }
  // The coins are thrown onto the field, so they wait until it is idle. If it is idle already,
  // they are paid in the same frame as step 1.
  if (completion_step == 2 && LevelStats::field_idle) {
    effect_timer.Start(10);
    if (CallLog::IsOn()) CallLog::Record("_G_INT_TASK::PayCoins", prize_amount);
    _G_INT_TIMER::ShowCoinsPopup(1, prize_amount, q.x, q.y);
    GameField().AddFlyingCoins(static_cast<int>(q.x), static_cast<int>(q.y), prize_amount);
    step_timer.Start(2000);
    completion_step = 3;
  }
  if (completion_step == 3 && step_timer.Update()) completed = true;
}

// Cuts the bar to the current progress and then draws the whole slot through its main node.
void _G_INT_TASK_SLOT::Render() {
  if (!present || !main_node) return;
  if (progress_bar) {
    const float width = bar_rect[2] - bar_rect[0];
    const float shown = TaskBarWidth(progress, target, width);
    // The rectangle is narrowed from the left edge, so the picture is cropped and not squeezed.
    // The saved bar_rect is used because the sprite's own size already changed in the last frame.
    progress_bar->GetSprite().SetTextureRect(bar_rect[0], bar_rect[1], shown,
                                             bar_rect[3] - bar_rect[1], true);
  }
  qelt_engine::UpdateAndDrawTree(main_node);
}

// ---------------------------------------------------------------------------------------------
// The panel

namespace _G_INT_TASK {

bool active = false;
// The panel's functions test these flags before they touch a slot. Load sets one together with the
// slot's own flag.
std::array<bool, kTaskSlots> present{};
std::array<_G_INT_TASK_SLOT, kTaskSlots> slots;
// Progress since Load, counted whether or not a task asks for it. Slots of the same type read the
// same counter.
int tile_count = 0, gem_count = 0, monolith_count = 0, chest_count = 0, phoenix_count = 0,
    coin_count = 0, stone_count = 0, bomb_count = 0, combo_count = 0, score_count = 0,
    gold_count = 0;
std::array<int, kTaskChipParams> chip_count{};
std::array<int, kTaskHeroParams> hero_count{};
int task_count = 0;

namespace {

void ClearCounters() {
  tile_count = gem_count = monolith_count = chest_count = phoenix_count = coin_count = 0;
  stone_count = bomb_count = combo_count = score_count = gold_count = 0;
  chip_count.fill(0);
  hero_count.fill(0);
}

// Slot k as the developer keys complete it.
void CheatComplete(int k) {
  if (!present[k]) return;
  _G_INT_TASK_SLOT& s = slots[k];
  // The counter is passed over. Once completing is set, Update no longer copies it, so this
  // progress stands.
  s.progress = s.target;
  s.BeginCompletion();
}

}  // namespace

// Starts the level's tasks from nothing: old slots and counters are cleared, then each entry in
// the data is checked, given a target and placed. It returns true even if tasks were dropped.
bool Load() {
  CallLog::Record("_G_INT_TASK::Load");
  active = true;
  present.fill(false);
  for (_G_INT_TASK_SLOT& s : slots) s = _G_INT_TASK_SLOT();
  ClearCounters();
  // The timer panel's count-ups are the only source of score and gold progress: without the
  // hook a level with a score or gold task could never be won.
  _G_INT_TIMER::task_progress = AddProgress;
  const DataReader tasks =
      DataReader::Global(GameLua(), "levels_task", kGameDataFile).Sub(CurrentLevel.file);
  // The length of the list in the data, so dropped tasks are included.
  task_count = tasks.Length();
  const LevelCounts& counts = GameField().levelCounts;
  for (int i = 1; i <= task_count; ++i) {
    const DataReader t = tasks.Sub(i);
    const int type = t.Int("type");
    // A num of 0 means all the items of the kind; the target is then taken from the field's counts
    // below.
    int num = t.Int("num");
    const int param = t.Int("param");
    const bool optional = t.Bool("optional");
    const DataReader prize = t.Sub("prize");
    // The prize is a pair: its kind comes first and its amount second. Without it the slot has no
    // prize.
    const int prize_kind = prize.Exists() ? prize.Int(1) : TaskPrizeKind::None;
    const int prize_amount = prize.Exists() ? prize.Int(2) : 0;
    // A param past its counter would count into memory that is not the task's.
    const bool chip_out = type == TaskType::Chip && (param < 0 || param >= kTaskChipParams);
    const bool hero_out = type == TaskType::Hero && (param < 0 || param >= kTaskHeroParams);
    if (chip_out || hero_out) {
      LogDataWarning(kGameDataFile, t.path(),
                     (boost::format("param %1% outside 0..%2%: task dropped") % param %
                      ((chip_out ? kTaskChipParams : kTaskHeroParams) - 1))
                         .str());
      continue;
    }
    const bool default_target = num == 0;
    if (default_target) num = TaskDefaultTarget(type, counts);
    // Takes the first free slot. A dropped task leaves no gap: if the second of three is dropped,
    // the third goes into slot 1.
    int k = 0;
    while (k < kTaskSlots && present[k]) ++k;
    if (k == kTaskSlots) {
      LogDataWarning(kGameDataFile, t.path(),
                     (boost::format("more than %1% tasks: task dropped") % kTaskSlots).str());
      continue;
    }
    slots[k].Setup(k, optional, type, num, default_target, param, prize_kind, prize_amount);
    present[k] = true;
  }
  return true;
}

void ShowPanel() {
  CallLog::Record("_G_INT_TASK::ShowPanel");
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].Show();
}

void HidePanel() {
  CallLog::Record("_G_INT_TASK::HidePanel");
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].Hide();
}

void ResetCovers() {
  CallLog::Record("_G_INT_TASK::ResetCovers");
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].cover.Reset();
}

void Input() {
  if (_G_INT_VIEW::view_on) return;
  const std::string& mode = CurrentLevel.mode;
  if (DebugFlags.is_cheats && (mode == "normal" || mode == "crash" || mode == "puzzle")) {
    const DevKeyCombo* keys[kTaskSlots] = {&DevKey1Right, &DevKey2Right, &DevKey3Right,
                                           &DevKey4Right};
    // At most one of these keys works per frame, and the highest slot is tried first.
    for (int k = kTaskSlots - 1; k >= 0; --k) {
      if (!keys[k]->Fired()) continue;
      CurrentLevel.cheat_win = true;
      CheatComplete(k);
      break;
    }
    if (DevKeyARight.Fired()) {
      CurrentLevel.cheat_win = true;
      for (int k = 0; k < kTaskSlots; ++k) CheatComplete(k);
    }
  }
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].Input();
}

void Update() {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].Update();
}

void Render() {
  if (!active) return;
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].Render();
  // A second pass, so that the hint of one slot is drawn over the slots after it.
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k]) slots[k].cover.Render();
}

// Books an event twice: in the level's statistics and in the counter that the tasks read. An
// unknown kind returns before either one changes.
void AddProgress(int kind, int amount, int param) {
  const std::string& mode = CurrentLevel.mode;
  switch (kind) {
    case TaskType::Tile: LevelStats::AddTiles(amount); break;
    case TaskType::Gem:
      // Gems in crash and castle levels still count for the task, but not in the gem statistics.
      if (mode != "crash" && !CurrentLevel.castle) LevelStats::AddGems(amount);
      break;
    case TaskType::Monolith:
    case TaskType::MonolithAlt: LevelStats::AddMonoliths(amount); break;
    case TaskType::Chest: LevelStats::AddChests(amount); break;
    case TaskType::Phoenix: LevelStats::AddPhoenix(amount); break;
    case TaskType::Coin: LevelStats::AddCoins(amount); break;
    case TaskType::Chip: LevelStats::AddChips(amount); break;
    case TaskType::Hero:
      // The statistics count one use per call, while the counter below still grows by amount.
      LevelStats::AddHeroUse();
      if (param == 0) LevelStats::AddZeusHelp();
      break;
    case TaskType::Stone:
    case TaskType::Bomb:
    case TaskType::Combo:
    case TaskType::Score:
    case TaskType::Gold: break;
    default: return;
  }
  // There is no counter for a chip or hero param out of range; the statistics have been raised by
  // then.
  if (int* counter = Counter(kind, param)) *counter += amount;
}

// Requests the win unless an obligatory slot has yet to begin its completion. completing stays set
// after a show ends, so this test covers finished slots too.
void CheckObligatoryDone() {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k] && !slots[k].optional && !slots[k].completing) return;
  _G_GAME::win_requested = true;
  if (CurrentLevel.mode == "puzzle") CurrentLevel.running = false;
}

// Matches leaves out tasks that are being completed, so the answer turns false as soon as the
// target is reached.
bool HasOpenTask(int type, int param) {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k] && Matches(slots[k], type, param)) return true;
  return false;
}

// Looks at the first matching slot only. The progress is as of its last Update, so an event of
// this frame may not be in it yet. A result of 0 also means that there is no such task.
int GetRemaining(int type, int param) {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k] && Matches(slots[k], type, param)) return slots[k].target - slots[k].progress;
  return 0;
}

// Optional tasks count here, unlike in CheckObligatoryDone. With no tasks at all the answer is
// true.
bool AllComplete() {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k] && !slots[k].completing && !slots[k].completed) return false;
  return true;
}

// True while a completion show is still running, which can be well after the win was requested.
bool IsCompleting() {
  for (int k = 0; k < kTaskSlots; ++k)
    if (present[k] && slots[k].completing && !slots[k].completed) return true;
  return false;
}

// Update cuts the progress back to the target, so a monolith task of up to 1000 is met at its next
// Update.
void FillMonolithCounter() { monolith_count = 1000; }

// Lets go of the slots' nodes but keeps active and the counters. With the flags cleared, Render
// and Update find nothing to work on.
void Release() {
  for (_G_INT_TASK_SLOT& s : slots) s = _G_INT_TASK_SLOT();
  present.fill(false);
}

void ResetForTests() {
  active = false;
  present.fill(false);
  for (_G_INT_TASK_SLOT& s : slots) s = _G_INT_TASK_SLOT();
  ClearCounters();
  task_count = 0;
}

}  // namespace _G_INT_TASK

}  // namespace tolvarin
