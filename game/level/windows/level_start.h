// The level-start window (screen 35): a scroll with the level's number and, in a normal level, its
// tasks as the tasks panel set them up. A click or Esc dismisses it once its continue prompt shows;
// the level's start captions begin when the closing animation has ended.
//
// Rules easy to break:
// - The prompt's 500 ms count from the opening, but the prompt shows only once the opening
//   animation is over; input before that is ignored.
// - The window holds the modal flag from Open until its closing animation ends.
// - The rows' icons are copies: the tasks panel keeps its own.
#pragma once

#include <array>
#include <memory>

#include "game/base/screen_entry.h"
#include "game/base/timers.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {
class TextNode;
}

namespace tolvarin::_A35_LEVELSTART {

struct TaskRow {
  std::shared_ptr<qelt_engine::TextNode> task_text;
  qelt_engine::NodeHandle task_icon_holder;
  qelt_engine::NodeHandle task_icon;
};

extern bool appearing;
extern int appear_step;
extern bool closing;
extern bool prompt_shown;
extern bool saved_modal;
extern CountdownTimer prompt_timer;
extern qelt_engine::NodeHandle window;
extern qelt_engine::NodeHandle logo;
extern std::shared_ptr<qelt_engine::TextNode> title;
extern std::shared_ptr<qelt_engine::TextNode> prompt;
extern std::array<TaskRow, 4> rows;

void Open();
void Input();
void Update();
void Render();
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::LevelStart, Input, Update, Render, ResetForTests, ResetForTests,
};

}  // namespace tolvarin::_A35_LEVELSTART
