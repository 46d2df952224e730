// The results window (screen 7) of a won normal or bonus level: four rows (the gold collected, the
// gold for the score, the gold for the time left or for the chests, the total) that the timer
// panel's summary lands one after the other, and a continue prompt. The player may skip the show,
// which lands every row at once, and then close the window; the level scene waits for it to close.
//
// Rules easy to break:
// - Continue does nothing until the level scene has booked the win (booked), so neither a skip nor
//   a close can overtake the booking.
// - A click anywhere closes the window only once 500 ms of frames have passed after the rows
//   landed; the button and Esc close it at once.
// - A row lands once: a skip lands only the rows the summary has not landed yet.
// - The flying captions of the summary live in the window's own effect pool (scene layer 80); the
//   window stops them when it closes.
#pragma once

#include <memory>
#include <string>

#include "game/base/node_pool.h"
#include "game/base/screen_entry.h"
#include "game/base/timers.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A7_RESULT {

// Set by the level scene once it has booked the win and started the summary.
extern bool booked;

// The window's state, for the window itself and for tests.
struct ResultWindow {
  qelt_engine::NodeHandle window;
  qelt_engine::NodeHandle shadow;
  qelt_engine::NodeHandle cover;
  qelt_engine::Gui::ButtonHandle ok_button;
  std::shared_ptr<qelt_engine::TextNode> gold_value, score_value, time_value, chests_value,
      total_value;
  qelt_engine::NodeHandle gold_row_icon, score_row_icon, time_row_icon, total_row_icon;
  qelt_engine::NodeHandle gold_land, score_land, time_land, total_land;
  std::shared_ptr<qelt_engine::TextNode> continue_text;
  qelt_engine::NodeHandle continue_holder;
  CountdownTimer continue_timer;
  bool gold_shown = false, score_shown = false, time_shown = false, total_shown = false;
  bool summary_running = false;
  bool continue_allowed = false;
  bool appearing = false, closing = false;
  bool saved_modal = false;
  // The layout: a timed normal level, a bonus level, or else an untimed normal level.
  bool timed_layout = false;
  bool bonus_layout = false;
};

// Opens the window for the current level, not booked yet.
void Open();
void Input();
void Update();
void Render();

// The button's click, Esc and a click anywhere: nothing before the booking; a skip of the show
// while it runs; else the close. The argument is not used.
void Continue(int unused);
// Lands a row ("gold", "score", "time" or "total") with its amount; other names do nothing.
void ShowRow(const std::string& row, int amount, bool animated, bool skipped);
// Starts the disappear animation.
void Close();
// Closes the window at once, with ModalFlag as it was when the window opened.
void ForceClose();
// The window's effect pool (scene layer 80), where the summary's flying captions live.
LayerNodePool& ResultPool();

const ResultWindow& WindowForTests();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Results, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A7_RESULT
