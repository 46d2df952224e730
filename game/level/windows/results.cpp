/*
 * Shows what a won level earned, row by row, and holds the game modal until the player dismisses
 * it. Open picks a set of node names for the level's kind, loads the nodes and hides the row
 * icons; ShowRow then lands the rows, whether called from outside or by a skip in Continue. The
 * total row ends the show, and from then on Continue closes instead of skipping. Close starts the
 * animation, and Update calls Finish when it is over; ForceClose goes to Finish directly.
 */
#include "game/level/windows/results.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_stats.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A7_RESULT {
namespace {

using qelt_engine::NodeHandle;
using qelt_engine::TextNode;

constexpr int kPoolLayer = 80;
constexpr int kContinueDelayMs = 500;

// The node names of one layout. The three sets below are filled by position, so a field added or
// moved here must be added or moved in each of them. "empty" names a node to load where a layout
// has nothing to show.
struct Names {
  const char* cover;
  const char* ok_button;
  const char* gold_value;
  const char* score_value;
  const char* time_value;
  const char* chests_value;
  const char* total_value;
  const char* gold_icon;
  const char* score_icon;
  const char* time_icon;
  const char* total_icon;
};
constexpr Names kTimed = {
    "empty",
    "a7_ok_normal",
    "nt_a7_normal_gold",
    "nt_a7_normal_score",
    "nt_a7_normal_time",
    "nt_a7_normal_chests",
    "nt_a7_normal_total",
    "a7_icon_normal_gold",
    "a7_icon_normal_score",
    "a7_icon_normal_time",
    "a7_icon_normal_total",
};
// The timed layout's names with a cover of its own.
constexpr Names kBonus = {
    "a7_bonus_cover",       "a7_ok_normal",        "nt_a7_normal_gold",    "nt_a7_normal_score",
    "nt_a7_normal_time",    "nt_a7_normal_chests", "nt_a7_normal_total",   "a7_icon_normal_gold",
    "a7_icon_normal_score", "a7_icon_normal_time", "a7_icon_normal_total",
};
// Chest text and total icon are shared with the normal names; the time row has no icon.
constexpr Names kUntimed = {
    "a7_notime_cover",      "a7_ok_notime",
    "nt_a7_notime_gold",    "nt_a7_notime_score",
    "nt_a7_notime_time",    "nt_a7_normal_chests",
    "nt_a7_notime_total",   "a7_icon_notime_gold",
    "a7_icon_notime_score", "empty",
    "a7_icon_normal_total",
};

ResultWindow g;
// Made at the first use, let go when the window closes: its freed slots keep their nodes.
std::unique_ptr<LayerNodePool> g_pool;

void PlaySound(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

NodeHandle Load(const char* name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Fx(const NodeHandle& node, const char* name) { StartWindowFx(node, name); }

// Does nothing when the window or the child is null, so callers can pass on a failed load
// unchecked.
void AddToWindow(const NodeHandle& child) {
  if (g.window && child) g.window->AddChild(child, true);
}

void SetAmount(const std::shared_ptr<TextNode>& text, int amount) {
  if (text) text->SetText((boost::format("%1%") % amount).str());
}

// The landing effect of a row, at its icon or where its description puts it.
NodeHandle Land(const char* name, const NodeHandle& at) {
  NodeHandle land = Load(name);
  if (land && at) {
    // The icon hangs in the same window the effect is about to join, so its position can be copied
    // unchanged.
    const qelt_engine::hgeVector p = at->GetPosition();
    land->SetPosition(p.x, p.y, true);
  }
  AddToWindow(land);
  return land;
}

// Sets the shown flag even if the row's nodes are null, but does not test it: the caller must, or
// the row would land twice. Without animation the icon still appears, but the value gets no effect
// and no landing node is made.
void LandValueRow(const std::shared_ptr<TextNode>& value, const NodeHandle& icon, NodeHandle* land,
                  bool* shown, int amount, bool animated) {
  SetAmount(value, amount);
  Fx(icon, "a7_icon_app");
  *shown = true;
  if (!animated) return;
  Fx(value, "a7_result_app");
  *land = Land("a7_fx_result_land", icon);
}

// Every node let go and the flying captions stopped; the flags stay for whoever asks after.
void Finish() {
  ModalFlag = g.saved_modal;
  if (g_pool) g_pool->StopAll();
  g_pool.reset();
  CloseScreen(ScreenId::Results);
  // Assigning a fresh window drops the handles, so whatever must outlive them is copied over
  // first. A new flag that is read after the close needs a line here too; appearing and closing
  // fall back to false.
  ResultWindow kept;
  kept.gold_shown = g.gold_shown;
  kept.score_shown = g.score_shown;
  kept.time_shown = g.time_shown;
  kept.total_shown = g.total_shown;
  kept.summary_running = g.summary_running;
  kept.continue_allowed = g.continue_allowed;
  kept.saved_modal = g.saved_modal;
  kept.timed_layout = g.timed_layout;
  kept.bonus_layout = g.bonus_layout;
  g = kept;
}

}  // namespace

bool booked = false;

void Open() {
  CallLog::Scope log("_A7_RESULT::Open");
  OpenScreen(ScreenId::Results);
  ResultPool().Reset(kPoolLayer);
  g = ResultWindow();
  // Set from the start, so the first Continue after the booking is a skip and not a close.
  g.summary_running = true;
  booked = false;
  g.window = Load("a7_scrool");
  g.shadow = Load(kDialogShadowNode);

  // Any mode other than a timed "normal" or "bonus" gets the untimed names: "normal" with timed
  // false leaves both flags false and picks kUntimed.
  g.timed_layout = CurrentLevel.mode == "normal" && CurrentLevel.timed;
  g.bonus_layout = !g.timed_layout && CurrentLevel.mode == "bonus";
  const Names& n = g.timed_layout ? kTimed : g.bonus_layout ? kBonus : kUntimed;
  g.cover = Load(n.cover);
  g.ok_button = qelt_engine::GetButton(n.ok_button);
  BindButton(g.ok_button, [] { Continue(0); });
  g.gold_value = qelt_engine::GetTextNode(n.gold_value);
  g.score_value = qelt_engine::GetTextNode(n.score_value);
  g.time_value = qelt_engine::GetTextNode(n.time_value);
  g.chests_value = qelt_engine::GetTextNode(n.chests_value);
  g.total_value = qelt_engine::GetTextNode(n.total_value);
  g.gold_row_icon = Load(n.gold_icon);
  g.score_row_icon = Load(n.score_icon);
  g.time_row_icon = Load(n.time_icon);
  g.total_row_icon = Load(n.total_icon);
  // Placeholders that are not added to the window; an animated landing replaces the row's one.
  g.gold_land = Load("empty");
  g.score_land = Load("empty");
  g.time_land = Load("empty");
  g.total_land = Load("empty");

  for (const NodeHandle& child :
       {g.cover, NodeHandle(g.ok_button), NodeHandle(g.gold_value), NodeHandle(g.score_value),
        NodeHandle(g.time_value), NodeHandle(g.chests_value), NodeHandle(g.total_value),
        g.gold_row_icon, g.score_row_icon, g.time_row_icon, g.total_row_icon})
    AddToWindow(child);
  Fx(g.window, "win_cloud_app_norm");

  // Not part of the window's tree, so Render draws it separately and Close has to give it its own
  // effect.
  g.continue_holder = Load("empty");
  g.continue_text = qelt_engine::GetTextNode("nt_a7_ls_continue");
  if (g.continue_holder && g.continue_text) g.continue_holder->AddChild(g.continue_text, true);
  for (const NodeHandle& hidden :
       {g.continue_holder, g.gold_row_icon, g.score_row_icon, g.time_row_icon, g.total_row_icon})
    Fx(hidden, "noalpha");

  // Started here but advanced only in Input after the show has ended, so the delay does not run
  // out while rows are still landing.
  g.continue_timer.Start(kContinueDelayMs);
  g.continue_allowed = false;
  g.appearing = true;
  g.closing = false;
  // Saved before the flag is raised; the other way round the close would restore true and leave
  // the game modal.
  g.saved_modal = ModalFlag;
  ModalFlag = true;
  PlaySound("a7_win_app");
}

void Input() {
  if (IsTransitionRunning() || g.appearing || g.closing) return;
  if (KeyCancel.IsReleased()) {
    Continue(0);
    return;
  }
  const qelt_engine::Gui::ButtonHandle button = g.ok_button;
  if (button) button->ProcessInput();
  // The button's click has closed the window already.
  if (g.closing || !IsScreenOpen(ScreenId::Results)) return;
  // During the show a click anywhere skips at once, without the delay.
  if (g.summary_running) {
    if (KeyClick.IsReleased()) Continue(0);
    return;
  }
  if (g.continue_timer.Update()) g.continue_allowed = true;
  // A button click that has just skipped the show reaches this line in the same frame.
  // continue_allowed is still false unless the delay has run out, so that one release does not
  // close the window as well.
  if (g.continue_allowed && KeyClick.IsReleased()) Continue(0);
}

// Opening and closing both animate g.window, so one test serves both and closing tells them apart:
// after the opening only appearing is cleared, after the closing Finish runs.
void Update() {
  if (IsTransitionRunning()) return;
  if (!g.appearing && !g.closing) return;
  if (!qelt_engine::IsFxFinished(g.window)) return;
  g.appearing = false;
  if (!g.closing) return;
  g.closing = false;
  Finish();
}

void Render() {
  if (g.window) qelt_engine::UpdateAndDrawTree(g.window);
  if (g.continue_holder) qelt_engine::UpdateAndDrawTree(g.continue_holder);
  ResultPool().Update();
}

void Continue(int) {
  if (!booked) return;
  if (!g.summary_running) {
    Close();
    return;
  }
  namespace T = _G_INT_TIMER;
  ShowRow("gold", T::summary_gold, false, true);
  ShowRow("score", T::score_prize_gold, false, true);
  // The "time" row carries the time gold in a timed level and the chest gold in a bonus level; the
  // untimed layout skips it.
  if (g.timed_layout) ShowRow("time", T::time_prize_gold, false, true);
  if (g.bonus_layout) ShowRow("time", T::chest_prize_gold, false, true);
  // Unlike the other rows, the total is animated even in a skip, with the shorter-named effects
  // replaced by their "_skip" forms.
  ShowRow("total", T::total_prize_gold, true, true);
  PlaySound("a7_total_place");
  T::SkipSummary();
}

void ShowRow(const std::string& row, int amount, bool animated, bool skipped) {
  if (row == "gold") {
    if (!g.gold_shown)
      LandValueRow(g.gold_value, g.gold_row_icon, &g.gold_land, &g.gold_shown, amount, animated);
  } else if (row == "score") {
    if (!g.score_shown)
      LandValueRow(g.score_value, g.score_row_icon, &g.score_land, &g.score_shown, amount,
                   animated);
  } else if (row == "time") {
    if (g.time_shown) return;
    LandValueRow(g.time_value, g.time_row_icon, &g.time_land, &g.time_shown, amount, animated);
    if (g.bonus_layout) {
      // In a bonus level the row shows two numbers: with 3 chests worth 150 gold, chests_value
      // reads 3 and time_value reads 150.
      SetAmount(g.chests_value, LevelStats::bonus_chests);
      if (animated) Fx(g.chests_value, "a7_result_app");
    }
  } else if (row == "total") {
    if (g.total_shown) return;
    SetAmount(g.total_value, amount);
    Fx(g.total_row_icon, skipped ? "a7_icon_total_app_skip" : "a7_icon_total_app");
    g.total_shown = true;
    if (animated) {
      Fx(g.total_value, skipped ? "a7_result_total_app_skip" : "a7_result_total_app");
      g.total_land = Load("a7_fx_total_land");
      AddToWindow(g.total_land);
    }
    // Outside the animated branch, because the prompt and the end of the show must follow however
    // the total lands.
    Fx(g.continue_holder, "a7_continue_app");
    g.summary_running = false;
  }
}

// ModalFlag and the nodes stay as they are until Update finds the animation finished; meanwhile
// closing keeps Input from acting.
void Close() {
  g.closing = true;
  Fx(g.window, "win_cloud_dis_norm");
  Fx(g.shadow, "windows_shadow_disappear_normal");
  Fx(g.continue_holder, "a7_continue_dis");
  PlaySound("win_normal_dis");
}

void ForceClose() {
  CallLog::Scope log("_A7_RESULT::ForceClose");
  Finish();
}

// Finish destroys the pool, so the next call makes a new one on the same layer. Don't keep the
// reference past the window's close.
LayerNodePool& ResultPool() {
  if (!g_pool) {
    g_pool = std::make_unique<LayerNodePool>();
    g_pool->Reset(kPoolLayer);
  }
  return *g_pool;
}

const ResultWindow& WindowForTests() { return g; }

void ResetForTests() {
  g = ResultWindow();
  g_pool.reset();
  booked = false;
}

}  // namespace tolvarin::_A7_RESULT
