// The timer panel's own nodes, texts and helpers, shared by its set-up, drawing, update and awards
// (g_int_timer*.cpp) and by nothing else. Init replaces every handle; nothing is let go between
// levels.
#pragma once

#include <array>
#include <string>

#include "game/level/hud/timer_panel.h"
#include "game/level/timer_rules.h"

namespace qelt_engine {
class ImageNode;
class TextNode;
}

namespace tolvarin::_G_INT_TIMER::detail {

// The sixteen pop-up captions of g_int_common.texts, in the order the awards index them.
enum PanelText {
  kScoreFamefield,
  kScoreTask,
  kScoreBox,
  kScoreMonolith,
  kScoreBonustime,
  kCoinsTask,
  kCoinsBox,
  kCoinsMonolith,
  kGoldTask,
  kGoldBox,
  kGoldMonolith,
  kManTask,
  kTimeTask,
  kTimeBox,
  kTimeMonolith,
  kCombo,
  kPanelTexts,
};

using Handle = qelt_engine::NodeHandle;
using TextHandle = std::shared_ptr<qelt_engine::TextNode>;

struct PanelNodes {
  Handle back, back2, glass_1, glass_2;
  std::array<Handle, 4> separators;  // master 1, expert 1, master 2, expert 2
  Handle fill_back, fill_warning, rank_empty, rank_notime, fill_shutter;
  // The fill's and the warning fill's pictures (fill_active and fill_warning) and their whole
  // texture rectangles: each frame draws the part the time leaves.
  std::shared_ptr<qelt_engine::ImageNode> fill_image, warning_image;
  PictureRect fill_rect, warning_rect;
  std::array<Handle, 3> rank_icon;
  std::array<Handle, kMaxBubbles> bubbles;
  TextHandle rank_puzzle_text, time_add_text;
  Handle spare, coins_cover, failed, failed_1, failed_2, time_add, time_add2, warning_light;
  Handle steam, bubble_ps, bubble2_ps, bubble_explode;
  Handle puzzle_cover, classic_cover, crash_cover, part_cover;
  std::array<Handle, kMaxCrashParts> crash_parts;
  TextHandle score_field_tpl, task_prize_tpl, score_bonustime_tpl, combo_tpl, dbg_timer_text;
  std::array<std::string, kPanelTexts> texts;
  // The bubbles' clock and where they rise.
  int bubbles_time_min = 0, bubbles_time_max = 0, bubbles_next = 0, bubbles_elapsed = 0;
  int bubble_start_x_min = 0, bubble_start_x_max = 0, bubble_start_y = 0, bubble_end_y = 0;
  qelt_engine::hgeVector back_pos;
  float dark_k = 0.0f, dark_per = 0.0f;
  int green_per = 0, red_per = 0;
  float green_mult = 1.0f, red_mult = 1.0f;
};

PanelNodes& Nodes();
void ResetNodes();

// The level's kind, as the panel's rules ask it.
bool IsPuzzle();
bool IsCrash();
bool IsCastle();
bool IsBonus();
bool IsNormal();

// g_interface[key] of the game's state; missing values read 0.
int InterfaceInt(const std::string& key);
float InterfaceFloat(const std::string& key);

void PlaySound(const std::string& name);
// "%1%" of the format with n; a missing or malformed format gives the empty text.
std::string FormatCount(const std::string& format, int n);
// The counter text shows n.
void SetCounter(const Handle& text, int n);
void StartFxOn(const Handle& node, const std::string& fx);
void StartFxFromTo(const Handle& node, const std::string& fx, qelt_engine::hgeVector from,
                   qelt_engine::hgeVector to);
void FireParticles(const Handle& node);
void StopParticles(const Handle& node);

// The rate a flight of this length plays at (g_interface tile_fly_pause_len and _k).
float FlightRate(qelt_engine::hgeVector from, qelt_engine::hgeVector to);

}  // namespace tolvarin::_G_INT_TIMER::detail
