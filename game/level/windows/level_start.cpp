/*
 * Shows the window that introduces a level and starts play when the player dismisses it. Open
 * loads a layout by mode, fills in the title and, for normal levels, the task rows, then starts
 * the opening effects. Update steps through two opening effects, brings up the prompt, and after
 * the closing effect restores the modal flag and starts the game. Input only calls Close, which
 * begins that last stage. The flags and nodes below are shared by these functions.
 */
#include "game/level/windows/level_start.h"

#include <boost/format.hpp>
#include <string>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/level_scene.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A35_LEVELSTART {

using qelt_engine::NodeHandle;

bool appearing = false;
// 0 while the first opening effect plays, 1 during the second; it has a meaning only while
// appearing is set.
int appear_step = 0;
bool closing = false;
bool prompt_shown = false;
// The modal flag as Open found it, given back when the closing effect has ended.
bool saved_modal = false;
CountdownTimer prompt_timer;
NodeHandle window;
NodeHandle logo;
std::shared_ptr<qelt_engine::TextNode> title;
std::shared_ptr<qelt_engine::TextNode> prompt;
std::array<TaskRow, 4> rows;

namespace {

NodeHandle Named(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

void PlaySound(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

// The title format with its two numbers; a format that lacks one of them shows what it has.
std::string TitleText(int chapter, int level) {
  const std::string text =
      DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile)
          .Sub("a35_levelstart")
          .Text("level");
  try {
    boost::format f(text);
    // Errors in the number of arguments are let through, so a text with one placeholder still
    // works. A malformed pattern has already thrown in the constructor and is shown unformatted.
    f.exceptions(boost::io::all_error_bits ^
                 (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
    return (f % chapter % level).str();
  } catch (const boost::io::format_error&) {
    return text;
  }
}

// The rows are attached to the window here, so Open must load the window first.
void LoadRows() {
  for (int i = 0; i < 4; ++i) {
    TaskRow& row = rows[i];
    row.task_text = qelt_engine::GetTextNode(Numbered("nt_a35_task_text_%1%", i + 1));
    row.task_icon_holder = Named(Numbered("a35_task_icon_main_%1%", i + 1));
    // Gives every row an icon node from the start, even if its task has no icon.
    row.task_icon = Named("empty");
  }
  // Slots fill in order, but a task dropped at load leaves no slot: show the present ones.
  const int shown = std::min(_G_INT_TASK::task_count, kTaskSlots);
  for (int k = 0; k < shown; ++k) {
    // A row keeps the index of its slot, so a missing task leaves its own row blank and the later
    // ones do not move up.
    if (!_G_INT_TASK::present[k]) continue;
    const _G_INT_TASK_SLOT& slot = _G_INT_TASK::slots[k];
    rows[k].task_text->SetText(slot.description);
    if (slot.icon) {
      // A clone, because the slot's own icon must keep its place and parent in the tasks panel.
      rows[k].task_icon = slot.icon->CloneTree(true);
      rows[k].task_icon->SetPosition(0.0f, 0.0f, true);
      rows[k].task_icon_holder->AddChild(rows[k].task_icon, false);
    }
  }
  for (const TaskRow& row : rows) {
    window->AddChild(row.task_text, false);
    window->AddChild(row.task_icon_holder, false);
  }
}

}  // namespace

void Open() {
  CallLog::Scope log("_A35_LEVELSTART::Open");
  OpenScreen(ScreenId::LevelStart);
  // Bonus, crash and puzzle levels load no rows, so those of an earlier normal level are dropped
  // here.
  rows = {};
  const std::string& mode = CurrentLevel.mode;
  if (mode == "bonus" || mode == "crash") {
    window = Named("a35_win_" + mode);
    logo = Named("a35_logo_" + mode);
  } else {
    // A puzzle outside the castles has no layout of its own: the normal one, without its tasks.
    window = Named("a35_win_normal");
    logo = Named("a35_logo_normal");
    if (mode == "normal") LoadRows();
  }
  prompt = qelt_engine::GetTextNode("nt_a35_continue");
  title = qelt_engine::GetTextNode("nt_a35_level");
  // The profile counts from 0 and the title from 1: chapter 0 with level_common 4 is shown as 1
  // and 5.
  title->SetText(TitleText(CurrentProfile.chapter + 1, CurrentProfile.level_common + 1));
  prompt_timer.Start(500);
  prompt_shown = false;
  StartWindowFx(prompt, "noalpha");
  window->AddChild(logo, false);
  window->AddChild(title, false);
  window->AddChild(prompt, false);
  StartWindowFx(logo, "a35_logo_app");
  StartWindowFx(window, "win_scrool_app_norm");
  appearing = true;
  appear_step = 0;
  closing = false;
  // Must be read before the next line sets the flag, or the closing would leave the game modal.
  saved_modal = ModalFlag;
  ModalFlag = true;
  PlaySound("win_scrool_app");
}

void Update() {
  // The prompt's delay runs from the opening, through the opening animation.
  const bool prompt_due = prompt_timer.Update();
  if (closing) {
    // Play does not start before the window's closing effect is over; the logo's effect is not
    // waited for.
    if (!qelt_engine::IsFxFinished(window)) return;
    closing = false;
    ModalFlag = saved_modal;
    _G_GAME::Go();
    CloseScreen(ScreenId::LevelStart);
    return;
  }
  if (appearing) {
    if (appear_step == 0 && qelt_engine::IsFxFinished(window)) {
      // The second effect starts here and is first tested in the next frame, as the else branch is
      // skipped in this one.
      appear_step = 1;
      StartWindowFx(window, "win_scrool_app2_norm");
    } else if (appear_step == 1 && qelt_engine::IsFxFinished(window)) {
      appearing = false;
    }
  }
  if (!closing && !appearing && !prompt_shown && prompt_due) {
    prompt_shown = true;
    StartWindowFx(prompt, "a35_con_app");
  }
}

void Input() {
  // Clicks count only once the prompt is up, so a click made during the opening or the closing
  // does nothing.
  if (appearing || closing || !prompt_shown) return;
  if (KeyClick.IsReleased() || KeyCancel.IsReleased()) Close();
}

// Only starts the closing; the screen stays open and modal until Update sees the effect finished.
void Close() {
  closing = true;
  StartWindowFx(window, "win_scrool_dis_norm");
  PlaySound("win_scrool_dis");
  StartWindowFx(logo, "a35_logo_dis");
}

void Render() {
  // There is no window before the first Open or after ResetForTests, and nothing is drawn then.
  if (window) qelt_engine::UpdateAndDrawTree(window);
}

void ResetForTests() {
  appearing = closing = prompt_shown = saved_modal = false;
  appear_step = 0;
  prompt_timer = CountdownTimer();
  window.reset();
  logo.reset();
  title.reset();
  prompt.reset();
  rows = {};
}

}  // namespace tolvarin::_A35_LEVELSTART
