// The level's tasks panel: up to four task slots read from levels_task at the level's start, the
// level counters that the field, the timer panel and the heroes feed, each slot's progress bar,
// hover hint and click-to-open, the completion sequence with its prize, and the win rule.
//
// Rules easy to break:
// - A slot's progress is read from its counter every frame, never summed per slot, so a counter
//   that jumps past the target completes the task once.
// - Only obligatory tasks decide the win: the request goes out the moment the last of them is
//   reached, while its completion sequence still runs (the scene waits for IsCompleting).
// - Texts are formatted leniently: a text without "%1%" that is given a number shows as it is.
// - A chip or hero param outside its counter array drops the task at load, with a Warning.
// - The slots own their node trees; nothing of them is in the Scene, and Render draws them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/base/timers.h"
#include "game/ui/hover_hint.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {
class TextNode;
class ImageNode;
}  // namespace qelt_engine

namespace tolvarin {

struct LevelCounts;

// The "type" of a levels_task entry and the kind of AddProgress.
struct TaskType {
  enum : int {
    Tile = 1,
    Gem = 2,
    Monolith = 3,
    // Counts into the monolith counter as Monolith does; it has no look of its own.
    MonolithAlt = 4,
    Chest = 5,
    Phoenix = 6,
    Coin = 7,
    Chip = 8,
    Stone = 9,
    Hero = 10,
    Bomb = 11,
    Combo = 12,
    Score = 13,
    Gold = 14,
  };
};

// The first element of a task's "prize".
struct TaskPrizeKind {
  enum : int {
    // A task whose entry has no "prize".
    None = -1,
    Score = 0,
    Gold = 1,
    Phoenix = 2,
    Time = 3,
    Coins = 4,
    Townsfolk = 5,
  };
};

constexpr int kTaskSlots = 4;
constexpr int kTaskChipParams = 16;
constexpr int kTaskHeroParams = 8;

// What a slot shows for its task: icon node, text key, hover hint word ("" for none).
struct TaskLook {
  std::string icon;
  std::string text_key;
  std::string hint;
};
// rules: texts_format's nums_rule_1[1], nums_rule_1[2], nums_rule_2[1].
TaskLook TaskLookFor(int type, int num, bool default_target, int param, bool crash, bool castle,
                     const std::array<int, 3>& rules);
// The number a task without one takes from the field's counts; 0 where the type has none.
int TaskDefaultTarget(int type, const LevelCounts& counts);
// The prize's icon node and text key; both empty for a kind outside the table.
TaskLook TaskPrizeLook(int kind, int amount, const std::array<int, 3>& rules);
// The text with "%1%" filled; a text without the placeholder (or not a format) shows as it is.
std::string FormatTaskText(const std::string& text, int number);
// The drawn width of the bar: at least 1 px, the whole bar at the target (also for a target of 0).
float TaskBarWidth(int progress, int target, float width);

class _G_INT_TASK_SLOT {
 public:
  bool completed = false;
  bool completing = false;
  CountdownTimer step_timer;
  CountdownTimer effect_timer;
  int completion_step = 0;
  bool optional = false;
  int index = 0;
  int type = 0;
  int num = 0;
  int param = 0;
  int prize_kind = TaskPrizeKind::None;
  int prize_amount = 0;
  bool default_target = false;
  int target = 0;
  int progress = 0;
  CoverNode cover;
  qelt_engine::hgeVector pos_hide, pos_show, pos_open, dpos_coins, dpos_effect;
  std::string description;
  qelt_engine::NodeHandle icon;
  bool present = false;
  bool hovered = false;
  bool open = false;
  qelt_engine::KeySet click_keys;
  std::string area_name;
  std::string open_area_name;
  std::array<float, 4> bar_rect{};
  bool pressed_inside = false;
  qelt_engine::NodeHandle main_node;
  qelt_engine::NodeHandle cover_node;
  std::shared_ptr<qelt_engine::TextNode> desc_text;
  qelt_engine::NodeHandle prize_icon;
  std::shared_ptr<qelt_engine::TextNode> prize_text;
  std::shared_ptr<qelt_engine::ImageNode> progress_bar;
  qelt_engine::NodeHandle back_completed;
  qelt_engine::NodeHandle icon_completed;
  qelt_engine::NodeHandle holder;
  qelt_engine::NodeHandle effect_holder;
  qelt_engine::NodeHandle complete_effect;

  void Setup(int index, bool optional, int type, int num, bool default_target, int param,
             int prize_kind, int prize_amount);
  void Show();
  void Hide();
  void Open();
  void Close();
  void Input();
  // The progress refresh, or the completion sequence of a reached task.
  void Update();
  void Render();
  void BeginCompletion();
};

namespace _G_INT_TASK {

extern bool active;
extern std::array<bool, kTaskSlots> present;
extern std::array<_G_INT_TASK_SLOT, kTaskSlots> slots;
extern int tile_count, gem_count, monolith_count, chest_count, phoenix_count, coin_count,
    stone_count, bomb_count, combo_count, score_count, gold_count;
extern std::array<int, kTaskChipParams> chip_count;
extern std::array<int, kTaskHeroParams> hero_count;
// The entries of levels_task for the level, those past the fourth included.
extern int task_count;

// The tasks of the level that starts, from levels_task; always true.
bool Load();
void ShowPanel();
void HidePanel();
void ResetCovers();
void Input();
void Update();
void Render();
void AddProgress(int kind, int amount, int param);
// The win rule: every present obligatory task reached asks for the win.
void CheckObligatoryDone();
bool HasOpenTask(int type, int param);
int GetRemaining(int type, int param);
bool AllComplete();
bool IsCompleting();
void FillMonolithCounter();

// The slots' nodes let go (the game's end).
void Release();
// The panel as after construction; its nodes let go.
void ResetForTests();

}  // namespace _G_INT_TASK

}  // namespace tolvarin
